#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Installs what is missing, builds everything and runs every test.
# LAB_JOBS sets the parallel jobs of builds and tests (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${LAB_JOBS:-$(nproc)}
# CI takes a compiler warning for a failure; a local build only shows it.
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_WERROR="$werror"
cmake --build build -j "$jobs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
# A failing step does not stop the later ones, so one run shows every
# failure; the script fails at the end if any step did.
failed=()

# A test skips only where a tool it needs is missing or the run is not root.
# CI runs as root after the set-up has installed everything, so a skip there
# is a missing install step and fails the run; elsewhere it is listed.
run_ctest() {
  local name=$1 log
  shift
  log=$(mktemp)
  ctest "$@" --output-on-failure -j "$jobs" | tee "$log" || failed+=("$name")
  if grep -q '^The following tests did not run:' "$log"; then
    if [[ ${CI:-} == true ]]; then
      failed+=("$name (skipped in CI)")
    else
      echo "test.sh: $name: some tests were skipped (listed above)" >&2
    fi
  fi
  rm -f "$log"
}

run_ctest tests --test-dir build
# Formatting, shell scripts and clang-tidy's checks (scripts/lint.sh).
LAB_JOBS=$jobs bash scripts/lint.sh build || failed+=("lint")
# The Qt-free core cross-built for Windows with MinGW-w64 and its tests
# run under Wine (scripts/test-windows-core.sh installs what it needs).
LAB_JOBS=$jobs bash scripts/test-windows-core.sh || failed+=("Windows core tests")
# The Windows edition: Qt for MinGW (built once into a cache outside the
# clone), the program, its zip and installer, and their tests under Wine
# against this Linux build (scripts/test-windows.sh).
LAB_JOBS=$jobs bash scripts/test-windows.sh build || failed+=("Windows edition tests")

# Everything once more under AddressSanitizer and UndefinedBehaviorSanitizer:
# the core, the windows, the program and the help viewer, and every test
# (core, window and system), then a short fuzz run of each fuzz target (the
# number text reader, the table file reader, the reader of pasted blocks). The
# sanitizers' settings and leak suppressions come with the build
# (tests/sanitizers/). LAB_SKIP_SANITIZE=1 leaves both out for a quick local run.
if [[ ${LAB_SKIP_SANITIZE:-0} != 1 ]]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLAB_SANITIZE=ON -DLAB_BUILD_GUI=ON -DLAB_BUILD_BENCH=OFF -DLAB_WERROR="$werror"
  cmake --build build-sanitize -j "$jobs"
  # The package test builds its own release binaries, which the first run
  # has checked already.
  run_ctest "sanitized tests" --test-dir build-sanitize -E '^package$'
  bash scripts/fuzz.sh 20 || failed+=("fuzzing")
fi
if ((${#failed[@]})); then
  echo "test.sh: failed: ${failed[*]}" >&2
  exit 1
fi
