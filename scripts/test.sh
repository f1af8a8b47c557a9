#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer
# (core only, no windows), then a short fuzz run of each fuzz target.
# LAB_SKIP_SANITIZE=1 leaves both out for a quick local run.
if [[ ${LAB_SKIP_SANITIZE:-0} != 1 ]]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLAB_SANITIZE=ON -DLAB_BUILD_GUI=OFF -DLAB_BUILD_BENCH=OFF
  cmake --build build-sanitize
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -L core
  bash scripts/fuzz.sh 20
fi
