#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The program in a real X session (Xvfb, with openbox as window manager):
# the input and results windows with their outer frames at their designed
# places, the input window's client size, the results window's outer size,
# the only window on screen at start, the way to the results window and back, Alt+F4 there bringing
# the input window back (with a window manager); measurements
# typed with real keys; Enter in the table never ends the program; a bad cell
# brings up the real error box, titled with the program title, and the
# program goes on after "OK"; F1 opens one help viewer, and with a window
# manager every later F1 brings that same viewer to the front, never a second
# one; "Выход" asks about the typed table, and once it is given up ends the
# process and its help viewer; the report's options without --report are
# not read. A table named on the command line opens in the window (its
# numbers written with "." rewritten, and said so, under the comma), and a
# file that cannot be opened is reported over the empty table.
#   real_window.sh PATH_TO_vagonetka
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d /tmp/real-window-test.XXXXXX)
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

alive() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! alive; }
# The outer frame: the client's place less the frame's left and top edges,
# its size plus all four (no frame without a window manager). Prints x,y,w,h.
frame_geometry() {
  local extents left right top bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$(($(geometry "$1" "Absolute upper-left X") - left)),$(($(geometry "$1" "Absolute upper-left Y") - top)),$(($(geometry "$1" Width) + left + right)),$(($(geometry "$1" Height) + top + bottom))"
}
frame_origin() { cut -d, -f1,2 <<<"$(frame_geometry "$1")"; }
# The window manager frames a window after it is mapped, and the program
# then moves it so that the frame, not the client, stands at its place.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | has_line '='; }
frame_at() { framed "$1" && [[ $(frame_origin "$1") == "$2" ]]; }
frame_is() { framed "$1" && [[ $(frame_geometry "$1") == "$2" ]]; }
input_title="Исследование сопротивления движения вагонетки"

QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work XDG_STATE_HOME=$work/state "$program" >"$work/program.log" 2>&1 &
program_pid=$!

input=$(wait_window "$input_title") || fail "the input window did not appear"
wait_until frame_at "$input" 198,171 || fail "input window frame at $(frame_origin "$input")"
[[ $(geometry "$input" "Width") == 635 ]] || fail "input window width is $(geometry "$input" "Width")"
height=$(geometry "$input" "Height")
menu=$((height - 373))
((menu >= 15 && menu <= 30)) || fail "input window height $height: no 373 px client area below a menu bar"
for hidden in "Обработка результатов" "Таблица Стьюдента" "О программе"; do
  [[ -z $(xdotool search --onlyvisible --name "^$hidden\$" 2>/dev/null || true) ]] || fail "$hidden is shown at start"
done

focus() { activate "$1" || fail "window $1 did not take the keyboard focus"; }
focus "$input"
click_in_input() { xdotool mousemove --window "$input" "$1" $(($2 + menu)) click 1; }

# "Обработка результатов" and back: the results window at its place, then the input window again.
click_in_input 126 330
results=$(wait_window "Обработка результатов") || fail "the results window did not appear"
if [[ -n $wm_pid ]]; then
  # Sized to the window manager's frame once it is known: the outer size as designed.
  wait_until frame_is "$results" 415,336,758,525 || fail "results window frame is $(frame_geometry "$results")"
else
  wait_until frame_at "$results" 415,336 || fail "results window at $(frame_origin "$results")"
fi
wait_until not_shown "$input_title" || fail "the input window stayed on screen"
# The input window's dialog frame carries no icon; the results window shows
# the program's. A window manager may put its own default icon on a window
# that has none (openbox does), so the two windows' icons must differ.
results_icon=$(xprop -id "$results" _NET_WM_ICON 2>&1)
input_icon=$(xprop -id "$input" _NET_WM_ICON 2>&1)
[[ $results_icon == *"Icon (32 x 32)"* ]] || fail "the results window shows no program icon"
[[ $input_icon != "$results_icon" ]] || fail "the input window shows the program's icon"
[[ -n $wm_pid || $input_icon == *"not found"* ]] || fail "the input window has an icon"
xdotool mousemove --window "$results" 147 $((441 + menu)) click 1  # "Назад", below a menu bar like the input window's
input=$(wait_window "$input_title") || fail "\"Назад\" did not bring the input window back"
wait_until frame_at "$input" 198,171 || fail "the input window came back at $(frame_origin "$input")"
if [[ -n $wm_pid ]]; then
  # Alt+F4 in the results window, the window manager's close: the results
  # window goes and the input window comes back, so one is always on screen.
  focus "$input"
  click_in_input 126 330
  results=$(wait_window "Обработка результатов") || fail "the results window did not appear again"
  wait_until frame_is "$results" 415,336,758,525 || fail "results window frame is $(frame_geometry "$results")"
  focus "$results"
  xdotool key alt+F4
  input=$(wait_window "$input_title") || fail "Alt+F4 in the results window left no window"
  wait_until not_shown "Обработка результатов" || fail "Alt+F4 did not hide the results window"
  alive || fail "Alt+F4 in the results window ended the program"
  wait_until frame_at "$input" 198,171 || fail "the input window came back at $(frame_origin "$input")"
