#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Memory and time of editing the input table: a hundred 1 MB pastes with the
# history's byte budget and without it, and the refusal of a 50 MB block
# read as the grid reads it and read whole first (as before the early
# refusal). Each measurement runs in a fresh process on the offscreen
# platform; prints the medians.
#   bash bench/paste-memory.sh [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build="build-bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target paste_memory >/dev/null
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)  # private to this run, so Qt has no warning to give
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
printf '%-28s %10s %14s %15s\n' case seconds "RSS growth MB" "peak growth MB"
for mode in "pastes budget" "pastes unbounded" "refuse early" "refuse whole"; do
  results=()
  for ((run = 0; run < runs; ++run)); do
    # shellcheck disable=SC2086  # the mode is two words on purpose
    results+=("$("$build/bench/editing/paste_memory" $mode)")
  done
  column() { printf '%s\n' "${results[@]}" | awk -v c="$1" '{ print $c }' | median; }
  printf '%-28s %10s %14s %15s\n' "$mode" "$(column 1)" "$(column 2)" "$(column 3)"
done
