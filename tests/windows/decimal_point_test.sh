#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The user's decimal point read without Qt is what Qt gives under Wine: for
# several regional settings and for the user's own separator in the
# registry, however odd (empty, long, beyond the first plane). A probe built
# here against the program's Qt prints both (DecimalPointProbe.cpp).
#   decimal_point_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
program=$(realpath "$1")
source "$(dirname "$0")/wine.sh"
qt=$(bash "$root/scripts/build-qt-windows.sh")
fail() {
  echo "FAIL: $*"
  exit 1
}
LANG=ru_RU.UTF-8 wine_start
# Beside the program's own copies of Qt Core and the C++ runtime.
probe_folder=$WINEPREFIX/probe
cp -r "$program" "$probe_folder"
# -Wno-attributes: Qt's headers declare a few friends without dllimport.
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wno-attributes -I"$qt/include" -I"$qt/include/QtCore" \
  -I"$root/src" "$root/tests/windows/DecimalPointProbe.cpp" \
  "$root/src/platform/application/windows/SystemDecimalPoint.cpp" -L"$qt/lib" -lQt6Core -o "$probe_folder/probe.exe"

count=0
probe() {
  local says
  says=$(LANG=$1 "$wine" "$probe_folder/probe.exe" | tr -d '\r')
  [[ $says == *"|"* && ${says%%|*} == "${says#*|}" ]] || fail "$2: Qt and the program differ (Qt|program): $says"
  count=$((count + 1))
}
# Wine takes the regional settings from LANG anew when it changes.
for locale in ru_RU.UTF-8 en_US.UTF-8 de_CH.UTF-8 ar_EG.UTF-8 C; do probe "$locale" "under $locale"; done
# The user's own separator, set in the locale it was set in.
for separator in '#' '٫' ',,' '' 'abcdefghijklmnopqrstuvwxyz' '𝟘'; do
  LANG=ru_RU.UTF-8 "$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d "$separator" /f >/dev/null 2>&1
  probe ru_RU.UTF-8 "with the user's separator '$separator'"
done
echo "ok: $count settings give Qt's decimal point"
