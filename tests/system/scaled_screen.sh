#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The program's windows on scaled screens (Xvfb with openbox): at scale
# factors 1, 1.25, 1.5 and 2 on 1600 x 1200 and 1600 x 1000 screens, the
# input window, the open, save and printer dialogs, the results window, the
# report window and the help viewer each come up with the whole frame inside
# the screen's available area. A window whose designed place and size, scaled,
# fit there keeps them; one of Qt's dialogs that fits keeps the size it has
# on the larger screen. The printer dialog needs a private print spooler
# (root); without one it alone is left out, and the script says so.
#   scaled_screen.sh PATH_TO_vagonetka
set -euo pipefail
program=$1

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed (scripts/install-deps.sh installs it)"
here=$(dirname "$0")

work=$(mktemp -d /tmp/scaled-screen-test.XXXXXX)
xvfb_pid="" wm_pid="" program_pid="" viewer_pid="" print_spooler_pid=""
source "$here/x_session.sh"
source "$here/print_spooler.sh"
cleanup() {
  stop_started "$viewer_pid"
  stop_started "$program_pid"
  stop_print_spooler
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT

screens=(1600x1200 1600x1000)
scales=(1 1.25 1.5 2)
input_title="Исследование сопротивления движения вагонетки"
# Qt's own dialogs, untranslated or in Russian.
open_titles="(Open|Открыть)" save_titles="(Save As|Сохранить как)" print_titles="(Print|Печать)"
program_box=vagonetka  # the printer notice's caption

if reason=$(print_spooler_usable); then
  start_print_spooler "$work" scaled-screen-test || fail "the print spooler did not start (see the step above)"
  with_printer=yes
else
  echo "the printer dialog is left out: $reason"
  with_printer=no
fi

# The screen's available area (_NET_WORKAREA): left top right bottom, the
# right and bottom edges exclusive.
area_edges() {
  local x y width height
  IFS=, read -r x y width height < <(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ' ')
  echo "$x $y $((x + width)) $((y + height))"
}
workarea_known() { xprop -root _NET_WORKAREA 2>/dev/null | has_line '='; }
# Edges (left top right bottom) inside an area's.
edges_inside() {
  local -a inner outer
  read -r -a inner <<<"$1"
  read -r -a outer <<<"$2"
  ((inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] && inner[3] <= outer[3]))
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | has_line '='; }
frame_inside() { framed "$1" && edges_inside "$(frame_edges "$1")" "$area"; }
scaled() { awk -v value="$1" -v scale="$scale" 'BEGIN { printf "%d", value * scale + 0.5 }'; }
# Within a few pixels: at a fractional scale the frame's device pixels and
# the menu bar's height round either way.
near() { (($1 - $2 <= 3 && $2 - $1 <= 3)); }
client_is() { near "$(geometry "$1" Width)" "$2" && near "$(geometry "$1" Height)" "$3"; }

# Waits until the frame lies inside the available area, or fails naming the window.
check_on_screen() {
  wait_until frame_inside "$1" && return 0
  fail "$2 at scale $scale on $screen: frame $(frame_edges "$1") (left, top, right, bottom) runs past the available area $area"
}

# The designed frame at this scale: its left and top edges and either the
# client's size ("client", the frame added) or the outer size ("outer").
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' '; }
designed_edges() {
  local left right top bottom x y
  IFS=, read -r left right top bottom <<<"$(extents "$1")"
  x=$(scaled "$2") y=$(scaled "$3")
  if [[ $6 == client ]]; then
    echo "$x $y $((x + $(scaled "$4") + left + right)) $((y + $(scaled "$5") + top + bottom))"
  else
    echo "$x $y $((x + $(scaled "$4"))) $((y + $(scaled "$5")))"
  fi
}
frame_near() {
  local -a edges wanted
  read -r -a edges <<<"$(frame_edges "$1")"
  read -r -a wanted <<<"$2"
  local side
  for side in 0 1 2 3; do near "${edges[side]}" "${wanted[side]}" || return 1; done
}
# Past an edge of the area, the frame is moved just far enough: to that edge.
frame_at_crossed_edges() {
  local -a edges wanted limits
  read -r -a edges <<<"$(frame_edges "$1")"
  read -r -a wanted <<<"$2"
  read -r -a limits <<<"$area"
  ((wanted[2] <= limits[2] || edges[2] >= limits[2] - 4)) && ((wanted[3] <= limits[3] || edges[3] >= limits[3] - 4))
}
# A window with a designed place: where that frame, scaled, fits the area
# the window is there; where it runs past an edge, the window is moved to it.
#   check_designed_place WINDOW NAME X Y WIDTH HEIGHT client|outer
check_designed_place() {
  local wanted
  wanted=$(designed_edges "$1" "${@:3}")
  if edges_inside "$wanted" "$area"; then
    wait_until frame_near "$1" "$wanted" && return 0
  else
    wait_until frame_at_crossed_edges "$1" "$wanted" && return 0
  fi
  fail "$2 at scale $scale on $screen: frame $(frame_edges "$1"); designed $wanted in the area $area"
}
# A window that the window manager places keeps only its size: the designed
# one, cut where needed to leave room for a generously guessed frame (8, 40,
# 8, 8 at scale 1), as it is sized before it is first shown.
check_designed_size() {
  local -a limits
  read -r -a limits <<<"$area"
  local width height
  width=$(scaled "$3") height=$(scaled "$4")
  width=$((width < limits[2] - limits[0] - $(scaled 16) ? width : limits[2] - limits[0] - $(scaled 16)))
  height=$((height < limits[3] - limits[1] - $(scaled 48) ? height : limits[3] - limits[1] - $(scaled 48)))
  wait_until client_is "$1" "$width" "$height" && return 0
  fail "$2 at scale $scale on $screen: client $(geometry "$1" Width) x $(geometry "$1" Height), designed $width x $height"
}

