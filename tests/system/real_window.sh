#!/usr/bin/env bash
# The program in a real X session (Xvfb, with openbox as window manager when
# it is installed): the input and results windows with their outer frames at
# their designed places, the input window's client size, the results window's
# outer size, the only window on screen
# at start, the way to the results window and back, Alt+F4 there bringing
# the input window back (with a window manager); measurements
# typed with real keys; Enter in the table never ends the program; a bad cell
# brings up the real error box, titled with the program title, and the
# program goes on after "OK"; F1 opens one help viewer, and with a window
# manager every later F1 brings that same viewer to the front, never a second
# one; "Выход" ends the process and its help viewer.
#   real_window.sh PATH_TO_vagonetka
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d /tmp/real-window-test.XXXXXX)
xvfb_pid=""
wm_pid=""
program_pid=""
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of our own: the first one with no lock file.
display=90
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start"
if command -v openbox >/dev/null; then
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
fi

# Waits until a window with this exact name is mapped; prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
geometry() { xwininfo -id "$1" | awk -F: -v key="$2" '$1 ~ key {gsub(/ /, "", $2); print $2}'; }
alive() { kill -0 "$program_pid" 2>/dev/null; }
# The outer frame: the client's place less the frame's left and top edges,
# its size plus all four (no frame without a window manager). Prints x,y,w,h.
frame_geometry() {
  local extents left right top bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$(($(geometry "$1" "Absolute upper-left X") - left)),$(($(geometry "$1" "Absolute upper-left Y") - top)),$(($(geometry "$1" Width) + left + right)),$(($(geometry "$1" Height) + top + bottom))"
}
frame_origin() { cut -d, -f1,2 <<<"$(frame_geometry "$1")"; }

QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$program" >"$work/program.log" 2>&1 &
program_pid=$!

input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "the input window did not appear"
sleep 0.3  # the window manager's frame comes after the window
[[ $(frame_origin "$input") == 198,171 ]] || fail "input window frame at $(frame_origin "$input")"
[[ $(geometry "$input" "Width") == 635 ]] || fail "input window width is $(geometry "$input" "Width")"
height=$(geometry "$input" "Height")
menu=$((height - 373))
((menu >= 15 && menu <= 30)) || fail "input window height $height: no 373 px client area below a menu bar"
for hidden in "Обработка результатов" "Таблица Стьюдента" "О программе"; do
  [[ -z $(xdotool search --onlyvisible --name "^$hidden\$" 2>/dev/null || true) ]] || fail "$hidden is shown at start"
done

focus() { if [[ -n $wm_pid ]]; then xdotool windowactivate --sync "$1"; else xdotool windowfocus --sync "$1"; fi; }
focus "$input"
sleep 0.2
click_in_input() { xdotool mousemove --window "$input" "$1" $(($2 + menu)) click 1; }

# "Обработка результатов" and back: the results window at its place, then the input window again.
click_in_input 126 330
results=$(wait_window "Обработка результатов") || fail "the results window did not appear"
sleep 0.3
if [[ -n $wm_pid ]]; then
  # Sized to the window manager's frame once it is known: the outer size as designed.
  [[ $(frame_geometry "$results") == 415,336,758,525 ]] || fail "results window frame is $(frame_geometry "$results")"
else
  [[ $(frame_origin "$results") == 415,336 ]] || fail "results window at $(frame_origin "$results")"
fi
[[ -z $(xdotool search --onlyvisible --name "^Исследование сопротивления движения вагонетки\$" 2>/dev/null || true) ]] ||
  fail "the input window stayed on screen"
