#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# File > "Печатать..." of the Windows build under Wine, on Xvfb with openbox.
# Wine's spooler takes its printers from CUPS (CUPS_SERVER) when the prefix
# boots, so the program sees the private spooler's queues as Windows printers.
#   - No printer at all: the printer notice, then the error report "There is
#     no default printer currently selected.", no printer dialog; the input
#     window stays open, and closing it ends the program with status 0.
#   - A PDF queue as the default printer beside another queue: the system's
#     printer dialog ("Печать") opens; each print, whether the dialog is
#     answered with OK or cancelled (the window is printed while the dialog
#     closes, however it closes), is one completed job of one PDF page on the
#     default queue, followed by the printer notice. The print after the first
#     OK uses the printer that dialog confirmed, so it reaching the default
#     queue too shows the dialog named the default printer. Needs root, as
#     the Linux spooler test does; without it that part is skipped, saying so.
#   print_test.sh PROGRAM_FOLDER LINUX_BUILD
set -euo pipefail
program=$1
here=$(dirname "$0")

# Says what failed, with what the program and the spooler said.
fail() {
  echo "FAIL: $*"
  [[ ! -s $work/program.log ]] || { echo "--- the program's output:"; tail -n 20 "$work/program.log"; }
  if [[ -n ${print_spooler_pid:-} ]]; then
    echo "--- the spooler's jobs:"
    lpstat -l -W all -o || true
    [[ ! -f $work/spooler/log/error_log ]] || grep '^E' "$work/spooler/log/error_log" | tail -n 20 || true
  fi
  exit 1
}
for tool in Xvfb openbox xdotool xwininfo xdpyinfo xprop xclip pdfinfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/print-test.XXXXXX")
source "$here/wine.sh"
source "$here/../system/x_session.sh"
source "$here/../system/print_spooler.sh"

program_pid="" wine_started=""
finish() {
  [[ -z $wine_started ]] || wine_stop
  [[ -z $program_pid ]] || wait "$program_pid" 2>/dev/null || true
  stop_print_spooler
  stop_x_session
  rm -rf "$work"
}

input_title="Исследование сопротивления движения вагонетки"
results_title="Обработка результатов"
dialog_title="Печать"  # the system's printer dialog in Russian
notice="AntiError Printer Defence Working!!!  :)"
queue=vagonetka-test
other_queue=a-other  # listed before the default one, so a dialog that took the first printer would pick it

trap finish EXIT
start_x_session 1280x1024 || fail "the X session did not start (see the step above)"
# Nothing answers on this socket: Wine finds no printer.
export CUPS_SERVER=$work/no-spooler.sock
wine_start
wine_started=yes
trap finish EXIT  # wine_start set its own

start_program() {
  LANG=ru_RU.UTF-8 "$wine" "$program/vagonetka.exe" >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_window "$input_title" >/dev/null || fail "the input window did not appear"
}

# The program's message boxes bear its name as title; its drop-down menus
# too, but they bypass the window manager.
message_box() {
  local window
  for window in $(xdotool search --onlyvisible --name '^vagonetka$' 2>/dev/null); do
    xwininfo -id "$window" | has_line 'Override Redirect State: no' && { echo "$window"; return 0; }
  done
  return 1
}
gone() { ! xwininfo -id "$1" 2>/dev/null | has_line 'Map State: IsViewable'; }
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -Fx -e "$1" >/dev/null; }
# The box copies its text on Ctrl+C; a box still coming up may miss the keys.
copied_text() {
  xdotool key ctrl+c
  local wait_seconds=2
  wait_until clipboard_has "$1"
}
# Waits for a message box with this text and answers it with OK.
answer_box() {
  local box
  wait_until message_box >/dev/null || fail "no message box appeared (expected \"$1\")"
  box=$(message_box)
  activate "$box" || fail "the message box took no focus"
  printf cleared | xclip -selection clipboard -i
  wait_until copied_text "$1" || fail "the message box does not say \"$1\": $(xclip -o -selection clipboard 2>/dev/null)"
  xdotool key Return
  wait_until gone "$box" || fail "the message box \"$1\" did not close"
}

