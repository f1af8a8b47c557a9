#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The report command under Wine prints what the Linux build prints, byte for
# byte (status, standard output, standard error), on saved tables good and
# bad; its PDF is one page with the Linux PDF's text; with no --separator it
# takes the decimal separator from the user's locale as the Linux build does.
#   report_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
program=$(realpath "$1")/vagonetka.exe
linux=$(realpath "$2")/src/app/vagonetka
source "$(dirname "$0")/wine.sh"
for tool in pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  }
done
fail() {
  echo "FAIL: $*"
  exit 1
}
wine_start
tables=$WINEPREFIX/tables
mkdir "$tables"
# The report's "Данные:" line names the table as given, and the Windows
# program sees a Linux path as Z:\...: run both from inside the tables'
# folder with bare file names, so the line reads the same.
cd "$tables"

# table NAME SEPARATOR H1 … H10: a table as the program saves it: the
# header, then each trial's label, h, L1 = L2 = 0,5 and x_i, the mean in
# trial 6's row. Ten numbers for h are saved after "Рассчитать" (L1 + L2 = 1,
# so x_i is h, to seven decimals); any other table before it, x_i empty. An h
# written "-" leaves the trial out (a file of fewer trials).
table() {
  local name=$1 separator=$2 trial=0 h
  shift 2
  local -a x=() mean=()
  if (($# == 10)) && [[ $(printf '%s\n' "$@" | grep -cE "^[0-9]+[$separator][0-9]+$") == 10 ]]; then
    mapfile -t x < <(printf '%s\n' "$@" | tr , . | awk '{ printf "%.7f\n", $1; sum += $1 } END { printf "%.7f\n", sum / NR }' |
      tr . "$separator")
    mean=([6]=${x[10]})
  fi
  {
    printf '\xEF\xBB\xBF%s;"      h";"      L1";"       L2";;\r\n' "Количество опытов"
    for h in "$@"; do
      trial=$((trial + 1))
      [[ $h == - ]] || printf '"            %d";%s;0%s5;0%s5;%s;%s\r\n' "$trial" "$h" "$separator" "$separator" \
        "${x[trial - 1]:-}" "${mean[trial]:-}"
    done
  } >"$name"
}
table comma.csv , 0,05 0,052 0,048 0,051 0,049 0,05 0,05 0,053 0,047 0,05
table point.csv . 0.05 0.052 0.048 0.051 0.049 0.05 0.05 0.053 0.047 0.05
table outlier.csv , 0,05 0,051 0,049 0,05 0,05 0,09 0,05 0,051 0,049 0,05
table same.csv , 0,05 0,05 0,05 0,05 0,05 0,05 0,05 0,05 0,05 0,05
table word.csv , 0,05 0,052 0,048 пять 0,049 0,05 0,05 0,053 0,047 0,05
table empty.csv , 0,05 0,052 0,048 0,051 0,049 '' 0,05 0,053 0,047 0,05
table fewer.csv , 0,05 0,052 0,048 0,051 0,049 0,05 0,05 - - -
table latin1.csv , 0,05 0,052 $'0,048\xE9' 0,051 0,049 0,05 0,05 0,053 0,047 0,05

# name | arguments. A report that is written (status 0) is also made as a PDF.
cases=$(
  cat <<'EOF'
comma separator|--report comma.csv --t 2,3 --separator ,
point separator|--report point.csv --t 2.3 --separator .
trial 6 an outlier|--report outlier.csv --t 2,262 --separator ,
no spread|--report same.csv --t 2,3 --separator ,
wrong Student coefficient|--report comma.csv --t 5 --separator ,
negative Student coefficient|--report comma.csv --t -2,3 --separator ,
a word for h|--report word.csv --t 2,3 --separator ,
an empty h|--report empty.csv --t 2,3 --separator ,
seven trials|--report fewer.csv --t 2,3 --separator ,
not UTF-8|--report latin1.csv --t 2,3 --separator ,
points read with the comma|--report point.csv --t 2,3 --separator ,
t with the other separator|--report comma.csv --t 2.3 --separator ,
missing file|--report missing.csv --t 2,3 --separator ,
no Student coefficient|--report comma.csv
unknown argument|--report comma.csv --t 2,3 --bogus
bad separator|--report comma.csv --t 2,3 --separator ;
EOF
)

# The Linux build as command_line.sh runs it, with no display; both in the
# user's locale $locale (Wine takes Windows' regional settings from LANG).
locale=C.UTF-8
on_linux() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LC_NUMERIC LC_ALL="$locale" "$linux" "$@"
}
on_windows() { env -u LC_ALL -u LC_NUMERIC LANG="$locale" "$wine" "$program" "$@"; }
# run SYSTEM ARGUMENT…: SYSTEM.out, .err and .status of one run in the
# prefix's folder; SYSTEM in an argument is replaced by the system's name.
run() {
  local system=$1 status=0
  shift
  "on_$system" "${@//SYSTEM/$system}" </dev/null >"$WINEPREFIX/$system.out" 2>"$WINEPREFIX/$system.err" || status=$?
  echo "$status" >"$WINEPREFIX/$system.status"
}
# both ARGUMENT…: the same run on each system, on one day (the report is
# dated), so once more if the day changed in between.
both() {
  local day
  for _ in 1 2; do
    day=$(date +%F)
    run linux "$@"
    run windows "$@"
    [[ $(date +%F) != "$day" ]] || return 0
  done
}
# differs: says where the two runs differ, if they do (Linux first).
differs() {
  local part
  for part in status:status out:"standard output" err:"standard error"; do
    cmp -s "$WINEPREFIX/linux.${part%%:*}" "$WINEPREFIX/windows.${part%%:*}" || {
      echo "${part#*:}:"
      diff "$WINEPREFIX/linux.${part%%:*}" "$WINEPREFIX/windows.${part%%:*}" | head -8
      return 0
    }
  done
  return 1
}

count=0
while IFS='|' read -r name arguments; do
  read -r -a words <<<"$arguments"
  both "${words[@]}"
  if [[ $name == "missing file" ]]; then
    # The reason is the system's own text: Windows' Russian one is not the
    # C library's, so only what the program says around it must agree.
    reason='s/(«missing\.csv»: ).*\./\1REASON./'
    grep -q '«missing\.csv»: [^ ]' "$WINEPREFIX/windows.err" || fail "$name: no reason: $(<"$WINEPREFIX/windows.err")"
    sed -Ei "$reason" "$WINEPREFIX/linux.err" "$WINEPREFIX/windows.err"
  fi
  if report=$(differs); then fail "$name: vagonetka.exe $arguments differs from Linux in its $report"; fi
  count=$((count + 1))
  [[ $(<"$WINEPREFIX/linux.status") == 0 ]] || continue

  both "${words[@]}" --pdf SYSTEM.pdf
  if report=$(differs); then fail "$name: vagonetka.exe $arguments --pdf differs from Linux in its $report"; fi
  pages=$(pdfinfo windows.pdf | sed -n 's/^Pages: *//p')
  [[ $pages == 1 ]] || fail "$name: the Windows PDF has ${pages:-no} pages, not 1"
  pdftotext windows.pdf windows.txt
  pdftotext linux.pdf linux.txt
  # Word by word: the two systems' faces place the signature lines a little
  # apart, which pdftotext reads as one line or as two.
  tr -s '[:space:]' '\n' <linux.txt >linux.words
  tr -s '[:space:]' '\n' <windows.txt >windows.words
  cmp -s linux.words windows.words ||
    fail "$name: the Windows PDF's text differs: $(diff linux.words windows.words | head -8)"
done <<<"$cases"

# Without --separator each takes the user's: the comma of a Russian locale
# (on Windows from GetLocaleInfoEx), the point of an English one, so the
# t written with a comma is a number only under the first.
#   locale | what the Windows program says (standard output, then error)
while IFS='|' read -r locale says; do
  both --report comma.csv --t 2,3
  if report=$(differs); then fail "under $locale without --separator vagonetka.exe differs from Linux in its $report"; fi
  count=$((count + 1))
  [[ $(cat "$WINEPREFIX/windows.out" "$WINEPREFIX/windows.err") == *"$says"* ]] ||
    fail "under $locale vagonetka.exe did not say «$says»: $(cat "$WINEPREFIX/windows.out" "$WINEPREFIX/windows.err")"
done <<'EOF'
ru_RU.UTF-8|x = 0,0500 ± 0,0013
en_US.UTF-8|'2,3' is not a valid floating point value.
EOF
echo "ok: $count report runs print what the Linux build prints; the PDFs have one page and its text"
