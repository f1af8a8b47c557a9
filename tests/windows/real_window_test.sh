#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# vagonetka.exe under Wine in a real X session (Xvfb with openbox), run from
# a copy of the program's folder whose path holds Cyrillic letters and blanks,
# as a lab unzips it: the input window with its title and designed size; ten
# trials typed with real keys; "Рассчитать" writing x_i and x̄; the results
# window computing with a typed Student coefficient; "Сохранить..." writing
# the very bytes the Linux build saves for the same keys; "Открыть..."
# reading them back over an altered cell, after asking about it; F1 opening
# the help viewer; "Выход" ending the program with status 0 and the viewer
# with it. The Linux build is
# driven the same way first, on the same display: what either shows is read
# through the program's own copy commands, so the two must give the same texts.
#   real_window_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
# LAB_TRACE=1 traces each step with its second; LAB_FAILURE_SHOT=FILE.png
# keeps the screen as it was at a failure.
[[ -z ${LAB_TRACE:-} ]] || { PS4='+ $SECONDS '; set -x; }
folder=$1
linux=$2

fail() {
  echo "FAIL: $* (after $SECONDS s; active window $(xdotool getactivewindow 2>/dev/null), focus $(xdotool getwindowfocus 2>/dev/null))"
  [[ -z ${LAB_FAILURE_SHOT:-} ]] || import -window root "$LAB_FAILURE_SHOT"
  exit 1
}
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop xclip; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
locale -a 2>/dev/null | grep -i '^ru_RU\.utf-\?8$' >/dev/null || fail "the ru_RU.UTF-8 locale is not generated (scripts/install-deps.sh generates it)"

here=$(dirname "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/real-window-test.XXXXXX")
xvfb_pid="" wm_pid="" program_pid="" WINEPREFIX=""
source "$here/wine.sh"
source "$here/../system/x_session.sh"
source "$here/lab_windows.sh"
start_wine_session || fail "the X session did not start (see the step above)"

alive() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! alive; }
input_title="Исследование сопротивления движения вагонетки"

# Ten trials: h rises by 0,01 m and L1 + L2 = 2,8 m, so x_i = h / 2,8 and
# x̄ = 0,145 / 2,8 = 0,05178571..., shown to five significant digits.
heights=("0,10" "0,11" "0,12" "0,13" "0,14" "0,15" "0,16" "0,17" "0,18" "0,19")
expected_first="0,0357140"  # 0,10 / 2,8 = 0,0357142857...
expected_mean="0,0517860"
# With t = 2,3: the deviations are ±(0,5 … 4,5) × 0,01/2,8, so S_x =
# √(82,5 × (0,01/2,8)² / 9) = 0,010813, S_x̄ = S_x / √10 = 0,0034194 and
# Δx = 2,3 × S_x̄ = 0,0078646.
coefficient="2,3"
expected_error="0,0078646000"
expected_statement="x = 0,0518 ± 0,0079 (P = 0,95; n = 10)"

# The cell in the table copied as tab-separated text: ROW and COLUMN from 0.
cell_of() { awk -F'\t' -v row="$2" -v column="$3" 'NR == row + 1 {print $(column + 1)}' <<<"$1"; }
mean_shown() { [[ -n $(cell_of "$1" 6 5) ]]; }
error_shown() { [[ -n $(cell_of "$1" 5 6) ]]; }
stated() { [[ $1 == "x = "* ]]; }

# The window is up with the designed client area: 635 × 373 below its menu bar.
open_input_window() {
  input=$(wait_window "$input_title") || fail "$1: the input window did not appear"
  [[ $(geometry "$input" Width) == 635 ]] || fail "$1: input window width is $(geometry "$input" Width)"
  menu=$(($(geometry "$input" Height) - 373))
  ((menu >= 15 && menu <= 30)) || fail "$1: input window height $(geometry "$input" Height): no 373 px client area below a menu bar"
  activate_window "$input" || fail "$1: the input window did not take the keyboard focus"
}

# The trials, both calculations and the save, as a user does them; leaves
# what the windows showed in $work/KIND.input, .results and .statement.
calculate_and_save() {
  local kind=$1 file_name=$2 table results
  type_trials "$input" 1,5 1,3 "${heights[@]}"
  click_at "$input" 354 330  # "Рассчитать"
  click_at "$input" 190 58
  table=$(copied ctrl+a ctrl+c -- mean_shown) || fail "$kind: no x̄ after \"Рассчитать\": $(clipboard | head -c 400)"
  printf '%s\n' "$table" >"$work/$kind.input"

  results_window=$(calculate_results "$input" "$coefficient") ||
    fail "$kind: the results window did not calculate with $coefficient (the field holds '$(clipboard)')"
  click_at "$results_window" 200 300  # the results table
  results=$(copied ctrl+a ctrl+c -- error_shown) || fail "$kind: no Δx after \"Рассчитать\": $(clipboard | head -c 400)"
  printf '%s\n' "$results" >"$work/$kind.results"
  # "Копировать результат", the last item of the window's own context menu,
  # states the result line only when it matches the tables and the coefficient.
  click_at "$results_window" 260 441 3
  wait_new_window "$results_window" >/dev/null || fail "$kind: no context menu in the results window"
  xdotool key Up Return
  copied -- stated >"$work/$kind.statement" || fail "$kind: \"Копировать результат\" copied '$(clipboard)'"

  click_at "$results_window" 147 441  # "Назад"
  input=$(wait_window "$input_title") || fail "$kind: \"Назад\" did not bring the input window back"
  activate_window "$input" || fail "$kind: the input window did not take the keyboard focus again"
  choose_menu_item "$input" 22 2 || fail "$kind: the menu \"Файл\" did not open and close"  # "Сохранить..."
  choose_file "$file_name" "$input" || fail "$kind: the save dialog did not take '$file_name'"
  wait_until test -s "$3" || fail "$kind: \"Сохранить...\" wrote no $3"
}

