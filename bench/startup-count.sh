#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Start-up instruction counts: vagonetka, the help viewer and the two floor
# programs (the bare window; the input window's look, see bench/startup.sh),
# each from its start to its first frame on the offscreen platform,
# counted by valgrind's callgrind (the preloaded first-frame hook ends each
# program once its first frame has gone out). Counts repeat to a few parts in
# ten thousand whatever else the machine runs, so they compare variants where
# times are too noisy; bench/startup.sh gives the times.
#   bash bench/startup-count.sh [folder to keep the callgrind files in]
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-bench"
keep=${1:-}

command -v valgrind >/dev/null || { echo "startup-count: valgrind is not installed" >&2; exit 77; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target vagonetka vagonetka-help help_file startup_floor startup_look startup_hook >/dev/null

hook=$PWD/$build/bench/startup/libstartup_hook.so
app_dir=$PWD/$build/src/app
work=$(mktemp -d /tmp/startup-count.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Prints the instructions counted from start to first frame.
count() {
  local name=$1
  shift
  (cd "$app_dir" && QT_QPA_PLATFORM=offscreen STARTUP_PROBE_EXIT=1 LD_PRELOAD=$hook \
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "$@" 2>"$work/$name.log") || {
    echo "startup-count: $name failed:" >&2
    tail -n 5 "$work/$name.log" >&2
    exit 1
  }
  [[ -n $keep ]] && mkdir -p "$keep" && cp "$work/$name.out" "$keep/callgrind.$name"
  sed -n 's/^==[0-9]*== Collected : *//p' "$work/$name.log"
}

v=$(count vagonetka "$app_dir/vagonetka")
h=$(count help "$app_dir/vagonetka-help" --context 1 help.hlp)
f=$(count floor "$PWD/$build/bench/startup/startup_floor")
l=$(count look "$PWD/$build/bench/startup/startup_look")
echo "instructions from start to first frame, offscreen"
awk -v v="$v" -v h="$h" -v f="$f" -v l="$l" 'BEGIN {
  printf "%-12s %14s %9s %9s\n", "program", "instructions", "vs floor", "vs look"
  printf "%-12s %14d %9.2f %9.2f\n", "vagonetka", v, v / f, v / l
  printf "%-12s %14d %9.2f %9s\n", "help", h, h / f, "-"
  printf "%-12s %14d %9.2f %9.2f\n", "look", l, l / f, 1
  printf "%-12s %14d %9.2f %9s\n", "floor", f, 1, "-"
}'