xdotool mousemove --window "$results" 147 $((441 + menu)) click 1  # "Назад", below a menu bar like the input window's
input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "\"Назад\" did not bring the input window back"
sleep 0.3  # framed and placed again by the window manager
if [[ -n $wm_pid ]]; then
  # Alt+F4 in the results window, the window manager's close: the results
  # window goes and the input window comes back, so one is always on screen.
  focus "$input"
  click_in_input 126 330
  results=$(wait_window "Обработка результатов") || fail "the results window did not appear again"
  sleep 0.3
  focus "$results"
  xdotool key alt+F4
  input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "Alt+F4 in the results window left no window"
  [[ -z $(xdotool search --onlyvisible --name "^Обработка результатов\$" 2>/dev/null || true) ]] ||
    fail "Alt+F4 did not hide the results window"
  alive || fail "Alt+F4 in the results window ended the program"
  sleep 0.3
fi
focus "$input"
sleep 0.2
# Click the cell h of trial 1, then type h, L1, L2 of ten trials. Enter
# closes each cell's editor, Right and Down move on.
click_in_input 190 58
for row in $(seq 10); do
  xdotool type --delay 5 "0,12"; xdotool key Return Right
  xdotool type --delay 5 "1,5"; xdotool key Return Right
  xdotool type --delay 5 "1,3"; xdotool key Return Down Left Left
done
# Enter with the table focused and no editor open opens one; again closes it.
xdotool key Return Return
sleep 0.3
alive || fail "Enter in the input table ended the program"

click_in_input 354 330  # "Рассчитать"
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name "^vagonetka\$" 2>/dev/null || true) ]] || fail "an error box came up for ten good rows"

# A cell that is not a number: the error box, titled with the program title.
xdotool mousemove --window "$input" 100 $((22 + 2 + 24 * 5 + 12 + menu)) click 1  # label cell of trial 5
xdotool key Right
xdotool type --delay 5 "x"; xdotool key Return
click_in_input 354 330
box=$(wait_window "vagonetka") || fail "no error box for a bad cell"
focus "$box"
xdotool key Return
for _ in $(seq 40); do [[ -z $(xdotool search --onlyvisible --name "^vagonetka\$" 2>/dev/null || true) ]] && break; sleep 0.05; done
[[ -z $(xdotool search --onlyvisible --name "^vagonetka\$" 2>/dev/null || true) ]] || fail "the error box did not close on Enter"
alive || fail "the program ended after the error report"

# F1: one help viewer, a child of the program. With a window manager each
# later F1 from the input window makes that viewer the active window again.
viewers() { pgrep -P "$program_pid" -x vagonetka-help || true; }
focus "$input"
xdotool key F1
viewer_window=$(wait_window "Справка") || fail "F1 brought no help window"
viewer=$(viewers)
[[ $(wc -w <<<"$viewer") == 1 ]] || fail "F1 started the help viewers '$viewer'"
if [[ -n $wm_pid ]]; then
  for press in 2 3 4 5; do
    focus "$input"
    xdotool key F1
    for _ in $(seq 100); do [[ $(xdotool getactivewindow 2>/dev/null) == "$viewer_window" ]] && break; sleep 0.05; done
    [[ $(xdotool getactivewindow 2>/dev/null) == "$viewer_window" ]] || fail "F1 number $press did not bring the help viewer to the front"
  done
  [[ $(viewers) == "$viewer" ]] || fail "five F1 presses left the help viewers '$(viewers)'"
  [[ $(xdotool search --onlyvisible --name "^Справка\$" | wc -l) == 1 ]] || fail "more than one help window"
fi
xdotool windowraise "$input"
focus "$input"

click_in_input 523 330  # "Выход"
for _ in $(seq 60); do alive || break; sleep 0.05; done
alive && fail "\"Выход\" did not end the program"
wait "$program_pid" || fail "the program exited with status $?"
program_pid=""
# The viewer went with the program (a zombie has ended too).
viewer_ended() { local state; state=$(ps -o stat= -p "$1" | tr -d ' '); [[ -z $state || $state == Z* ]]; }
for _ in $(seq 100); do viewer_ended "$viewer" && break; sleep 0.05; done
viewer_ended "$viewer" || fail "the help viewer outlived the program"
echo "PASS"
