#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Random input for the real program: a few thousand clicks, keys, typed texts
# and menu commands from a fixed seed, in an X session of its own (Xvfb, with
# openbox as window manager), answering every dialog and starting the program
# again when a path ends it. Fails on a crash, a hang (no answer to a ping
# within 5 s), two windows of one kind, more than one help viewer, or
# resident memory growing past its bound. Everything the program writes stays
# in a temporary home and work folder. Every other start of the program sees
# a private print spooler with one PDF queue (when it can run: root, cupsd),
# the others no printer at all.
#   random_input.sh PATH_TO_vagonetka [ACTIONS [SEED]]
set -euo pipefail
program=$(realpath "$1")
actions=${2:-3000}
seed=${3:-${RANDOM_INPUT_SEED:-1}}
viewer=$(dirname "$program")/vagonetka-help
here=$(cd "$(dirname "$0")" && pwd)
source "$here/print_spooler.sh"

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool openbox xprop xdpyinfo /usr/bin/python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed (scripts/install-deps.sh installs it)"

work=$(mktemp -d /tmp/random-input.XXXXXX)
xvfb_pid=""
wm_pid=""
source "$here/x_session.sh"
cleanup() {
  stop_print_spooler
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT

# A home, configuration, cache and runtime folder of the run's own.
export HOME=$work/home TMPDIR=$work/tmp
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$TMPDIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Never the machine's own spooler: a private one, or none when it cannot run here.
export CUPS_SERVER=$work/no-print-spooler.sock
export RANDOM_INPUT_SPOOLER=""
if reason=$(print_spooler_usable); then
  chmod 711 "$work"  # the spooler's filters, run as user lp, pass through to its folder
  mkdir "$work/spooler"
  start_print_spooler "$work/spooler" random-input >/dev/null || fail "the print spooler did not start (see the step above)"
  RANDOM_INPUT_SPOOLER=$print_spooler_socket
else
  echo "no print spooler: $reason"
fi

start_x_session 1280x1024 || fail "the X session did not start (see the step above)"
export QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8

# -B: no byte-code files in the source tree.
/usr/bin/python3 -B "$here/random_input.py" "$program" "$viewer" "$work" "$actions" "$seed"
