#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# What a screen reader is told, over AT-SPI, from the real program under Xvfb
# in a D-Bus session of its own: the x_i and x̄ picture buttons and the
# column names of the input window, the coefficient field and the column
# names of the results window, the Student table picture with all its values,
# the About icon, the report window's fields and tables (accessible_names.py
# checks each window).
#   accessible_names.sh PATH_TO_vagonetka
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xprop dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
# The rest runs inside a session bus of its own, which it marks as started;
# a bus that never started is started once more.
if [[ -z ${LAB_OWN_DBUS_SESSION:-} ]]; then
  session_mark=$(mktemp -u /tmp/accessible-names-bus.XXXXXX)
  for _ in 1 2; do
    status=0
    LAB_OWN_DBUS_SESSION=$session_mark dbus-run-session -- bash "$0" "$@" || status=$?
    [[ -e $session_mark ]] && { rm -f "$session_mark"; exit "$status"; }
    echo "dbus-run-session started no session bus (status $status)" >&2
  done
  fail "no D-Bus session bus (see the step above)"
fi
: >"$LAB_OWN_DBUS_SESSION"

work=$(mktemp -d /tmp/accessible-names-test.XXXXXX)
xvfb_pid="" wm_pid="" program_pid="" bus_pid=""
cleanup() {
  for pid in $program_pid $bus_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/x_session.sh"
start_x_session 1280x1024 || fail "the X session did not start (see the step above)"

# The accessibility bus, ready once its launcher owns its name on the session
# bus; a launcher that does not get there is stopped and started once more.
atspi_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | has_line 'boolean true'
}
start_atspi() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  bus_pid=$!
  wait_seconds=$server_start_seconds wait_until atspi_up && return 0
  start_step_failed "accessibility bus" "the launcher took no name on the session bus within $server_start_seconds s" \
    "$work/atspi.log"
  stop_started "$bus_pid"
  bus_pid=""
  return 1
}
start_atspi || start_atspi || fail "the AT-SPI bus did not start (see the step above)"

mkdir -m 700 "$work/runtime"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/state \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
names() { /usr/bin/python3 "$here/accessible_names.py" "$1" 2>>"$work/python.log"; }

input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "the input window did not appear"
names input || fail "input window"
menu=$(($(geometry "$input" Height) - 373))
activate "$input" || fail "window input did not take the keyboard focus"
xdotool mousemove --window "$input" 126 $((330 + menu)) click 1  # "Обработка результатов"
results=$(wait_window "Обработка результатов") || fail "the results window did not appear"
names results || fail "results window"

# The report from the results table's own menu: its last item. The menu is
# a window of the program that bypasses the window manager, with no type.
popup_open() {
  local window state
  for window in $(xdotool search --onlyvisible --class vagonetka 2>/dev/null); do
    state=$(xwininfo -id "$window" 2>/dev/null) || continue
    has_line 'Override Redirect State: yes' <<<"$state" && return 0
  done
  return 1
}
activate "$results" || fail "window results did not take the keyboard focus"
xdotool mousemove --window "$results" 300 $((230 + menu)) click 3
wait_until popup_open || fail "the results table's menu did not open"
xdotool key Up Return
wait_window "Отчёт о лабораторной работе" >/dev/null || fail "the report window did not appear"
names report || fail "report window"

activate "$results" || fail "window results did not take the keyboard focus"
xdotool mousemove --window "$results" 150 10 click 1  # "Таблица Стьюдента" on the menu bar
wait_window "Таблица Стьюдента" >/dev/null || fail "the Student table did not appear"
names student || fail "Student table"

activate "$results" || fail "window results did not take the keyboard focus"
xdotool mousemove --window "$results" 60 10 click 1  # "Справка"
wait_menu || fail "the help menu did not open"
xdotool key Down Down Return  # its second command, "О пргограмме"
wait_window "О программе" >/dev/null || fail "About did not appear"
names about || fail "About window"
echo "PASS"