fi
focus "$input"
# Click the cell h of trial 1, then type h, L1, L2 of ten trials. Enter
# closes each cell's editor, Right and Down move on.
click_in_input 190 58
for _ in $(seq 10); do
  xdotool type --delay 5 "0,12"; xdotool key Return Right
  xdotool type --delay 5 "1,5"; xdotool key Return Right
  xdotool type --delay 5 "1,3"; xdotool key Return Down Left Left
done
# Enter with the table focused and no editor open opens one; again closes it.
xdotool key Return Return
click_in_input 354 330  # "Рассчитать"
# The program takes events in order: once the results window is up, the
# keys and the calculation before it have been handled. An error box would
# be modal and keep the click from reaching "Обработка результатов".
click_in_input 126 330
if ! results=$(wait_window "Обработка результатов"); then
  ended && fail "Enter in the input table ended the program"
  shown vagonetka && fail "an error box came up for ten good rows"
  fail "the results window did not appear after the calculation"
fi
wait_until frame_is "$results" 415,336,758,525 || fail "results window frame is $(frame_geometry "$results")"
xdotool mousemove --window "$results" 147 $((441 + menu)) click 1  # "Назад"
input=$(wait_window "$input_title") || fail "\"Назад\" did not bring the input window back"
wait_until frame_at "$input" 198,171 || fail "the input window came back at $(frame_origin "$input")"
focus "$input"

# A cell that is not a number: the error box, titled with the program title.
xdotool mousemove --window "$input" 100 $((22 + 2 + 24 * 5 + 12 + menu)) click 1  # label cell of trial 5
xdotool key Right
xdotool type --delay 5 "x"; xdotool key Return
click_in_input 354 330
box=$(wait_window "vagonetka") || fail "no error box for a bad cell"
focus "$box"
xdotool key Return
wait_until not_shown vagonetka || fail "the error box did not close on Enter"
alive || fail "the program ended after the error report"

# F1: one help viewer, a child of the program. With a window manager each
# later F1 from the input window makes that viewer the active window again.
viewers() { pgrep -P "$program_pid" -x vagonetka-help || true; }
viewer_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$viewer_window" ]]; }
focus "$input"
xdotool key F1
viewer_window=$(wait_window "Справка") || fail "F1 brought no help window"
# The viewer groups with the program on the desktop: the program's window
# class (the desktop entry's StartupWMClass) and the program's icon.
[[ $(xprop -id "$viewer_window" WM_CLASS) == *'"vagonetka-help", "vagonetka"' ]] ||
  fail "the help window's class is $(xprop -id "$viewer_window" WM_CLASS)"
xprop -id "$viewer_window" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the help window has no icon"
viewer=$(viewers)
[[ $(wc -w <<<"$viewer") == 1 ]] || fail "F1 started the help viewers '$viewer'"
if [[ -n $wm_pid ]]; then
  for press in 2 3 4 5; do
    focus "$input"
    xdotool key F1
    wait_until viewer_active || fail "F1 number $press did not bring the help viewer to the front"
  done
  [[ $(viewers) == "$viewer" ]] || fail "five F1 presses left the help viewers '$(viewers)'"
  [[ $(xdotool search --onlyvisible --name "^Справка\$" | wc -l) == 1 ]] || fail "more than one help window"
fi
xdotool windowraise "$input"
focus "$input"

click_in_input 523 330  # "Выход", with the typed table not saved: the question first
question=$(wait_window "vagonetka") || fail "\"Выход\" did not ask about the typed table"
focus "$question"
xdotool key Tab Return  # from the default "Сохранить" on to "Не сохранять"
wait_until ended || fail "\"Выход\" did not end the program"
wait "$program_pid" || fail "the program exited with status $?"
program_pid=""
# The viewer went with the program (a zombie has ended too).
viewer_ended() { local state; state=$(ps -o stat= -p "$1" | tr -d ' '); [[ -z $state || $state == Z* ]]; }
wait_until viewer_ended "$viewer" || fail "the help viewer outlived the program"

# "vagonetka FILE.csv", as the desktop entry starts it: the window, then the
# file in it. A table written under "." brings one message under the comma.
table="$work/точки.csv"
{
  printf '\xEF\xBB\xBF%s;"      h";"      L1";"       L2";;\r\n' "Количество опытов"
  for trial in $(seq 10); do printf '%s;0.12;1.5;1.3;;\r\n' "$trial"; done
} >"$table"
for file in "$table" "$work/нет.csv"; do
  title=$input_title
  [[ $file == "$table" ]] && title=$table
  # A state folder per run: the killed run's recovery copy is no part of the next.
  state=$(mktemp -d "$work/state.XXXX")
  QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work XDG_STATE_HOME=$state "$program" "$file" \
    >"$work/program.log" 2>&1 &
  program_pid=$!
  box=$(wait_window "vagonetka") || fail "vagonetka $file: no message box"
  shown "$title" || fail "vagonetka $file: no input window titled $title under the box"
  focus "$box"
  xdotool key Return
  wait_until not_shown vagonetka || fail "vagonetka $file: the box did not close on Enter"
  shown "$title" || fail "vagonetka $file: the input window is not titled $title"
  alive || fail "vagonetka $file: the program ended"
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=""
done
echo "PASS"
