#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The help viewer of the Windows edition as the program runs it: its first
# topic from the command line, then requests one line each on its standard
# input (a pipe, read on a thread of its own on Windows), each answered on
# its standard output in order; and the viewer ends once its input closes.
#   help_viewer_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
program=$1
fail() {
  echo "FAIL: $*"
  exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/help-viewer-test.XXXXXX")
xvfb_pid="" wm_pid="" program_pid="" WINEPREFIX=""
here=$(dirname "$0")
source "$here/wine.sh"
source "$here/../system/x_session.sh"
start_wine_session || fail "the X session did not start (see the step above)"

mkfifo "$work/requests"
"$wine" "$program/vagonetka-help.exe" --follow-input --context 1 -- help.hlp <"$work/requests" >"$work/answers" 2>"$work/errors" &
program_pid=$!
exec 3>"$work/requests"

# The viewer's standard output is in the C run-time's text mode, "\r\n";
# the program reads up to each "\n".
answers() { tr -d '\r' <"$work/answers"; }
answers_are() { [[ $(answers) == "$1" ]]; }
wait_until answers_are "topic 1" || fail "the first topic was answered with '$(answers)'"
# Three requests in one write and one more after, a topic that is not in the file among them.
printf '1 help.hlp\n7 help.hlp\n1 help.hlp\n' >&3
printf '1 help.hlp\n' >&3
expected=$(printf 'topic 1\ntopic 1\nno-topic 7\ntopic 1\ntopic 1')
wait_until answers_are "$expected" || fail "the requests were answered with: $(answers | tr '\n' '|')"

exec 3>&-
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until ended || fail "the viewer did not end when its input closed"
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "the viewer ended with status $status: $(<"$work/errors")"
echo "ok: the viewer answers each request from its input in order and ends when the input closes"
