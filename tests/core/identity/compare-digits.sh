#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Compares the number_identity outputs of the Linux build and the Windows
# build byte for byte. The same: prints how many texts and result lines were
# compared. Not the same: prints the first differing lines (the entry and
# each result that differs) and fails.
#   tests/core/identity/compare-digits.sh LINUX_OUTPUT WINDOWS_OUTPUT
set -euo pipefail
linux=$1 windows=$2
most_shown=5

if cmp -s "$linux" "$windows"; then
  # Each entry has one line under the point and one under the comma.
  read -r texts values < <(awk -F'\t' '$1 == "." { ++count[$3] } END { print count["text"] + 0, count["value"] + 0 }' "$linux")
  echo "number identity: $texts texts and $values table values, $(wc -l <"$linux") result lines," \
    "$(wc -c <"$linux") bytes: the same from the Linux build and the Windows build"
  exit 0
fi

echo "number identity: the Windows build's digits differ from the Linux build's ($linux, $windows):" >&2
awk -F'\t' -v other="$windows" -v most="$most_shown" '
  # A carriage return, which a text-mode write adds, shown as one.
  function visible(text) {
    gsub(/\r/, "\\r", text)
    return text
  }
  {
    if ((getline theirs < other) <= 0) theirs = "(no such line)"
    if ($0 == theirs) next
    count = split(theirs, field, "\t")
    printf "line %d: separator %s, entry %s (%s %s)\n", NR, $1, $2, $3, $4
    last = NF > count ? NF : count
    for (i = 1; i <= last; ++i) {
      if ($i != field[i]) printf "  Linux:   %s\n  Windows: %s\n", visible($i), visible(field[i])
    }
    if (++shown == most) exit
  }
  END {
    if (shown == 0 && (getline theirs < other) > 0) printf "line %d: only the Windows output has it\n", NR + 1
  }' "$linux" >&2
exit 1
