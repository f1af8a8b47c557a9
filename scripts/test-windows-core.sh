#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Cross-builds the core and its tests for 64-bit Windows with MinGW-w64 and
# runs them under Wine, in a Wine prefix of this run's own that is deleted
# afterwards. Exit status non-zero on any failed test.
#   scripts/test-windows-core.sh [BUILD_FOLDER]   (default build-windows-core)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-windows-core}
jobs=${LAB_JOBS:-8}

if ! bash scripts/install-deps.sh --windows --check >/dev/null; then
  bash scripts/install-deps.sh --windows
fi

# Boost.Math is header-only and the same for every target: the host's
# headers, seen through a folder that holds nothing else.
mkdir -p "$build/host-boost"
ln -sfn /usr/include/boost "$build/host-boost/boost"

cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DLAB_BUILD_GUI=OFF -DLAB_BUILD_BENCH=OFF -DLAB_WERROR=ON \
  -DLAB_GTEST_SOURCE=/usr/src/googletest -DLAB_BOOST_INCLUDE_DIR="$(realpath "$build")/host-boost" >/dev/null
cmake --build "$build" -j "$jobs" --target core_tests number_identity

prefix=$(mktemp -d "${TMPDIR:-/tmp}/wine-core-tests.XXXXXX")
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Debian's 64-bit loader is not on PATH. The tests reuse the server that
# made the prefix (waiting for it to end would cost seconds).
wine64=/usr/lib/wine/wine64
"$wine64" wineboot --init >/dev/null 2>&1

"$wine64" "$build/tests/core/core_tests.exe" --gtest_brief=1 "${@:2}"

# The core's digits: the Windows build's results for the same texts are the
# Linux build's, byte for byte (tests/core/identity). The Linux build is the
# one scripts/test.sh makes (build/, or LAB_LINUX_BUILD); without it, a
# core-only one of this script's own. Both run in the lab's Russian locale,
# which the windows give the C library.
linux_build=${LAB_LINUX_BUILD:-build}
if [[ ! -f $linux_build/CMakeCache.txt ]]; then
  linux_build="build-linux-core"
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_BUILD_GUI=OFF \
    -DLAB_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$linux_build" -j "$jobs" --target number_identity >/dev/null
texts=tests/core/data/number-texts.txt
"$linux_build/tests/core/number_identity" "$texts" "$build/number-identity-linux.txt" ru_RU.UTF-8 >/dev/null
"$wine64" "$build/tests/core/number_identity.exe" "$texts" "$build/number-identity-windows.txt" \
  Russian_Russia.1251 >/dev/null
bash tests/core/identity/compare-digits.sh "$build/number-identity-linux.txt" "$build/number-identity-windows.txt"
