#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, with
# MinGW-w64 and Debian's Qt host tools, into a cache folder outside the clone.
# Debian ships no Qt for MinGW; the source of the host's Qt version is the
# one whose host tools (moc, rcc, uic) match it.
#
# Only what the program uses is built: Core, Gui, Widgets, PrintSupport, the
# Windows platform plugin and the Windows styles. The folder's name carries
# Qt's version and a hash of the options, the toolchain file and the
# compiler, so a build is reused while none of them changes.
#   scripts/build-qt-windows.sh          prints the installed Qt's folder
#   LAB_QT_WINDOWS_CACHE=DIR             where the builds are kept
#                                        (default ~/.cache/vagonetka)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

jobs=${LAB_JOBS:-$(nproc)}
cache=${LAB_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vagonetka}
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake

if ! bash scripts/install-deps.sh --windows --check >/dev/null; then
  bash scripts/install-deps.sh --windows >&2
fi

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # The tablet header is not in Debian's source; OpenGL stays on because
  # the Windows platform plugin does not compile without it.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_opengl_desktop=ON -DFEATURE_vulkan=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_imageformat_jpeg=OFF
)
key=$( (
  printf '%s\n' "$version" "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version | head -1
) | sha256sum | cut -c1-12)
prefix=$cache/qt-$version-mingw64-$key

if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qt-windows.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The source through an apt configuration of this run's own, so the
# machine's sources stay untouched (they may list no deb-src at all).
apt=$work/apt
mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
cat >"$apt/sources/debian-src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
aptopts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
apt-get "${aptopts[@]}" update -qq >&2
(cd "$work" && apt-get "${aptopts[@]}" source --download-only -qq "qt6-base=$version" >&2)
tar -xf "$work"/qt6-base_*.orig.tar.xz -C "$work"
src=$(find "$work" -maxdepth 1 -type d -name 'qtbase-*' | head -1)

echo "build-qt-windows: building Qt $version for Windows into $prefix" >&2
started=$SECONDS
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLAB_MINGW_STATIC_RUNTIME=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -B2 -A20 'FAILED' "$work/build.log" | head -60 >&2; exit 1; }
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "build-qt-windows: built in $((SECONDS - started)) s with $jobs jobs" >&2
echo "$prefix"
