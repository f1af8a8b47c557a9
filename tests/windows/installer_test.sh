#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The installer, run silently under Wine as a lab administrator's script
# would, installs exactly the zip's folder, a Start menu entry with the
# program's icon and the program's entry in the list of installed programs;
# its uninstaller, run silently too, takes every one of them away again and
# nothing else. Once into the default folder, once into a chosen one and
# once into a folder that holds a file of somebody else's.
#   installer_test.sh PROGRAM_FOLDER LINUX_BUILD
#   LAB_WINDOWS_SETUP=FILE   the installer; by default the one scripts/build-windows.sh
#                            writes beside the zip, dist/NAME-setup.exe for a
#                            PROGRAM_FOLDER named NAME
set -euo pipefail
program=$(realpath "$1")
linux=$2
setup=$(realpath "${LAB_WINDOWS_SETUP:-$(dirname "$0")/../../dist/$(basename "$program")-setup.exe}")
[[ -f $setup ]] || { echo "FAIL: no installer $setup (scripts/build-windows.sh makes it)"; exit 1; }
# Wine reads Cyrillic folder names on its command line in the locale's encoding.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/wine.sh"
wine_start
# Wine would copy the Start menu entry to this machine's own menus.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.lab.vagonetka'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Вагонетка.lnk"
version_line=$("$linux/src/app/vagonetka" --version)
version=${version_line##* }
uninstall_deadline=30 # 0.7 s here; a loaded machine still takes only a few

# C:\... as the Linux file it is in the prefix.
unix_path() {
  local name=${1#C:\\}
  printf '%s/drive_c/%s' "$WINEPREFIX" "${name//\\//}"
}
# The files under a folder, one relative name a line, sorted; none if no folder.
files_in() { [[ ! -d $1 ]] || (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
# The key as a .reg file says it (UTF-8, no header); 1 if there is no key.
key_text() {
  "$wine" reg export "$key" 'C:\key.reg' /reg:64 /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/key.reg" | tr -d '\r' | tail -n +4
}
# What the key must hold for a folder (EstimatedSize apart).
expected_key() {
  local folder=${1//\\/\\\\}
  cat <<EOF
"DisplayIcon"="$folder\\\\vagonetka.exe,0"
"DisplayName"="Вагонетка"
"DisplayVersion"="$version"
"InstallLocation"="$folder"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="Тавремин"
"QuietUninstallString"="\\"$folder\\\\uninstall.exe\\" /S"
"UninstallString"="\\"$folder\\\\uninstall.exe\\""
EOF
}
# Which of the uninstaller's leftovers remain, one a line; nothing when clean.
# The installer's folder holds only what was in it before it came.
leftovers() {
  local folder=$1 before=$2
  if [[ -n $before ]]; then
    [[ $(files_in "$folder") == "$before" ]] || echo "in $folder: $(files_in "$folder" | tr '\n' ' ')(before: $before)"
  elif [[ -e $folder ]]; then
    echo "the folder $folder: $(files_in "$folder" | tr '\n' ' ')"
  fi
  [[ ! -e $shortcut ]] || echo "the Start menu entry"
  "$wine" reg query "$key" /reg:64 >/dev/null 2>&1 && echo "the key $key"
  return 0
}

# Whether the uninstaller's copy of itself still runs in this prefix: it
# is started with _?=FOLDER, which tells it the folder it removes.
uninstaller_runs() {
  local pid
  for pid in $(pgrep -f '_\?='); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -Fx "WINEPREFIX=$WINEPREFIX" >/dev/null && return 0
  done
  return 1
}

# Seconds since a moment taken from $EPOCHREALTIME, to a tenth.
seconds_since() { awk -v start="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.1f", now - start }'; }

failed=0
fail() {
  echo "FAIL: $case: $*"
  failed=1
}

# Installs into FOLDER (/D=CHOSEN unless blank) and checks what is there.
install_and_check() {
  local folder=$1 chosen=$2 foreign=$3 start arguments expected_files text size bytes files answer
  local installed
  installed=$(unix_path "$folder")
  start=$EPOCHREALTIME
  # /D= takes the rest of the command line as it stands, quotes and all:
  # a folder with blanks goes in as words, which Wine joins unquoted.
  arguments=(/S)
  [[ -z $chosen ]] || read -ra arguments <<<"/S /D=$chosen"
  "$wine" "$setup" "${arguments[@]}" || { fail "the installer ended with status $?"; return; }
  install_seconds=$(seconds_since "$start")

  expected_files=$( { files_in "$program"; echo uninstall.exe; [[ -z $foreign ]] || echo "$foreign"; } | LC_ALL=C sort)
  if [[ $(files_in "$installed") != "$expected_files" ]]; then
    fail "the installed files differ from the zip's:"
    diff <(echo "$expected_files") <(files_in "$installed") | head
  else
    while IFS= read -r file; do
      cmp -s "$program/$file" "$installed/$file" || fail "$file differs from the zip's"
    done < <(files_in "$program")
  fi

  if [[ ! -f $shortcut ]]; then
    fail "no Start menu entry $shortcut"
  else
    # Its icon's location, in UTF-16: the installed program.
    python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
      "$shortcut" "$folder\\vagonetka.exe" || fail "the Start menu entry's icon is not $folder\\vagonetka.exe"
  fi

  if ! text=$(key_text); then
    fail "no key $key"
  else
    diff <(expected_key "$folder") <(grep -v '^"EstimatedSize"=' <<<"$text" | grep .) >&2 ||
      fail "the key $key holds other values (above)"
    # EstimatedSize is in KiB: the program's folder, within a KiB a file.
    size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$text")
    size=$((16#${size:-0}))
    bytes=$(find "$program" -type f -printf '%s\n' | paste -sd+ | bc)
    files=$(files_in "$program" | wc -l)
    ((bytes <= size * 1024 && size * 1024 < bytes + 1024 * files)) ||
      fail "EstimatedSize is $size KiB for $bytes bytes"
  fi

  answer=$("$wine" "$folder\\vagonetka.exe" --version) || fail "the installed program ended with status $?"
  [[ $answer == "$version_line" ]] || fail "the installed program says '$answer', not '$version_line'"
}

# Uninstalls from FOLDER, which held BEFORE (file names) before the install.
uninstall_and_check() {
  local folder=$1 before=$2 start deadline installed
  installed=$(unix_path "$folder")
  # The uninstaller copies itself to the temporary folder, starts the copy
  # and returns at once: wait till all is gone, or the copy has ended and
  # left something behind, or the deadline.
  start=$EPOCHREALTIME
  "$wine" "$folder\\uninstall.exe" /S || fail "the uninstaller ended with status $?"
  deadline=$((SECONDS + uninstall_deadline))
  until [[ -z $(leftovers "$installed" "$before") ]]; do
    if ! uninstaller_runs || ((SECONDS >= deadline)); then
      [[ -z $(leftovers "$installed" "$before") ]] && break
      fail "the uninstaller left these behind:"
      leftovers "$installed" "$before"
      break
    fi
    sleep 0.1
  done
  uninstall_seconds=$(seconds_since "$start")
}

# case | the folder it goes to | /D= (blank: none) | a file of somebody else's already there
cases=(
  "default folder|C:\\Program Files\\Vagonetka||"
  "chosen folder, Cyrillic and blanks|C:\\Учебная лаборатория\\Вагонетка 1.0|C:\\Учебная лаборатория\\Вагонетка 1.0|"
  "a folder with another file in it|C:\\Lab|C:\\Lab|notes.txt"
)
for row in "${cases[@]}"; do
  IFS='|' read -r case folder chosen foreign <<<"$row"
  installed=$(unix_path "$folder")
  if [[ -n $foreign ]]; then
    mkdir -p "$installed"
    echo "not the program's" >"$installed/$foreign"
  fi
  before=$(files_in "$installed")
  install_and_check "$folder" "$chosen" "$foreign"
  uninstall_and_check "$folder" "$before"
  [[ -z $foreign || -f $installed/$foreign ]] || fail "the uninstaller removed $foreign, which it did not install"
  rm -rf "$installed"
  echo "$case: installed in $install_seconds s, uninstalled in $uninstall_seconds s"
done

# Installing again into another folder takes the first install away; once
# more without /D= goes to the folder of the last install.
case="installed again elsewhere, then over it"
install_and_check 'C:\First' 'C:\First' ""
install_and_check 'C:\Second' 'C:\Second' ""
[[ ! -e $(unix_path 'C:\First') ]] || fail "the first install stays: $(files_in "$(unix_path 'C:\First')" | tr '\n' ' ')"
install_and_check 'C:\Second' "" ""
uninstall_and_check 'C:\Second' ""
echo "$case: installed in $install_seconds s, uninstalled in $uninstall_seconds s"

((failed == 0)) || exit 1
echo "ok: the installer installs the zip's files, a Start menu entry and the key, and takes an earlier install away; the uninstaller removes them"
