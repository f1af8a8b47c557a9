# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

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

# An X session (tests/system/x_session.sh, which the caller sources) with a
# Wine prefix made on its display in Russian, as a Russian Windows is
# installed: Wine's desktop process, started then, serves the program's
# windows, and the regional settings are Russian from the start.
# wine_session_end, run when the script exits, ends the program
# ($program_pid), Wine and X and removes the caller's $work.
start_wine_session() {
  trap wine_session_end EXIT
  start_x_session 1280x1024 || return 1
  LANG=ru_RU.UTF-8 wine_start
  trap wine_session_end EXIT
}

wine_session_end() {
  [[ -z ${program_pid:-} ]] || kill "$program_pid" 2>/dev/null || true
  [[ -z ${WINEPREFIX:-} ]] || wine_stop
  stop_x_session
  rm -rf "${work:?}"
}
