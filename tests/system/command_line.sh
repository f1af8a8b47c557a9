#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The command line, run with no display at all (no X, no Wayland, no Qt
# platform chosen, no runtime folder): what each kind of argument list prints
# and its exit status (0 done, 1 the report failed, 2 a usage error); an
# output that cannot be written; a PDF that would replace its own table; a
# PDF on a machine without fonts; nothing left behind.
#   command_line.sh PATH_TO_vagonetka VERSION
set -euo pipefail
program=$1
version=$2
fail() {
  echo "FAIL: $*"
  exit 1
}
for tool in pdftotext cmp; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
# One more VAR=value for the runs, after the others, so it can replace them.
setting=LC_ALL=C.UTF-8
bare() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR -u LANG -u LC_NUMERIC \
    LC_ALL=C.UTF-8 TMPDIR="$work/tmp" "$setting" "$program" "$@"
}
# run ARGUMENT...: the status, standard output and error of one run.
run() {
  set +e
  bare "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
  out=$(<"$work/out")
  err=$(<"$work/err")
}

# A table as the program saves it after "Рассчитать": h, L1 and L2 of ten
# trials, each x_i (L1 + L2 = 1, so x_i is h, to seven decimals) and the
# mean in trial 6's row.
table() {
  local separator=$1 h x mean trial=0
  printf '\xEF\xBB\xBF%s;"      h";"      L1";"       L2";;\r\n' "Количество опытов"
  for h in 05 052 048 051 049 05 05 053 047 05; do
    trial=$((trial + 1))
    x=${h:1}00000
    mean=
    ((trial == 6)) && mean=0${separator}0500000
    printf '"            %s";0%s%s;0%s5;0%s5;0%s0%s;%s\r\n' "$trial" "$separator" "$h" "$separator" "$separator" \
      "$separator" "${x:0:6}" "$mean"
  done
}
good=$work/good.csv
point=$work/point.csv
named=$work/named.csv
table , >"$good"
table . >"$point"
# The same table saved with the t, the name and the group typed in the windows.
{
  table ,
  printf '\r\nКоэффициент Стьюдента;2,3\r\nСтудент;Иванова А. П.\r\nГруппа;ФИ-21\r\n'
} >"$named"
comma_result="Результат измерения: x = 0,0500 ± 0,0013 (P = 0,95; n = 10)"

