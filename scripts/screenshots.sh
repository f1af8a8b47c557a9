#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Makes the README's screenshots from the real program under Xvfb (with
# openbox): the input window with ten trials and their coefficients, the
# results window after its calculation, the Student table and About, saved
# as PNG files in docs/.
#   scripts/screenshots.sh [PATH_TO_vagonetka]   (default: build/src/app/vagonetka)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/vagonetka}
[[ -x $program ]] || { echo "build the program first: cmake --build build --target vagonetka" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d /tmp/screenshots.XXXXXX)
xvfb_pid="" wm_pid="" program_pid=""
cleanup() {
  for pid in $program_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "screenshots: $*" >&2; exit 1; }

source tests/system/x_session.sh
start_x_session 1280x1024 || fail "the X session did not start"
# The window with its frame, as the user sees it on the desktop.
shoot() {
  xdotool windowactivate --sync "$1"
  sleep 0.3  # the window repaints after coming to the front
  import -window "$1" -frame "docs/$2"
  echo "docs/$2"
}

mkdir -m 700 "$work/runtime"
LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "no input window"
menu=$(($(geometry "$input" Height) - 373))
xdotool windowactivate --sync "$input"
click() { xdotool mousemove --window "$1" "$2" $(($3 + menu)) click 1; }

# Ten trials of a laboratory session: h, L1, L2 in metres.
# The commas are the decimal separator the program reads.
heights=("0,12" "0,11" "0,13" "0,12" "0,12" "0,11" "0,13" "0,12" "0,12" "0,13")
lengths1=("1,52" "1,48" "1,55" "1,50" "1,47" "1,53" "1,49" "1,51" "1,54" "1,46")
lengths2=("1,31" "1,35" "1,28" "1,33" "1,36" "1,30" "1,34" "1,29" "1,32" "1,37")
click "$input" 190 58
for trial in $(seq 0 9); do
  xdotool type --delay 5 "${heights[trial]}"; xdotool key Return Right
  xdotool type --delay 5 "${lengths1[trial]}"; xdotool key Return Right
  xdotool type --delay 5 "${lengths2[trial]}"; xdotool key Return Down Left Left
done
click "$input" 354 330  # "Рассчитать"
click "$input" 30 150   # a trial label cell, so no cell editor shows
shoot "$input" input-window.png

click "$input" 126 330  # "Обработка результатов"
results=$(wait_window "Обработка результатов") || fail "no results window"
xdotool windowactivate --sync "$results"
click "$results" 500 54  # the Student coefficient field
xdotool type --delay 5 "2,3"
click "$results" 378 441  # "Рассчитать"
shoot "$results" results-window.png

# "Таблица Стьюдента" on the results window's menu bar, after "Файл" and "Справка".
xdotool mousemove --window "$results" 150 10 click 1
student=$(wait_window "Таблица Стьюдента") || fail "the menu bar click missed \"Таблица Стьюдента\""
shoot "$student" student-table.png

# "Справка", then its second command, "О пргограмме".
xdotool windowactivate --sync "$results"
xdotool mousemove --window "$results" 60 10 click 1
wait_menu || fail "the help menu did not open"
xdotool key Down Down Return
about=$(wait_window "О программе") || fail "the help menu did not bring up About"
shoot "$about" about.png
