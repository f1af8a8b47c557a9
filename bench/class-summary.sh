#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The class summary's speed: 500 saved tables (a few of them stale or
# unreadable, as a real class brings) reported in one run as text, as CSV
# and as PDF; each run repeated and the median printed, in milliseconds
# of wall time from start to exit. The text summary is to take under a
# second on the lab's machines.
#   bash bench/class-summary.sh [PATH_TO_vagonetka] [runs, default 7] [tables, default 500]
# Without a program it builds one in Release into build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
runs=${2:-7}
count=${3:-500}
if [[ -z $program ]]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_BENCH=ON >/dev/null
  cmake --build build-bench -j4 --target vagonetka >/dev/null
  program=$PWD/build-bench/src/app/vagonetka
fi
work=$(mktemp -d /tmp/class-summary.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/class"

# A table as saved after "Рассчитать": L1 + L2 = 1, so each x_i is its h
# (the worked example's, in every table).
table() {
  local trial h mean
  printf '\xEF\xBB\xBF%s;"      h";"      L1";"       L2";;\r\n' "Количество опытов"
  trial=0
  for h in 05 052 048 051 049 05 05 053 047 05; do
    trial=$((trial + 1))
    mean=
    ((trial == 6)) && mean=0,0500000
    printf '"            %s";0,%s;0,5;0,5;0,0%s;%s\r\n' "$trial" "$h" "$(printf '%-6s' "${h:1}" | tr ' ' 0)" "$mean"
  done
}
for ((i = 0; i < count; i++)); do
  name=$(printf '%s/class/student-%03d.csv' "$work" "$i")
  table >"$name"
done
# One in fifty stale (h changed after "Рассчитать"), one in a hundred not a table.
for ((i = 0; i < count; i += 50)); do sed -i '3s/;0,052;/;0,058;/' "$(printf '%s/class/student-%03d.csv' "$work" "$i")"; done
for ((i = 7; i < count; i += 100)); do printf 'a;b\r\n' >"$(printf '%s/class/student-%03d.csv' "$work" "$i")"; done

# Milliseconds of one run; the status 1 of the failing tables is expected.
once() {
  local start end
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$program" --report "$work/class" --t 2,3 --separator , "$@" \
    >"$work/out" 2>"$work/err" || [[ $? == 1 ]] || { echo "class-summary: the run failed: $(<"$work/err")" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
measure() {
  local label=$1
  shift
  once "$@" >/dev/null  # a first run fills the page cache
  local figures
  figures=$(for ((r = 0; r < runs; r++)); do once "$@"; done)
  printf '%-5s %4d tables: median %s ms over %d runs (%s)\n' "$label" "$count" "$(median <<<"$figures")" "$runs" \
    "$(tr '\n' ' ' <<<"$figures" | sed 's/ $//')"
}
measure text
rows=$(grep -c '^/' "$work/out" || true)
[[ $rows == "$count" ]] || { echo "class-summary: $rows rows for $count tables" >&2; exit 1; }
measure csv --csv "$work/class.csv"
measure pdf --pdf "$work/class.pdf"