# status | standard error's first line (a pattern; "-": nothing) | standard output (a pattern) | arguments
# GOOD, POINT, NAMED and MISSING stand for the tables' paths.
cases=$(
  cat <<EOF
0|-|vagonetka $version|--version
0|-|Usage: vagonetka *--report FILE.csv*--pdf*--separator*-platform NAME*Exit status*|--help
0|-|*$comma_result*|--report GOOD --t 2,3 --separator ,
0|-|*$comma_result*|--report=GOOD --t=2,3 --separator=,
0|-|*$comma_result*|--t 2,3 --separator , --report GOOD
0|-|*x = 0.0500 ± 0.0013*|--report POINT --t 2.3 --separator .
0|-|*t = -2,3*|--report GOOD --t -2,3 --separator ,
1|'2.3' is not a valid floating point value.||--report GOOD --t 2.3 --separator ,
1|'' is not a valid floating point value.||--report GOOD --t= --separator ,
1|Не удалось открыть файл «MISSING»: *||--report MISSING --t 2,3
2|неизвестный аргумент «--bogus»||--bogus
2|неизвестный аргумент «-x»||-x
2|неизвестный аргумент «--colour=red»||--report GOOD --t 2,3 --colour=red
2|лишний аргумент «POINT»||GOOD POINT
2|лишний аргумент «-»||-
2|лишний аргумент «GOOD»||-- --report GOOD
2|после «--t» нет значения||--t --report
2|после «--t» нет значения||--report GOOD --t
2|после «--separator» нет значения||--separator --report --t 2,3
2|после «--pdf» нет значения||--report GOOD --t 2,3 --pdf --help
2|после «--report» нет значения||--report --t 2,3
2|«--t» задан дважды||--report GOOD --t 2,3 --t=2,3
1|В файле «GOOD» нет коэффициента Стьюдента: задайте его параметром «--t».||--report GOOD
0|-|Отчёт*Студент: Иванова А. П.?Группа: ФИ-21?Данные: NAMED*t = 2,3?*$comma_result*|--report NAMED --separator ,
0|-|*t = 2,6?*|--report NAMED --t 2,6 --separator ,
2|«--t» задаётся только вместе с «--report»||--t 2,3
2|«--pdf» задаётся только вместе с «--report»||--pdf out.pdf
2|«--help» не сочетается с «--report»||--report GOOD --t 2,3 --help
2|«--help» не сочетается с «--version»||--version --help
2|«--version» не сочетается с «-platform»||-platform offscreen --version
2|«--help» не принимает значения||--help=yes
2|«-platform» относится к окнам и не сочетается с «--report»||--report GOOD --t 2,3 -platform offscreen
2|после «-platform» нет значения||-platform
2|разделитель «1» должен быть «,» или «.»||--report GOOD --t 2,3 --separator 1
2|разделитель «-» должен быть «,» или «.»||--report GOOD --t 2,3 --separator -
2|разделитель «e» должен быть «,» или «.»||--report GOOD --t 2,3 --separator e
2|разделитель «;» должен быть «,» или «.»||--report GOOD --t 2,3 --separator=;
2|разделитель «,,» должен быть «,» или «.»||--report GOOD --t 2,3 --separator ,,
EOF
)
while IFS='|' read -r want_status want_err want_out arguments; do
  arguments=${arguments//GOOD/$good}
  arguments=${arguments//POINT/$point}
  arguments=${arguments//NAMED/$named}
  arguments=${arguments//MISSING/$work/missing.csv}
  want_err=${want_err//GOOD/$good}
  want_err=${want_err//POINT/$point}
  want_err=${want_err//MISSING/$work/missing.csv}
  want_out=${want_out//NAMED/$named}
  read -r -a words <<<"$arguments"
  run "${words[@]}"
  case_name="vagonetka $arguments"
  [[ $status == "$want_status" ]] || fail "$case_name: status $status, not $want_status; stderr: $err"
  if [[ $want_err == - ]]; then
    [[ -z $err ]] || fail "$case_name: standard error is not empty: $err"
  else
    # shellcheck disable=SC2053 # the expected line is a pattern
    [[ ${err%%$'\n'*} == $want_err ]] || fail "$case_name: standard error: $err"
  fi
  # shellcheck disable=SC2053
  [[ $out == $want_out ]] || fail "$case_name: standard output: $out"
  # A usage error says how the program is called; nothing else does.
  if [[ $status == 2 ]]; then
    [[ $err == *"Использование: vagonetka"*"--report ФАЙЛ.csv"* ]] || fail "$case_name: no usage text: $err"
  else
    [[ $err != *"Использование:"* ]] || fail "$case_name: a usage text for no usage error: $err"
  fi
done <<<"$cases"
[[ ! -e $work/--help && ! -e ./--help ]] || fail "a PDF was written under the name --help"

# What needs text alone loads no library but the C and C++ runtimes (and a
# sanitizer's), no Qt at all nor anything Qt brings (ICU, glib, pcre2, zstd,
# double-conversion), as the dynamic loader names each library it starts; a
# PDF and the windows load the window system's (a platform that does not
# exist ends the windows' start at once).
window_library='/lib(Qt6(Gui|Widgets|PrintSupport|XcbQpa)|xcb|X11|xkbcommon|fontconfig|freetype|harfbuzz|png16|GL|EGL|OpenGL)[^/]*$'
runtime_library='/(ld-linux[^/]*|lib(c|m|stdc\+\+|gcc_s|asan|ubsan|lsan)\.so[.0-9]*)$'
mkdir "$work/trace"
# loads window libraries (yes|no) | status | arguments
cases=$(
  cat <<EOF
no|0|--version
no|0|--help
no|2|--bogus
no|2|--t --report
no|2|--help=yes
no|2|GOOD POINT
no|0|--report GOOD --t 2,3 --separator ,
no|0|--report POINT --t 2.3
no|1|--report GOOD
no|1|--report MISSING --t 2,3
no|0|--report GOOD NAMED --t 2,3 --separator ,
no|0|--report GOOD --t 2,3 --separator , --csv $work/trace-summary.csv
yes|0|--report GOOD --t 2,3 --separator , --pdf $work/trace-report.pdf
yes|0|--report GOOD NAMED --t 2,3 --separator , --pdf $work/trace-summary.pdf
yes|134|-platform no-such-platform
EOF
)
while IFS='|' read -r want_loaded want_status arguments; do
  arguments=${arguments//GOOD/$good}
  arguments=${arguments//POINT/$point}
  arguments=${arguments//NAMED/$named}
  arguments=${arguments//MISSING/$work/missing.csv}
  read -r -a words <<<"$arguments"
  rm -f "$work"/trace/*
  set +e
  LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/trace/libs bare "${words[@]}" >/dev/null 2>"$work/err"
  status=$?
  set -e
  [[ $status == "$want_status" ]] || fail "vagonetka $arguments (traced): status $status, stderr: $(<"$work/err")"
  started=$(cat "$work"/trace/* | sed -n 's/.*calling init: //p')
  [[ $started == *libc.so* ]] || fail "vagonetka $arguments: the loader's trace names no library: $started"
  loaded=$(grep -E "$window_library" <<<"$started" || true)
  if [[ $want_loaded == no ]]; then
    [[ -z $loaded ]] || fail "vagonetka $arguments loaded the window system's libraries: $loaded"
    beyond=$(grep -Ev "$runtime_library" <<<"$started" || true)
    [[ -z $beyond ]] || fail "vagonetka $arguments loaded more than the C and C++ runtimes: $beyond"
  else
    [[ $loaded == *libQt6Widgets* && $loaded == *libfontconfig* ]] ||
      fail "vagonetka $arguments did not load the windows: $started"
  fi
done <<<"$cases"

# Qt's own options reach the windows' application object, also after "=".
run -platform=no-such-platform
[[ $err == *'Could not find the Qt platform plugin "no-such-platform"'* ]] ||
  fail "-platform=no-such-platform did not reach Qt: status $status, stderr: $err"

# An output that cannot be written fails with the system's reason.
write_failed="Не удалось записать в стандартный вывод: "
for arguments in "--report $good --t 2,3 --separator ," --version --help; do
  read -r -a words <<<"$arguments"
  set +e
  bare "${words[@]}" >/dev/full 2>"$work/err"
  status=$?
  bare "${words[@]}" >&- 2>"$work/closed_err"
  closed_status=$?
  set -e
  [[ $status == 1 && $(<"$work/err") == "$write_failed"*. ]] ||
    fail "vagonetka $arguments >/dev/full: status $status, stderr: $(<"$work/err")"
  [[ $closed_status == 1 && $(<"$work/closed_err") == "$write_failed"*. ]] ||
    fail "vagonetka $arguments with standard output closed: status $closed_status, stderr: $(<"$work/closed_err")"
done

# A full disk: the text report fails, the PDF fails and leaves no file.
# A small file system of the test's own needs a mount namespace.
full_disk() {
  mount -t tmpfs -o size=64k tmpfs "$work/full" || return 2
  cat /dev/zero >"$work/full/filler" 2>/dev/null || true
  bare --report "$good" --t 2,3 --separator , >"$work/full/report.txt" 2>"$work/full_err" && return 1
  [[ $(<"$work/full_err") == "$write_failed"* ]] || return 1
  bare --report "$good" --t 2,3 --separator , --pdf "$work/full/report.pdf" 2>"$work/full_err" && return 1
  [[ $(ls -A "$work/full") == $'filler\nreport.txt' ]] || return 1
}
mkdir "$work/full"
export -f full_disk bare
export work good program write_failed setting
set +e
if [[ $(id -u) == 0 ]]; then
  unshare -m bash -c full_disk
else
  unshare -rm bash -c full_disk
fi
status=$?
set -e
case $status in
  0) ;;
  2) echo "NOTE: no mount namespace here; the full-disk case did not run" ;;
  *) fail "on a full disk: $(cat "$work/full_err" 2>/dev/null)" ;;
esac

# The PDF never replaces its own table, by any name of it.
cp "$good" "$work/self.csv"
ln -s self.csv "$work/symbolic.pdf"
ln "$work/self.csv" "$work/hard.pdf"
for pdf in "$work/self.csv" "$work/./tmp/../self.csv" "$work/symbolic.pdf" "$work/hard.pdf"; do
  run --report "$work/self.csv" --t 2,3 --separator , --pdf "$pdf"
  [[ $status == 1 && $err == "Отчёт не записан: «$pdf» — это сам файл измерений «$work/self.csv», отчёт заменил бы его." ]] ||
    fail "--pdf $pdf over its own table: status $status, stderr: $err"
  cmp -s "$good" "$work/self.csv" || fail "--pdf $pdf changed the table"
done

# Nor does the summary's CSV or PDF replace a table of the folder reported.
mkdir "$work/class"
cp "$good" "$work/class/a.csv"
for output in --csv --pdf; do
  run --report "$work/class" --t 2,3 --separator , "$output" "$work/class/a.csv"
  [[ $status == 1 && $err == "Отчёт не записан: «$work/class/a.csv» — это сам файл измерений «$work/class/a.csv», отчёт заменил бы его." ]] ||
    fail "$output over a table of the folder: status $status, stderr: $err"
  cmp -s "$good" "$work/class/a.csv" || fail "$output changed a table of the folder"
done

# The PDF has its text on a machine without fonts (a configuration that is
# missing, or one with no font folder), and the run leaves nothing in the
# temporary folder and nothing at the root (TMPDIR naming no folder).
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
root_before=$(ls -A /)
for setting in FONTCONFIG_FILE=/nonexistent FONTCONFIG_FILE=$work/no-fonts.conf TMPDIR=$work/no-such-folder; do
  rm -f "$work/report.pdf"
  set +e
  bare --report "$good" --t 2,3 --separator , --pdf "$work/report.pdf" 2>"$work/err"
  status=$?
  set -e
  # A configuration file that is missing is fontconfig's own complaint.
  err=$(grep -v '^Fontconfig error: Cannot load default config file' "$work/err" || true)
  [[ $status == 0 && -z $err ]] || fail "--pdf with $setting: status $status, stderr: $(<"$work/err")"
  [[ $(pdftotext "$work/report.pdf" -) == *"$comma_result"* ]] ||
    fail "--pdf with $setting: the PDF lacks its text: $(pdftotext "$work/report.pdf" - | head -5)"
  [[ -z $(ls -A "$work/tmp") ]] || fail "--pdf with $setting left $(ls -A "$work/tmp") in the temporary folder"
done
[[ $(ls -A /) == "$root_before" ]] || fail "a run made something at the root: $(ls -A /)"
echo "PASS"
