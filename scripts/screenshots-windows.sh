#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Makes the README's screenshots of the Windows edition: vagonetka.exe under
# Wine on Xvfb (with openbox), the input window with ten trials and their
# coefficients, the results window after its calculation and the report of
# both, each with its frame, as docs/windows-input.png,
# docs/windows-results.png and docs/windows-report.png. The trials
# are those of scripts/screenshots.sh, so both editions show the same lab.
#   scripts/screenshots-windows.sh [PROGRAM_FOLDER]   (default: the one scripts/build-windows.sh packs)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(vagonetka VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
folder=${1:-dist/vagonetka-$version-win64}
[[ -f $folder/vagonetka.exe ]] || { echo "build the Windows edition first: bash scripts/build-windows.sh" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop xclip import compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/install-deps.sh --windows" >&2; exit 1; }
done
fail() { echo "screenshots-windows: $*" >&2; exit 1; }

work=$(mktemp -d /tmp/screenshots-windows.XXXXXX)
xvfb_pid="" wm_pid="" program_pid="" WINEPREFIX=""
source tests/windows/wine.sh
source tests/system/x_session.sh
source tests/windows/lab_windows.sh
start_wine_session || fail "the X session did not start"

# The window with its frame, once two captures in a row are the same: Wine
# paints a newly shown window black at first.
capture() { import -window "$1" -frame "$2" 2>/dev/null; }
settled() {
  capture "$1" "$work/next.png" || return 1
  local same
  same=$(compare -metric AE "$work/last.png" "$work/next.png" null: 2>&1 || true)
  mv "$work/next.png" "$work/last.png"
  [[ $same == 0 ]]
}
shoot() {
  capture "$1" "$work/last.png" || fail "no capture of window $1"
  wait_until settled "$1" || fail "window $1 kept changing"
  cp "$work/last.png" "docs/$2"
  echo "docs/$2"
}

LANG=ru_RU.UTF-8 "$wine" "$folder/vagonetka.exe" >"$work/program.log" 2>&1 &
program_pid=$!
input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "no input window"
# shellcheck disable=SC2034 # the menu bar's height, read by click_at
menu=$(($(geometry "$input" Height) - 373))
activate_window "$input" || fail "the input window took no focus"

heights=("0,12" "0,11" "0,13" "0,12" "0,12" "0,11" "0,13" "0,12" "0,12" "0,13")
lengths1=("1,52" "1,48" "1,55" "1,50" "1,47" "1,53" "1,49" "1,51" "1,54" "1,46")
lengths2=("1,31" "1,35" "1,28" "1,33" "1,36" "1,30" "1,34" "1,29" "1,32" "1,37")
click_at "$input" 190 58
for trial in $(seq 0 9); do
  for text in "${heights[trial]}" "${lengths1[trial]}" "${lengths2[trial]}"; do
    xdotool type --delay 5 "$text"
    xdotool key Return Right
  done
  xdotool key Down Left Left Left
done
click_at "$input" 354 330  # "Рассчитать"
# The mean appears in (5, 6): copy that cell and look.
click_at "$input" 520 $((22 + 24 * 6 + 12))
numeric() { [[ $1 == 0,* ]]; }
copied ctrl+c -- numeric >/dev/null || fail "no mean after \"Рассчитать\""
click_at "$input" 30 150  # a trial label cell, as on Linux's picture
shoot "$input" windows-input.png

results=$(calculate_results "$input" 2,3) || fail "the results window did not calculate with 2,3"
# The maximum error appears in (6, 5) of the results table.
click_at "$results" 584 262
copied ctrl+c -- numeric >/dev/null || fail "no maximum error after \"Рассчитать\""
click_at "$results" 60 262  # the label cell of that trial
shoot "$results" windows-results.png

# "Отчёт о работе…", the first item of the menu on the window's background.
known=$(program_windows)
click_at "$results" 745 300 3
# shellcheck disable=SC2086 # one window id a word
wait_new_window $known >/dev/null || fail "no menu on the results window's background"
xdotool key Down Return
report=$(wait_window "Отчёт о лабораторной работе") || fail "no report window"
shoot "$report" windows-report.png
