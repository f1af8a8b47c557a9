#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Makes the Windows edition's installer (data/windows/installer.nsi) from the
# program's folder: every file in the folder is installed and every one is
# removed again by the uninstaller, so neither list can forget a file.
#   scripts/build-installer.sh PROGRAM_FOLDER ICON VERSION OUTPUT
set -euo pipefail
# The same order of files on every machine; UTF-8 for makensis to read
# non-Latin names.
export LC_ALL=C.UTF-8
program=$(realpath "$1")
icon=$(realpath "$2")
version=$3
output=$(realpath -m "$4")
script=$(realpath "$(dirname "$0")/../data/windows/installer.nsi")

# Relative names, read from the program's folder (makensis runs there).
cd "$program"
lists=$(mktemp -d "${TMPDIR:-/tmp}/vagonetka-installer.XXXXXX")
trap 'rm -rf "$lists"' EXIT

# NSIS reads "$" in its strings as a variable and '"' as their end; no
# file of the program needs either, and Windows allows no '"' at all.
if find . -name '*[$"]*' | grep .; then
  echo "build-installer: the names above hold \$ or \", which the installer cannot name" >&2
  exit 1
fi
# A file or folder of the program's folder in the installed one.
installed() { printf '%s%s' "\$INSTDIR" "${1:+\\${1//\//\\}}"; }

{
  find . -type f -printf '%h\n' | sort -u | while IFS= read -r folder; do
    folder=${folder#.}
    folder=${folder#/}
    printf 'SetOutPath "%s"\n' "$(installed "$folder")"
    find "./$folder" -maxdepth 1 -type f -printf '%f\n' | sort | while IFS= read -r name; do
      printf 'File "%s"\n' "${folder:+$folder/}$name"
    done
  done
} >"$lists/install-files.nsh"
{
  find . -type f -printf '%P\n' | sort | while IFS= read -r file; do
    printf 'Delete "%s"\n' "$(installed "$file")"
  done
  # Deepest first, so each folder is empty when its turn comes.
  find . -mindepth 1 -type d -printf '%P\n' | sort -r | while IFS= read -r folder; do
    printf 'RMDir "%s"\n' "$(installed "$folder")"
  done
} >"$lists/uninstall-files.nsh"
# Each file's KiB, rounded up, as Windows counts the space it takes.
size_kb=$(find . -type f -printf '%s\n' | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')

makensis -V2 -WX -NOCD -INPUTCHARSET UTF8 -DVERSION="$version" -DFILE_LISTS="$lists" \
  -DICON="$icon" -DSIZE_KB="$size_kb" -DOUTPUT="$output" "$script" >&2
echo "$output"
