#!/usr/bin/env bash
# The program at a scale factor of 2 on a 1600 x 1200 screen (Xvfb with
# openbox): the input window, the results window and the help viewer each
# come on screen whole, frame included, although their designed places and
# sizes at that scale would run past the right and bottom edges.
#   scaled_screen.sh PATH_TO_vagonetka
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d /tmp/scaled-screen-test.XXXXXX)
xvfb_pid="" wm_pid="" program_pid="" viewer_pid=""
cleanup() {
  for pid in $viewer_pid $program_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=90
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Ready once it announces what it supports, window activation among it.
for _ in $(seq 100); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break; sleep 0.05; done

wait_window() {
  local found
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n $found ]] && { echo "$found"; return 0; }
    sleep 0.05
  done
  return 1
}
geometry() { xwininfo -id "$1" | awk -F: -v key="$2" '$1 ~ key {gsub(/ /, "", $2); print $2}'; }
# The outer frame in screen pixels: x, y, right edge, bottom edge (exclusive).
frame_edges() {
  local extents left right top bottom x y
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  x=$(($(geometry "$1" "Absolute upper-left X") - left))
  y=$(($(geometry "$1" "Absolute upper-left Y") - top))
  echo "$x $y $((x + $(geometry "$1" Width) + left + right)) $((y + $(geometry "$1" Height) + top + bottom))"
}
# Waits until the window's framed outline lies inside the screen (the fit
# comes once the frame is known).
on_screen() {
  local x y right bottom
  for _ in $(seq 100); do
    read -r x y right bottom <<<"$(frame_edges "$1")"
    ((x >= 0 && y >= 0 && right <= 1600 && bottom <= 1200)) && return 0
    sleep 0.05
  done
  echo "$2: frame $x,$y to $right,$bottom on a 1600 x 1200 screen"
  return 1
}

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$program" >"$work/program.log" 2>&1 &
program_pid=$!
input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "the input window did not appear"
on_screen "$input" "input window" || fail "the input window runs past the screen"
read -r _ _ right _ <<<"$(frame_edges "$input")"
# Just far enough: its right edge at the screen's, give or take the frame's half pixels at this scale.
((right >= 1596)) || fail "the input window was moved further than needed (right edge at $right)"

# "Обработка результатов", at twice its designed place in the client area below the menu bar.
menu=$(($(geometry "$input" Height) - 2 * 373))
xdotool windowactivate --sync "$input"
xdotool mousemove --window "$input" $((2 * 126)) $((2 * 330 + menu)) click 1
results=$(wait_window "Обработка результатов") || fail "the results window did not appear"
on_screen "$results" "results window" || fail "the results window runs past the screen"

xdotool windowactivate --sync "$results"
xdotool key F1
help=$(wait_window "Справка") || fail "F1 opened no help window"
viewer_pid=$(xprop -id "$help" _NET_WM_PID | sed -n 's/.*= //p')
on_screen "$help" "help viewer" || fail "the help viewer runs past the screen"
echo "PASS"
