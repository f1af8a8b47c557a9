#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The unpacked program answers its command line under Wine byte for byte as
# the Linux build does ("\n" line ends, UTF-8), redirected to a file.
#   version_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
program=$1
linux=$2
source "$(dirname "$0")/wine.sh"
wine_start
out=$WINEPREFIX/out

for arguments in --version --help; do
  "$linux/src/app/vagonetka" "$arguments" >"$out.linux"
  "$wine" "$program/vagonetka.exe" "$arguments" >"$out.windows"
  cmp "$out.linux" "$out.windows" || { echo "FAIL: vagonetka.exe $arguments differs:"; diff "$out.linux" "$out.windows" | head; exit 1; }
done
echo "ok: --version and --help print what the Linux build prints"

# In a console (Wine makes one of a terminal) the text goes out as UTF-16 and
# must read right whatever the console's code page: the same characters as
# on Linux, once the console's own line ends and escapes are taken off.
command -v script >/dev/null || { echo "FAIL: script (util-linux) is missing"; exit 1; }
"$linux/src/app/vagonetka" --help >"$out.linux"
script -qec "$wine $program/vagonetka.exe --help" /dev/null | sed -e 's/\x1b\[[0-9;?]*[a-zA-Z]//g' -e 's/\r//g' >"$out.console"
cmp "$out.linux" "$out.console" || { echo "FAIL: --help in a console differs:"; diff "$out.linux" "$out.console" | head; exit 1; }
echo "ok: --help reads right in a console"
