#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The licence notes of the Windows edition's folder: LICENSE.txt is the GPL
# text of the source's LICENSE, the LGPL's text lies beside it for Qt, and
# COPYRIGHT.txt names the program's licence and lists every library and
# face the folder carries in one of its Files: fields, so a file added to
# the folder without its licence fails here.
#   licence_notes_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
program=$1
source_dir=$(realpath "$(dirname "$0")/../..")
fail() {
  echo "FAIL: $*"
  exit 1
}
cmp -s "$source_dir/LICENSE" "$program/LICENSE.txt" || fail "LICENSE.txt is not the source's LICENSE"
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$program/LICENSE.LGPL-3.txt" || fail "no LGPL text beside Qt"
notes=$program/COPYRIGHT.txt
[[ -f $notes ]] || fail "no COPYRIGHT.txt"
grep -q "^License: GPL-3.0-or-later$" "$notes" || fail "COPYRIGHT.txt does not name the program's licence"
! grep -q "LicenseRef-proprietary" "$notes" || fail "COPYRIGHT.txt still names the old terms"
# The Files: fields, continuation lines included, as one list of patterns;
# not the program's own "*", which no library or face is part of.
patterns=$(awk '/^Files:/{f=1; sub(/^Files:/, ""); print; next} f&&/^ /{print; next} {f=0}' "$notes" |
  tr -s ' ' '\n' | sed '/^$/d; /^\*$/d')
# Every library, face and translation but the program's own window library
# (vagonetka-windows.dll), which is the program's, under "*".
unlisted=()
while IFS= read -r file; do
  listed=false
  while IFS= read -r pattern; do
    # shellcheck disable=SC2053 # the field's pattern is a glob
    [[ $file == $pattern ]] && listed=true && break
  done <<<"$patterns"
  $listed || unlisted+=("$file")
done < <(cd "$program" && find . -type f \( -name '*.dll' -o -name '*.ttf' -o -name '*.qm' \) ! -name 'vagonetka*' |
  sed 's|^\./||' | sort)
((${#unlisted[@]} == 0)) || fail "COPYRIGHT.txt lists no licence for: ${unlisted[*]}"
echo "licence notes: $(wc -l <<<"$patterns") patterns cover the folder's libraries and faces"
