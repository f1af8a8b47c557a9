#!/usr/bin/env bash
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
