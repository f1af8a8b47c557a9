#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Huge-cell benchmark: builds the windows in Release into build-bench/ and
# times, on the offscreen platform with the real message box, each command over
# one cell of megabytes (bench/hugecell/HugeCellBench.cpp says which): the
# median, least and most of the runs for each size and kind of text, and the
# peak resident memory.
#   bash bench/huge-cell.sh [runs, default 5] [sizes in MB, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
shift || true
build="build-bench"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target huge_cell_bench >/dev/null

work=$(mktemp -d /tmp/huge-cell-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The offscreen platform's notes on window operations it lacks are no figures.
"$build/bench/hugecell/huge_cell_bench" "$runs" "$@" 2> >(grep -v 'This plugin does not support' >&2)
