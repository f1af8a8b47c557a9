# Sourced by the real-window scripts: an X session of their own (Xvfb on a
# display number it picks itself, so parallel scripts never share one, and
# openbox as window manager) and the window lookups they share. Needs $work.
#   start_x_session 1600x1200     sets DISPLAY, xvfb_pid and wm_pid; 1 if X did not start

start_x_session() {
  Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local number=""
  for _ in $(seq 200); do
    number=$(head -n 1 "$work/display" 2>/dev/null || true)
    [[ -n $number ]] && break
    sleep 0.05
  done
  [[ -n $number ]] || return 1
  export DISPLAY=:$number
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  # Ready once it announces what it supports, window activation among it.
  for _ in $(seq 100); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break; sleep 0.05; done
}

# Waits until a window with this exact name is mapped; prints its id.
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

# Waits until one of the program's drop-down menus is open.
wait_menu() {
  local window
  for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --class vagonetka 2>/dev/null); do
      xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DROPDOWN_MENU && return 0
    done
    sleep 0.05
  done
  return 1
}
