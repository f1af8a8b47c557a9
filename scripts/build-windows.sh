#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Cross-builds the Windows edition on Debian 12 and packs it:
#   dist/vagonetka-VERSION-win64/       the program's folder, as the zip holds it
#   dist/vagonetka-VERSION-win64.zip    unpack anywhere and run vagonetka.exe
#   dist/vagonetka-VERSION-win64-setup.exe   the same folder as an installer
#                                       (scripts/build-installer.sh)
# Qt for Windows comes from scripts/build-qt-windows.sh (built once, then
# reused from its cache); the program's icon is made from the checked-in
# icon files (data/icons).
#   scripts/build-windows.sh [BUILD_FOLDER]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-windows}
jobs=${LAB_JOBS:-$(nproc)}

if ! bash scripts/install-deps.sh --windows --check >/dev/null; then
  bash scripts/install-deps.sh --windows
fi
qt=$(bash scripts/build-qt-windows.sh)

# The icon at each size, as checked in, as one .ico file.
mkdir -p "$build"
icons=()
for side in 16 32 48 64 128 256; do icons+=("data/icons/hicolor/${side}x$side/apps/ru.lab.vagonetka.png"); done
convert "${icons[@]}" "$build/vagonetka.ico"

# Boost.Math is header-only and the same for every target: the host's
# headers, seen through a folder that holds nothing else.
mkdir -p "$build/host-boost"
ln -sfn /usr/include/boost "$build/host-boost/boost"
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DLAB_MINGW_STATIC_RUNTIME=OFF \
  -DLAB_QT_WINDOWS_PREFIX="$qt" -DCMAKE_PREFIX_PATH=/ \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_TESTING=OFF -DLAB_BUILD_BENCH=OFF -DLAB_WERROR=ON \
  -DLAB_BOOST_INCLUDE_DIR="$(realpath "$build")/host-boost" -DLAB_WINDOWS_ICON="$(realpath "$build")/vagonetka.ico" \
  >/dev/null
cmake --build "$build" -j "$jobs"

version=$(sed -n 's/^project(vagonetka VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=vagonetka-$version-win64
rm -rf "dist/$name" "dist/$name.zip" "dist/$name-setup.exe"
cmake --install "$build" --prefix "dist/$name" --strip >/dev/null
# MinGW's run-time DLLs come with their debugging sections (19 MB of the
# C++ library's 23 MB), which no user's PC needs.
x86_64-w64-mingw32-strip --strip-debug "dist/$name"/*.dll "dist/$name"/plugins/*/*.dll
(cd dist && zip -qrX9 "$name.zip" "$name")
bash scripts/build-installer.sh "dist/$name" "$build/vagonetka.ico" "$version" "dist/$name-setup.exe" >/dev/null
# The zip last: the tests take it from the last line.
echo "dist/$name-setup.exe"
echo "dist/$name.zip"
