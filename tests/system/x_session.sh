# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Sourced by the real-window scripts: an X session of their own (Xvfb on a
# display number it picks itself, so parallel scripts never share one, and
# openbox as window manager) and the waits and window lookups they share.
# Needs $work. Every wait is for a condition, polled with a deadline that a
# loaded machine still meets; a fixed pause would pass on an idle one only.
#   start_x_session 1600x1200   sets DISPLAY, xvfb_pid and wm_pid; a step that
#                               fails is stopped and started once more; 1,
#                               saying which step failed, if the second try fails too
#   stop_x_session              ends openbox and Xvfb and waits for them
# shellcheck shell=bash
: "${work:?the script that sources x_session.sh sets work first}"
# shellcheck source=server_start.sh
source "${BASH_SOURCE[0]%/*}/server_start.sh"

# Polls a command until it succeeds; 1 after the deadline (seconds, default 30).
wait_until() {
  local deadline=$((SECONDS + ${wait_seconds:-30}))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# grep -q would quit at the first match and leave the writer a broken pipe,
# which pipefail takes for a failure; these read the whole output.
has_line() { grep -e "$1" >/dev/null; }

# xdotool reads the text it types in the locale's encoding. C.UTF-8 comes as
# a folder of its own with the C library; ru_RU.UTF-8 lives in the machine's
# locale archive, which locale-gen deletes and rebuilds while other programs
# run, and an xdotool started in that moment types no Cyrillic at all.
xdotool() { LC_ALL=C.UTF-8 command xdotool "$@"; }

stop_x_session() {
  stop_started "${wm_pid:-}"
  stop_started "${xvfb_pid:-}"
  wm_pid="" xvfb_pid=""
}

start_x_session() {
  LC_ALL=C.UTF-8 locale charmap 2>/dev/null | has_line '^UTF-8$' ||
    { echo "x session: the C.UTF-8 locale is not usable, so xdotool cannot type" >&2; return 1; }
  x_session_attempt "$1" && return 0
  stop_x_session
  echo "x session: stopped the failed attempt; starting the session once more" >&2
  x_session_attempt "$1"
}

# Xvfb's display number is known once it has written it, or failed at once
# when Xvfb ended.
display_known() { [[ -s $work/display ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
display_up() { xdpyinfo >/dev/null 2>&1; }
# openbox is ready once it announces what it supports, window activation among it.
wm_up() { xprop -root _NET_SUPPORTED 2>/dev/null | has_line _NET_ACTIVE_WINDOW; }

# One try of the session; a step that fails says so, with the servers' output.
x_session_attempt() {
  local wait_seconds=$server_start_seconds
  rm -f "$work/display" "$work/openbox.log"
  Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until display_known || { x_session_failed "Xvfb named no display within $wait_seconds s"; return 1; }
  [[ -s $work/display ]] || { x_session_failed "Xvfb ended before it named a display"; return 1; }
  DISPLAY=:$(head -n 1 "$work/display")
  export DISPLAY
  wait_until display_up || { x_session_failed "display $DISPLAY took no client within $wait_seconds s"; return 1; }
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until wm_up || { x_session_failed "openbox did not come up on $DISPLAY within $wait_seconds s"; return 1; }
}

# Says which step of the session failed, with what the servers said.
x_session_failed() { start_step_failed "x session" "$1" "$work/xvfb.log" "$work/openbox.log"; }

# A window with this exact name is mapped.
shown() { [[ -n $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true) ]]; }
not_shown() { ! shown "$1"; }

# Waits until a window with this exact name is mapped; prints its id.
wait_window() {
  wait_until shown "$1" || return 1
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}

# Makes the window active and waits until it has the keyboard focus too:
# active for the window manager is not yet focused for X, since the program
# takes the focus when the manager offers it, which a slow (sanitized)
# program does late, and keys sent before then go nowhere.
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
activate() {
  xdotool windowactivate --sync "$1" && wait_until has_focus "$1"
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

# One of the program's drop-down menus is open.
menu_open() {
  local window
  for window in $(xdotool search --onlyvisible --class vagonetka 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | has_line DROPDOWN_MENU && return 0
  done
  return 1
}
wait_menu() { wait_until menu_open; }
