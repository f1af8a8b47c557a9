#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Builds the Windows edition (scripts/build-windows.sh) and runs its tests
# under Wine: each tests/windows/*_test.sh is given the program's folder,
# unpacked from the zip into a fresh folder as a user would, and the Linux
# build whose results it must match. Exit status non-zero on any failure.
#   scripts/test-windows.sh [LINUX_BUILD]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "${1:-build}")

zip=$(bash scripts/build-windows.sh | tail -1)
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/vagonetka-zip.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
program=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)

# Status 77: a part could not run here (a tool missing, not root). CI runs
# as root with everything installed, so there it is a failure.
failed=()
for test in tests/windows/*_test.sh; do
  name=$(basename "$test" .sh)
  echo "== $name"
  status=0
  bash "$test" "$program" "$linux" || status=$?
  if ((status == 77)) && [[ ${CI:-} != true ]]; then
    echo "test-windows: $name: skipped a part (above)" >&2
  elif ((status != 0)); then
    failed+=("$name")
  fi
done
if ((${#failed[@]})); then
  echo "test-windows: failed: ${failed[*]}" >&2
  exit 1
fi
