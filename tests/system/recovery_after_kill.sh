#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# What is typed survives a kill: the program in a real X session (Xvfb, with
# openbox), a trial typed with real keys, the recovery copy written to the
# state folder a moment later; then SIGKILL, and the next start offers the
# copy. "Восстановить" (the default button, Enter) brings the table back and
# the restarted program keeps it as its own copy at once; "Выход" then asks
# about the changes, Escape (Отмена) keeps the program running, and giving
# the changes up ends it with status 0, leaving no copy behind.
#   recovery_after_kill.sh PATH_TO_vagonetka
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d /tmp/recovery-test.XXXXXX)
xvfb_pid=""
wm_pid=""
program_pid=""
cleanup() {
  for pid in $program_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/x_session.sh"
start_x_session 1280x1024 || fail "the X session did not start (see the step above)"

state=$work/state/vagonetka
input_title="Исследование сопротивления движения вагонетки"
start_program() {
  QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work XDG_STATE_HOME=$work/state "$program" \
    >>"$work/program.log" 2>&1 &
  program_pid=$!
}
alive() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! alive; }
focus() { activate "$1" || fail "window $1 did not take the keyboard focus"; }
# The recovery copies in the state folder, one a line.
copies() { find "$state" -maxdepth 1 -name 'table-*.csv' 2>/dev/null | sort; }
one_copy_holding() {
  local found
  found=$(copies)
  [[ -n $found && $(wc -l <<<"$found") == 1 ]] && grep -F -e "$1" "$found" >/dev/null
}
no_copy() { [[ -z $(copies) ]]; }

start_program
input=$(wait_window "$input_title") || fail "the input window did not appear"
menu=$(($(geometry "$input" Height) - 373))
focus "$input"
xdotool mousemove --window "$input" 190 $((58 + menu)) click 1  # the cell h of trial 1
xdotool type --delay 5 "0,12"
xdotool key Return Right
xdotool type --delay 5 "1,5"
xdotool key Return
wait_until one_copy_holding "0,12;1,5" || fail "no recovery copy with the typed trial in $state ($(copies))"
killed_copy=$(copies)
cp "$killed_copy" "$work/typed.csv"

kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
[[ $(copies) == "$killed_copy" ]] || fail "the kill left the copies '$(copies)'"

start_program
question=$(wait_window "vagonetka") || fail "the start offered no recovery copy"
focus "$question"
xdotool key Return  # "Восстановить"
wait_until not_shown vagonetka || fail "the recovery question did not close on Enter"
restored_copy_is_own() { one_copy_holding "0,12;1,5" && [[ $(copies) != "$killed_copy" ]]; }
wait_until restored_copy_is_own || fail "the restored table is not kept as the new instance's copy ($(copies))"
cmp -s "$(copies)" "$work/typed.csv" || fail "the restored table differs from the typed one"

input=$(wait_window "$input_title") || fail "the input window is not on screen after the restore"
focus "$input"
xdotool mousemove --window "$input" 523 $((330 + menu)) click 1  # "Выход"
question=$(wait_window "vagonetka") || fail "\"Выход\" with a restored table did not ask about its changes"
focus "$question"
xdotool key Escape  # "Отмена"
wait_until not_shown vagonetka || fail "Escape did not close the question"
alive || fail "\"Отмена\" ended the program"

focus "$input"
xdotool mousemove --window "$input" 523 $((330 + menu)) click 1
question=$(wait_window "vagonetka") || fail "the second \"Выход\" did not ask"
focus "$question"
# From the default button "Сохранить" the next one is "Не сохранять".
xdotool key Tab Return
wait_until ended || fail "\"Не сохранять\" did not end the program"
wait "$program_pid" || fail "the program exited with status $?"
program_pid=""
no_copy || fail "the normal end left the copies '$(copies)'"
echo "PASS"