# The File menu's third item, by keyboard (the captions carry no access letters).
choose_print() {
  activate "$(wait_window "$1")" || fail "the window \"$1\" took no focus"
  xdotool key --delay 50 alt Down Down Down Return
}

# No printer: the notice and the error report, and the program goes on.
start_program
choose_print "$input_title"
answer_box "$notice"
not_shown "$dialog_title" || fail "a printer dialog opened without a printer"
answer_box "There is no default printer currently selected."
shown "$input_title" || fail "the input window did not stay open without a printer"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended without a printer"
activate "$(wait_window "$input_title")" || fail "the input window took no focus"
xdotool key alt+F4
status=0
wait "$program_pid" || status=$?
program_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status after the print without a printer"
echo "ok: without a printer, the notice and \"There is no default printer currently selected.\"; the window stays open"

if ! reason=$(print_spooler_usable); then
  echo "SKIP: printing through a spooler: $reason"
  exit 77
fi
# The spooler's filters run as user lp and must reach its folder.
chmod 755 "$work"
mkdir "$work/spooler"
start_print_spooler "$work/spooler" "$queue" || fail "the print spooler did not start (see the step above)"
export CUPS_SERVER=$print_spooler_socket
lpadmin -p "$other_queue" -E -v "file://$work/spooler/out/other" -m "$print_spooler_ppd" 2>"$work/lpadmin.log" ||
  fail "lpadmin could not add the queue $other_queue"
# Wine takes the printers in when the prefix boots, in a server started afresh.
wineserver -k
wineserver -w
"$wine" wineboot -u >/dev/null 2>&1

# Counted over all queues, so a job sent to the wrong one fails at once.
jobs_done() { [[ -z $(lpstat -W not-completed -o) && $(lpstat -W completed -o | wc -l) -ge $1 ]]; }
printed=0
# One print: the dialog, its answer (OK or Cancel), one page on the default
# queue, the notice.
print_once() {
  local window_title=$1 answer=$2 dialog
  choose_print "$window_title"
  dialog=$(wait_window "$dialog_title") || fail "the printer dialog did not appear ($window_title)"
  activate "$dialog" || fail "the printer dialog took no focus"
  if [[ $answer == OK ]]; then xdotool key Return; else xdotool key Escape; fi
  printed=$((printed + 1))
  # The filters (ghostscript among them) take seconds on a machine whose cores are all busy.
  wait_seconds=60 wait_until jobs_done "$printed" ||
    fail "print $printed ($window_title, $answer) did not complete within 60 s: $(lpstat -o)"
  local completed offset pages
  completed=$(lpstat -W completed -o "$queue" | wc -l)
  [[ $completed -eq $printed ]] ||
    fail "expected $printed completed jobs on $queue, the default printer, after $window_title, $answer; found $completed"
  offset=$(grep -abo '%PDF' "$work/spooler/out/page" | head -1 | cut -d: -f1)
  [[ -n $offset ]] || fail "print $printed holds no PDF"
  tail -c +"$((offset + 1))" "$work/spooler/out/page" >"$work/page.pdf"
  pages=$(pdfinfo "$work/page.pdf" | awk '/^Pages:/ {print $2}')
  [[ $pages == 1 ]] || fail "print $printed ($window_title, $answer): expected one page, found '$pages'"
  answer_box "$notice"
  echo "ok: $window_title, dialog answered with $answer: one page on the default printer, then the notice"
}

start_program
# This run ends with the prefix's server.
disown "$program_pid"
program_pid=""
print_once "$input_title" OK
print_once "$input_title" Cancel
# "Обработка результатов", where the designed layout puts it.
xdotool mousemove --window "$(wait_window "$input_title")" 125 348 click 1
print_once "$results_title" OK
echo "ok: the printer dialog names the default printer: every print reached it"
