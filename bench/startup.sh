#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Start-up benchmark: vagonetka, the help viewer and two floor programs, built
# together in Release into build-bench/, run in interleaved rounds (each round
# runs the four in a random order), under Xvfb with openbox and on the
# offscreen platform. The bare floor (bench/startup/FloorWindow.cpp) is the
# least a Qt Widgets program of this kind does: one empty window of the input
# window's size with a menu bar. The look (bench/startup/LookWindow.cpp) is the
# input window's look without its logic: the same widgets, places, texts,
# fonts and pictures, and no command, file or hidden window. For each run
# bench/startup/StartupProbe.cpp measures the time from start to the first
# window mapped (X's MapNotify of a window carrying the program's
# _NET_WM_PID), to the first frame painted, and the peak resident memory
# (VmHWM). Prints the medians and the medians of the per-round ratios to each
# floor: to the bare floor, what the program costs over any window; to the
# look, what it costs over its designed look.
#   bash bench/startup.sh [rounds, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
build="build-bench"

skip() { echo "startup: $*" >&2; exit 77; }
for tool in Xvfb openbox xdpyinfo xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target vagonetka vagonetka-help help_file startup_floor startup_look startup_hook startup_probe >/dev/null

probe=$PWD/$build/bench/startup/startup_probe
hook=$PWD/$build/bench/startup/libstartup_hook.so
app_dir=$PWD/$build/src/app
declare -A commands=(
  [vagonetka]="$app_dir/vagonetka"
  [help]="$app_dir/vagonetka-help --context 1 help.hlp"
  [floor]="$PWD/$build/bench/startup/startup_floor"
  [look]="$PWD/$build/bench/startup/startup_look"
)

work=$(mktemp -d /tmp/startup-bench.XXXXXX)
xvfb_pid=""
wm_pid=""
cleanup() {
  for pid in $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

display=120
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done

# One run: appends "platform program map_ms frame_ms hwm_kb" to the results.
run() {
  local platform=$1 program=$2 figures
  local -a x_option=()
  [[ $platform == xvfb ]] && x_option=(--x)
  # shellcheck disable=SC2086 # the command's words are split on purpose
  figures=$(cd "$app_dir" && QT_QPA_PLATFORM=$([[ $platform == xvfb ]] && echo xcb || echo offscreen) \
    LD_PRELOAD=$hook "$probe" "${x_option[@]}" -- ${commands[$program]} 2>>"$work/probe.log") || {
    echo "startup: $program on $platform failed:" >&2
    tail -n 5 "$work/probe.log" >&2
    exit 1
  }
  echo "$platform $program $round $figures" >>"$work/results"
}

programs=(vagonetka help floor look)
for round in $(seq "$rounds"); do
  for platform in xvfb offscreen; do
    for program in $(printf '%s\n' "${programs[@]}" | shuf); do run "$platform" "$program"; done
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Column of a figure: 4 map, 5 frame, 6 peak memory.
figure() { awk -v p="$1" -v g="$2" -v c="$3" '$1 == p && $2 == g { print $c }' "$work/results"; }
# The per-round ratio of a program's figure to a floor's.
ratios() {
  awk -v p="$1" -v g="$2" -v b="$3" -v c="$4" '$1 == p && $2 == g { mine[$3] = $c } $1 == p && $2 == b { base[$3] = $c }
    END { for (r in mine) if (r in base && base[r] > 0) print mine[r] / base[r] }' "$work/results"
}

echo "start-up over $rounds interleaved rounds (medians; ratios = medians of the per-round ratios)"
echo "floor: a bare window with a menu bar; look: the input window's look without its logic"
printf '%-40s %9s %9s %9s %9s %8s %8s %8s %8s\n' "what" "vagonetka" "help" "floor" "look" \
  "vag/fl" "vag/look" "look/fl" "help/fl"
row() {
  local label=$1 platform=$2 column=$3 scale=$4
  local v h f l
  v=$(figure "$platform" vagonetka "$column" | median)
  h=$(figure "$platform" help "$column" | median)
  f=$(figure "$platform" floor "$column" | median)
  l=$(figure "$platform" look "$column" | median)
  printf '%-40s' "$label"
  awk -v v="$v" -v h="$h" -v f="$f" -v l="$l" -v s="$scale" \
    'BEGIN { printf " %9.1f %9.1f %9.1f %9.1f", v / s, h / s, f / s, l / s }'
  for pair in "vagonetka floor" "vagonetka look" "look floor" "help floor"; do
    # shellcheck disable=SC2086 # the pair's two words are split on purpose
    printf ' %8.2f' "$(ratios "$platform" $pair "$column" | median)"
  done
  echo
}
row "window mapped, Xvfb + openbox (ms)" xvfb 4 1
row "first frame painted, Xvfb + openbox (ms)" xvfb 5 1
row "first frame, offscreen (ms)" offscreen 5 1
row "peak resident memory, Xvfb (MB)" xvfb 6 1024
row "peak resident memory, offscreen (MB)" offscreen 6 1024