# A dialog's frame and client size on the first screen, by title and scale.
declare -A first_frame first_client
check_dialog_size() {
  local key="$2@$scale"
  if [[ -z ${first_frame[$key]:-} ]]; then
    first_frame[$key]=$(frame_edges "$1") first_client[$key]="$(geometry "$1" Width) $(geometry "$1" Height)"
  elif edges_inside "${first_frame[$key]}" "$area"; then
    local -a size
    read -r -a size <<<"${first_client[$key]}"
    wait_until client_is "$1" "${size[@]}" ||
      fail "$2 at scale $scale on $screen: client $(geometry "$1" Width) x $(geometry "$1" Height), ${size[0]} x ${size[1]} on a larger screen"
  fi
}

# A context or drop-down menu of the program is open.
popup_open() { /usr/bin/python3 -B "$here/x_screen.py" popup "$program_pid"; }
# Presses a key in the window until no window of that title is shown: a key
# that comes while the window takes its focus may be lost.
dismiss() {
  for _ in 1 2 3; do
    activate "$1" || true
    xdotool key "$3"
    wait_seconds=5 wait_until not_shown "$2" && return 0
  done
  fail "$2 did not close on $3"
}
# Clicks at designed client coordinates (below the menu bar) of a window.
click_at() {
  xdotool mousemove --window "$1" "$(scaled "$2")" $(($(scaled "$3") + menu)) click "${4:-1}"
}

# The "Файл" menu's item at this place (1 open, 2 save, 3 print) in the input window.
file_menu() {
  activate "$input" || fail "the input window did not take the keyboard focus"
  xdotool mousemove --window "$input" "$(scaled 24)" "$(scaled 9)" click 1
  wait_until popup_open || fail "the \"Файл\" menu did not open at scale $scale"
  local -a keys
  read -r -a keys <<<"$(printf 'Down %.0s' $(seq "$1"))"
  xdotool key "${keys[@]}" Return
}
# Opens a dialog from the "Файл" menu, checks it and closes it with Escape.
check_dialog() {
  local titles=$2 dialog title
  file_menu "$1"
  dialog=$(wait_window "$titles") || fail "no dialog $titles at scale $scale"
  title=$(xdotool getwindowname "$dialog")
  check_on_screen "$dialog" "the dialog \"$title\""
  check_dialog_size "$dialog" "the dialog \"$title\""
  dismiss "$dialog" "$title" Escape
}

check_windows_at_scale() {
  mkdir -p "$work/run-$scale" && chmod 700 "$work/run-$scale"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work/run-$scale \
    XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state CUPS_SERVER=${print_spooler_socket:-} \
    "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  input=$(wait_window "$input_title") || fail "the input window did not appear at scale $scale"
  check_on_screen "$input" "the input window"
  check_designed_place "$input" "the input window" 198 171 635 392 client
  menu=$(($(geometry "$input" Height) - $(scaled 373)))

  check_dialog 1 "$open_titles"
  check_dialog 2 "$save_titles"
  if [[ $with_printer == yes ]]; then
    check_dialog 3 "$print_titles"
    # Its close prints the window and says so.
    box=$(wait_window "$program_box") || fail "no notice after the printer dialog"
    dismiss "$box" "$program_box" Return
  fi

  activate "$input" || fail "the input window did not take the keyboard focus"
  click_at "$input" 126 330
  results=$(wait_window "Обработка результатов") || fail "the results window did not appear"
  check_on_screen "$results" "the results window"
  check_designed_place "$results" "the results window" 415 336 758 525 outer

  activate "$results" || fail "the results window did not take the keyboard focus"
  click_at "$results" 5 15 3  # the first caption, where the window's own menu comes
  wait_until popup_open || fail "no context menu in the results window"
  xdotool key Down Return
  report=$(wait_window "Отчёт о лабораторной работе") || fail "the report window did not appear"
  check_on_screen "$report" "the report window"
  check_designed_size "$report" "the report window" 790 760

  activate "$results" || fail "the results window did not take the keyboard focus"
  xdotool key F1
  help=$(wait_window "Справка") || fail "F1 opened no help window"
  viewer_pid=$(xprop -id "$help" _NET_WM_PID | sed -n 's/.*= //p')
  check_on_screen "$help" "the help viewer"
  check_designed_size "$help" "the help viewer" 720 600

  stop_started "$viewer_pid"
  stop_started "$program_pid"
  viewer_pid="" program_pid=""
}

for screen in "${screens[@]}"; do
  start_x_session "$screen" || fail "the X session did not start (see the step above)"
  # openbox sets the area a moment after it announces itself.
  wait_until workarea_known || fail "openbox set no available area on $screen"
  area=$(area_edges)
  for scale in "${scales[@]}"; do check_windows_at_scale; done
  stop_x_session
done
echo "PASS"
