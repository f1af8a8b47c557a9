#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# bounded time: bash scripts/fuzz.sh [seconds per target, default 60].
# Targets: every fuzz/*.cpp: TextToNumberFuzz (the number text reader),
# CsvTableFuzz (the table file reader) and ClipboardTextFuzz (the reader of
# pasted blocks). Each one's growing corpus is kept in fuzz-corpus/<target>
# (not in git); fuzz/seeds/<target> starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAB_BUILD_GUI=OFF -DLAB_BUILD_BENCH=OFF -DLAB_BUILD_FUZZ=ON >/dev/null
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build-fuzz -j4 --target "${targets[@]}"
for target in "${targets[@]}"; do
  corpus=fuzz-corpus/$target
  mkdir -p "$corpus"
  log=build-fuzz/$target.log
  echo "fuzz: $target for ${seconds}s (log in $log)"
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    -dict="fuzz/$target.dict" -artifact_prefix="build-fuzz/$target-" "$corpus" "fuzz/seeds/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target FAILED; the input that broke it is in build-fuzz/$target-*" >&2
    exit 1
  fi
  grep -E '^(Done|stat::)' "$log"
done
