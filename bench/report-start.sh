#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The text report's cost per file, from outside: `--report FILE --t T`
# started again and again, each round interleaved with starting /bin/true,
# so a load that comes and goes on the machine touches both alike. Prints
# the medians in milliseconds of wall time and their ratio (the goal is at
# most 2.5), then, if valgrind is installed, the instructions of one run.
#   bash bench/report-start.sh [PATH_TO_vagonetka] [rounds, default 200]
# Without a program it builds one in Release into build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
rounds=${2:-200}
if [[ -z $program ]]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_BENCH=ON >/dev/null
  cmake --build build-bench -j4 --target vagonetka >/dev/null
  program=$PWD/build-bench/src/app/vagonetka
fi
work=$(mktemp -d /tmp/report-start.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The worked example as saved after "Рассчитать" (L1 + L2 = 1, so x_i is h).
table=$work/table.csv
{
  printf '\xEF\xBB\xBF%s;"      h";"      L1";"       L2";;\r\n' "Количество опытов"
  trial=0
  for h in 05 052 048 051 049 05 05 053 047 05; do
    trial=$((trial + 1))
    mean=
    ((trial == 6)) && mean=0,0500000
    printf '"            %s";0,%s;0,5;0,5;0,0%s;%s\r\n' "$trial" "$h" "$(printf '%-6s' "${h:1}" | tr ' ' 0)" "$mean"
  done
} >"$table"
report=("$program" --report "$table" --t "2,3" --separator ",")
# No display, and no env process in between: both start straight from bash.
unset DISPLAY WAYLAND_DISPLAY
export LC_ALL=C.UTF-8
run_report() { "${report[@]}" >"$work/out" 2>"$work/err"; }
run_true() { /bin/true >"$work/out" 2>"$work/err"; }
run_report || { echo "report-start: the report failed: $(<"$work/err")" >&2; exit 1; }
grep -q 'Результат измерения' "$work/out" || { echo "report-start: no result in the report" >&2; exit 1; }

# Microseconds of one start, measured by bash itself (no date process in between).
micros() {
  local start=$EPOCHREALTIME
  "$@"
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >"$work/report.us"
: >"$work/true.us"
for ((r = 0; r < rounds; r++)); do
  micros run_true >>"$work/true.us"
  micros run_report >>"$work/report.us"
done
report_us=$(median <"$work/report.us")
true_us=$(median <"$work/true.us")
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
awk -v r="$report_us" -v t="$true_us" -v n="$rounds" 'BEGIN {
  printf "--report FILE --t T: median %.2f ms; /bin/true: median %.2f ms; ratio %.2f (%d interleaved rounds)\n",
         r / 1000, t / 1000, r / t, n }'
if command -v valgrind >/dev/null; then
  for what in report true; do
    if [[ $what == report ]]; then command=("${report[@]}"); else command=(/bin/true); fi
    valgrind --tool=callgrind --callgrind-out-file="$work/$what.cg" \
      "${command[@]}" >/dev/null 2>"$work/cg.err" || true
    instructions=$(grep -m1 '^summary:' "$work/$what.cg" | cut -d' ' -f2)
    printf '%-7s instructions of one run: %s\n' "$what" "$instructions"
  done
fi
