# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Sourced by the real-window tests of the Windows edition: drives the input
# and results windows with real keys and clicks the same way whether the
# program is the Linux build or vagonetka.exe under Wine, and reads what the
# windows show through the program's own copy commands and the X clipboard
# (Wine bridges it to the Windows one). Needs the X session of
# tests/system/x_session.sh (wait_until, has_focus, xdotool) and $program_pid.
#   activate_window WINDOW         makes WINDOW active and waits until it has the keyboard focus
#   program_windows                the program's visible windows, one id a line
#   wait_new_window KNOWN...       waits for a window of the program not among KNOWN; prints its id
#   copied KEYS... -- TEST         presses KEYS until the clipboard passes TEST; prints the clipboard
#   type_field TEXT                types TEXT into the focused text field, checked by copying it back
#   choose_menu_item WINDOW X DOWN the menu bar's menu at X, its item DOWN places below the top
#   calculate_results INPUT T      the results window opened and calculated with T; prints its id
#   choose_file NAME KNOWN...      types NAME into the file dialog that is not among KNOWN
# shellcheck shell=bash

# Activation asked while the window is still disabled by a closing modal
# dialog is refused, so it is asked again until the window has the focus.
focus_once() {
  xdotool windowactivate "$1" 2>/dev/null || return 1
  wait_seconds=1 wait_until has_focus "$1"
}
activate_window() { wait_until focus_once "$1"; }

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

program_windows() { xdotool search --all --onlyvisible --pid "${program_pid:?}" 2>/dev/null || true; }

# A popup menu or a dialog: the first of the program's windows not listed.
new_window() {
  local window known
  for window in $(program_windows); do
    for known in "$@"; do [[ $window == "$known" ]] && continue 2; done
    echo "$window"
    return 0
  done
  return 1
}
has_new_window() { [[ -n $(new_window "$@") ]]; }
wait_new_window() {
  wait_until has_new_window "$@" || return 1
  new_window "$@"
}

# Copying is asynchronous for the reader: the clipboard may still hold an
# earlier text, so the keys are pressed again until the text is the one asked for.
copied_passes() {
  local keys=("${@:1:$#-1}") test=${*: -1}
  ((${#keys[@]} == 0)) || xdotool key "${keys[@]}"
  "$test" "$(clipboard)"
}
copied() {
  local keys=() test
  while [[ $1 != -- ]]; do keys+=("$1"); shift; done
  test=$2
  wait_until copied_passes "${keys[@]}" "$test" || return 1
  clipboard
}

# Keys typed before a field has the focus are lost: select the whole line and
# type again until copying the field gives the text back. (Ctrl+A selects
# nothing in Wine's own edit fields; End, Shift+Home does in every field.)
field_holds() { [[ $(clipboard) == "$1" ]]; }
typed_into_field() {
  xdotool key End shift+Home
  xdotool type --delay 5 -- "$1"
  xdotool key End shift+Home ctrl+c
  wait_seconds=2 wait_until field_holds "$1"
}
type_field() { wait_until typed_into_field "$1"; }

# A point of a window's client area below its menu bar ($menu pixels high).
click_at() { xdotool mousemove --window "$1" "$2" $(($3 + ${menu:?})) click "${4:-1}"; }

# The cell h of trial 1, then each trial's h (the arguments after L1 and L2),
# L1 and L2: Return closes a cell's editor, Right and Down move on.
#   type_trials WINDOW L1 L2 H...
type_trials() {
  local height
  click_at "$1" 190 58
  for height in "${@:4}"; do
    xdotool type --delay 5 "$height"
    xdotool key Return Right
    xdotool type --delay 5 "$2"
    xdotool key Return Right
    xdotool type --delay 5 "$3"
    xdotool key Return Down Left Left
  done
}

# A drop-down menu of the window's menu bar (the x of its caption), then the
# item DOWN places below the top: waits for the menu to be shown and gone.
choose_menu_item() {
  local popup known
  known=$(program_windows)
  xdotool mousemove --window "$1" "$2" 9 click 1
  # shellcheck disable=SC2086 # one window id a word
  popup=$(wait_new_window $known) || return 1
  for _ in $(seq "$3"); do xdotool key Down; done
  xdotool key Return
  wait_until not_window "$popup"
}
not_window() { [[ " $(program_windows | tr '\n' ' ') " != *" $1 "* ]]; }

# The file dialog of "Открыть..." or "Сохранить...": the full name typed into
# its name field, then Return, and the dialog gone.
choose_file() {
  local dialog
  dialog=$(wait_new_window "${@:2}") || return 1
  activate_window "$dialog" || return 1
  type_field "$1" || return 1
  xdotool key Return
  wait_until not_window "$dialog"
}

# "Обработка результатов" from the input window, then the Student
# coefficient T typed and "Рассчитать": prints the results window's id.
calculate_results() {
  local results
  click_at "$1" 126 330  # "Обработка результатов"
  results=$(wait_window "Обработка результатов") || return 1
  activate_window "$results" || return 1
  click_at "$results" 503 54  # the Student coefficient field
  type_field "$2" || return 1
  click_at "$results" 378 441  # "Рассчитать"
  echo "$results"
}
