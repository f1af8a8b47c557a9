#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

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

source "$(dirname "$0")/x_session.sh"
start_x_session 1600x1200 || fail "the X session did not start (see the step above)"

# Waits until the window's framed outline lies inside the screen (the fit
# comes once the frame is known).
inside_screen() {
  local x y right bottom
  read -r x y right bottom <<<"$(frame_edges "$1")"
  ((x >= 0 && y >= 0 && right <= 1600 && bottom <= 1200))
}
on_screen() {
  wait_until inside_screen "$1" && return 0
  echo "$2: frame $(frame_edges "$1") (left, top, right, bottom) on a 1600 x 1200 screen"
  return 1
}

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work XDG_STATE_HOME=$work/state "$program" >"$work/program.log" 2>&1 &
program_pid=$!
input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "the input window did not appear"
on_screen "$input" "input window" || fail "the input window runs past the screen"
read -r _ _ right _ <<<"$(frame_edges "$input")"
# Just far enough: its right edge at the screen's, give or take the frame's half pixels at this scale.
((right >= 1596)) || fail "the input window was moved further than needed (right edge at $right)"

# "Обработка результатов", at twice its designed place in the client area below the menu bar.
menu=$(($(geometry "$input" Height) - 2 * 373))
activate "$input" || fail "window input did not take the keyboard focus"
xdotool mousemove --window "$input" $((2 * 126)) $((2 * 330 + menu)) click 1
results=$(wait_window "Обработка результатов") || fail "the results window did not appear"
on_screen "$results" "results window" || fail "the results window runs past the screen"

activate "$results" || fail "window results did not take the keyboard focus"
xdotool key F1
help=$(wait_window "Справка") || fail "F1 opened no help window"
viewer_pid=$(xprop -id "$help" _NET_WM_PID | sed -n 's/.*= //p')
on_screen "$help" "help viewer" || fail "the help viewer runs past the screen"
echo "PASS"
