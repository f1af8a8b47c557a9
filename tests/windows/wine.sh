# shellcheck shell=bash
# Sourced by the Windows edition's tests: a Wine prefix of the test's own,
# made at wine_start and deleted with its server when the test exits, so no
# run sees what another left behind.
#   wine_start          makes the prefix; $wine runs a program in it
#   wine_path FILE      the Windows name of a Linux file (Z:\...)
wine=/usr/lib/wine/wine64  # Debian's 64-bit loader, not on PATH

wine_start() {
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/wine-test.XXXXXX")
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  trap wine_stop EXIT
  "$wine" wineboot --init >/dev/null 2>&1
}

wine_stop() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

wine_path() {
  local path
  path=$(realpath "$1")
  printf 'Z:%s' "${path//\//\\}"
}