# The Linux build gives the texts and the file to match.
mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/state "$linux/src/app/vagonetka" >"$work/linux.log" 2>&1 &
program_pid=$!
open_input_window linux
calculate_and_save linux "$work/linux.csv" "$work/linux.csv"
activate_window "$input" || fail "linux: the input window did not take the keyboard focus after saving"
click_at "$input" 523 330  # "Выход"
wait_until ended || fail "linux: \"Выход\" did not end the program"
wait "$program_pid" || fail "linux: the program exited with status $?"
program_pid=""
[[ $(cell_of "$(<"$work/linux.input")" 1 4) == "$expected_first" ]] || fail "linux: x_1 is $(cell_of "$(<"$work/linux.input")" 1 4)"
[[ $(cell_of "$(<"$work/linux.input")" 6 5) == "$expected_mean" ]] || fail "linux: x̄ is $(cell_of "$(<"$work/linux.input")" 6 5)"
[[ $(cell_of "$(<"$work/linux.results")" 5 6) == "$expected_error" ]] || fail "linux: Δx is $(cell_of "$(<"$work/linux.results")" 5 6)"
[[ $(<"$work/linux.statement") == "$expected_statement" ]] || fail "linux: the result is '$(<"$work/linux.statement")'"

# The zip's folder copied where a lab may unpack it.
installed="$work/Программы лаборатории/vagonetka"
mkdir -p "${installed%/*}"
cp -R "$folder" "$installed"
# No key typed below is Cyrillic: a Cyrillic first key crashes Wine.
LANG=ru_RU.UTF-8 "$wine" "$installed/vagonetka.exe" >"$work/windows.log" 2>&1 &
program_pid=$!
open_input_window windows
windows_csv=$(wine_path "$work")'\windows.csv'
calculate_and_save windows "$windows_csv" "$work/windows.csv"
for shown in input results statement; do
  cmp -s "$work/linux.$shown" "$work/windows.$shown" ||
    fail "windows: the $shown differs from Linux's: $(diff "$work/linux.$shown" "$work/windows.$shown" | head -n 6)"
done
cmp "$work/linux.csv" "$work/windows.csv" || fail "windows: the saved file differs from Linux's"

# An altered cell, then "Открыть...": the file's table comes back whole.
activate_window "$input" || fail "windows: the input window did not take the keyboard focus after saving"
click_at "$input" 190 58
xdotool type --delay 5 9
xdotool key Return
altered() { [[ $(cell_of "$1" 1 1) == 9 ]]; }
copied ctrl+a ctrl+c -- altered >/dev/null || fail "windows: h of trial 1 did not become 9: $(clipboard | head -c 200)"
choose_menu_item "$input" 22 1 || fail "windows: the menu \"Файл\" did not open and close"  # "Открыть..."
# The altered table is not saved: the question first, answered "Не сохранять"
# (from the default "Сохранить" on to the next button).
question=$(wait_window "vagonetka") || fail "windows: \"Открыть...\" did not ask about the altered table"
activate_window "$question" || fail "windows: the question did not take the keyboard focus"
xdotool key Tab Return
choose_file "$windows_csv" "$input" || fail "windows: the open dialog did not take '$windows_csv'"
activate_window "$input" || fail "windows: the input window did not take the keyboard focus after opening"
read_back() { [[ $1 == "$(<"$work/windows.input")" ]]; }
copied ctrl+a ctrl+c -- read_back >/dev/null || fail "windows: \"Открыть...\" gave the table $(clipboard | head -c 400)"

xdotool key F1
viewer_window=$(wait_window "Справка") || fail "windows: F1 brought no help window"
viewer=$(xprop -id "$viewer_window" _NET_WM_PID | sed -n 's/.* = //p')
[[ $(ps -o args= -p "$viewer") == *vagonetka-help.exe* ]] || fail "windows: the help window is not vagonetka-help.exe's"
activate_window "$input" || fail "windows: the input window did not take the keyboard focus after F1"
click_at "$input" 523 330  # "Выход"
wait_until ended || fail "windows: \"Выход\" did not end the program"
wait "$program_pid" || fail "windows: the program exited with status $?"
program_pid=""
viewer_ended() { ! kill -0 "$viewer" 2>/dev/null; }
wait_until viewer_ended || fail "windows: the help viewer outlived the program"
echo "ok: vagonetka.exe under Wine shows, calculates, saves and opens as the Linux build does; F1 and \"Выход\" work"
