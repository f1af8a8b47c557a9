#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Gives every source file of the project its licence and copyright lines, in
# the comment style of its kind, at the top (below a #! line):
#   // SPDX-License-Identifier: GPL-3.0-or-later
#   // SPDX-FileCopyrightText: 2026 Тавремин
# Sources are the C++ files, the CMake files, the shell and Python scripts
# (and any file whose first line runs bash), the Windows resource template
# and the installer script. The data files (desktop entry, metainfo, help
# file, manual page, copyright file, icons), the test and fuzz inputs, the
# tools' settings and the documents get none: they are read by programs
# that take them byte for byte or carry their terms in their own fields.
# Nor do the Qt build for Windows and its toolchain files: the cached Qt is
# keyed by the toolchain's bytes, and a changed file would build Qt again.
# Running it again changes nothing.
#   spdx-headers.sh           adds the lines where they are missing
#   spdx-headers.sh --check   lists the files without them, status 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"
holder="SPDX-FileCopyrightText: 2026 Тавремин"

check=false
case ${1:-} in
  --check) check=true ;;
  "") ;;
  *) echo "spdx-headers: unknown option $1 (known: --check)" >&2; exit 2 ;;
esac

# The comment that starts a line in FILE, or nothing for a file that is not
# a source or keeps its bytes.
comment_of() {
  case $1 in
    cmake/toolchains/* | scripts/build-qt-windows.sh) ;;
    *.cpp | *.h | *.rc.in) echo "//" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.cmake.in | *.sh | *.py) echo "#" ;;
    *.nsi) echo ";" ;;
    *)
      local line
      line=$(head -c 128 "$1" | tr -d '\0' | head -n 1)
      [[ $line =~ ^#!.*[/\ ]bash($|[[:space:]]) ]] && echo "#"
      ;;
  esac
  return 0
}

# Whether FILE's first lines (past a #! line) name the licence and the holder.
has_lines() {
  local top
  top=$(head -n 4 "$1")
  [[ $top == *"$licence"* && $top == *"$holder"* ]]
}

missing=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue
  comment=$(comment_of "$file")
  [[ -n $comment ]] || continue
  has_lines "$file" && continue
  if $check; then
    missing+=("$file")
    continue
  fi
  mode=$(stat -c %a "$file")
  {
    if [[ $(head -c 2 "$file") == "#!" ]]; then
      head -n 1 "$file"
      printf '%s %s\n%s %s\n\n' "$comment" "$licence" "$comment" "$holder"
      tail -n +2 "$file"
    else
      printf '%s %s\n%s %s\n\n' "$comment" "$licence" "$comment" "$holder"
      cat "$file"
    fi
  } >"$file.spdx"
  mv "$file.spdx" "$file"
  chmod "$mode" "$file"
done < <(git ls-files -z)

if $check && ((${#missing[@]})); then
  for file in "${missing[@]}"; do echo "$file:1:1: no '$licence' and '$holder' in its first lines"; done
  exit 1
fi
exit 0
