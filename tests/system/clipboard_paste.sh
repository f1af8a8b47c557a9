#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# A block copied in another program pastes into the input table cell by cell:
# under Xvfb, xclip owns the clipboard with ten rows of h, L1 and L2 separated
# by tabs (as a spreadsheet copies them); Ctrl+V in the program's table at the
# cell h of trial 1, then Ctrl+C on the pasted block, which stays selected,
# gives the same ten rows back, and "Рассчитать" finds a number in every cell
# (no error box). Then a text typed with real keys into a cell, Cyrillic and
# other letters the keyboard map lacks among it, is copied back as typed.
#   clipboard_paste.sh PATH_TO_vagonetka
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xclip; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed (scripts/install-deps.sh installs it)"
locale -a 2>/dev/null | grep -i '^ru_RU\.utf-\?8$' >/dev/null || skip "the ru_RU.UTF-8 locale is not generated"

work=$(mktemp -d /tmp/clipboard-paste-test.XXXXXX)
xvfb_pid=""
wm_pid=""
program_pid=""
xclip_pid=""
cleanup() {
  for pid in $xclip_pid $program_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/x_session.sh"
start_x_session 1280x1024 || fail "the X session did not start (see the step above)"

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [[ -n $(visible_window "$1") ]]; }
alive() { kill -0 "$program_pid" 2>/dev/null; }

# Keys of their own for the letters typed below, before the program reads the keyboard.
typed="привет ½ ёЁ Ж 1,5"
/usr/bin/python3 -B "$(dirname "$0")/x_screen.py" keys "$typed" || fail "the letters of '$typed' got no keys"

QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work XDG_STATE_HOME=$work/state "$program" >"$work/program.log" 2>&1 &
program_pid=$!
title="Исследование сопротивления движения вагонетки"
wait_until has_window "$title" || fail "the input window did not appear"
input=$(visible_window "$title")
height=$(xwininfo -id "$input" | awk -F: '/Height/ {gsub(/ /, "", $2); print $2}')
menu=$((height - 373))
activate "$input" || fail "the input window did not take the keyboard focus"

# Ten rows as a spreadsheet puts them on the clipboard: tabs, CR LF, a final line end.
block=""
for row in $(seq 10); do block+="0,1$((row - 1))"$'\t'"1,5"$'\t'"1,3"$'\r\n'; done
printf '%s' "$block" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
xclip_pid=$!
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') == "$1" ]]; }
wait_until clipboard_is "$(printf '%s' "$block" | tr -d '\r')" || fail "xclip did not take the clipboard"

# The cell h of trial 1: the table at (14, 22) of the group, 23 px rows and lines.
xdotool mousemove --window "$input" 190 $((22 + 24 + 12 + menu)) click 1
xdotool key ctrl+v
expected=$(printf '%s' "$block" | tr -d '\r')
copied_back() { xdotool key ctrl+c; clipboard_is "$expected"; }
wait_until copied_back || fail "the table gave back $(xclip -o -selection clipboard 2>/dev/null | head -c 300)"
alive || fail "the program ended"

xdotool mousemove --window "$input" 354 $((330 + menu)) click 1  # "Рассчитать"
# The mean appears in (5, 6): copy that cell and look.
xdotool mousemove --window "$input" 520 $((22 + 24 * 6 + 12 + menu)) click 1
mean_written() { xdotool key ctrl+c; [[ $(xclip -o -selection clipboard 2>/dev/null) == 0,* ]]; }
wait_until mean_written || fail "no mean after \"Рассчитать\": $(xclip -o -selection clipboard 2>/dev/null)"
has_window vagonetka && fail "an error box came up for the pasted block"
mean=$(xclip -o -selection clipboard)

# Typed with real keys, the letters beyond ASCII on the keys given above.
xdotool mousemove --window "$input" 190 $((22 + 24 + 12 + menu)) click 1  # h of trial 1
xdotool type --delay 5 -- "$typed"
xdotool key Return
typed_back() { xdotool key ctrl+c; clipboard_is "$typed"; }
wait_until typed_back || fail "typed '$typed' into a cell, which gave back '$(xclip -o -selection clipboard 2>/dev/null)'"
echo "PASS: ten rows pasted cell by cell, mean $mean; a typed text read back as typed"
