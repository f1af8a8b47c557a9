# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# A private print spooler for the system tests: a cupsd with its own
# configuration and socket, so the machine's own CUPS set-up is neither used
# nor changed, and a PDF queue on a file device as its default printer.
# Sourced; needs root (cupsd runs its filters as user lp).
#   print_spooler_usable              -> status 0, or prints why not and fails
#   start_print_spooler FOLDER QUEUE  -> sets print_spooler_pid and
#                                        print_spooler_socket; the queue
#                                        writes into FOLDER/out/page. A
#                                        spooler that does not come up is
#                                        stopped and started once more; 1,
#                                        saying which step failed (on
#                                        standard error), if that fails too
#   stop_print_spooler
# shellcheck shell=bash
# shellcheck source=server_start.sh
source "${BASH_SOURCE[0]%/*}/server_start.sh"

print_spooler_ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

print_spooler_usable() {
  [[ $(id -u) -eq 0 ]] || { echo "the print spooler needs root (cupsd runs its filters as user lp)"; return 1; }
  local tool
  for tool in cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh installs it)"; return 1; }
  done
  [[ -f /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ]] || { echo "the generic PDF printer driver is missing"; return 1; }
}

start_print_spooler() {
  local work=$1 queue=$2
  chmod 755 "$work"
  mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/state" "$work/cache" "$work/log" "$work/out"
  chmod 1777 "$work/out"
  chown -R root:lp "$work/spool"
  chmod 0710 "$work/spool"

  print_spooler_socket=$work/cups.sock
  sed -e '/^Listen/d' -e '/^Port/d' -e '/^Browsing/d' /etc/cups/cupsd.conf >"$work/etc/cupsd.conf"
  printf 'Listen %s\nBrowsing No\n' "$print_spooler_socket" >>"$work/etc/cupsd.conf"
  cat >"$work/etc/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
StateDir $work/state
CacheDir $work/cache
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
CONF

  print_spooler_attempt "$work" "$queue" && return 0
  stop_print_spooler
  echo "print spooler: stopped the failed attempt; starting cupsd once more" >&2
  print_spooler_attempt "$work" "$queue"
}

print_spooler_attempt() {
  local work=$1 queue=$2
  cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
  print_spooler_pid=$!
  local deadline=$((SECONDS + server_start_seconds))
  spooler() { CUPS_SERVER=$print_spooler_socket "$@"; }
  until spooler lpstat -r 2>/dev/null | grep "is running" >/dev/null; do
    kill -0 "$print_spooler_pid" 2>/dev/null || { print_spooler_failed "$work" "cupsd ended before it answered"; return 1; }
    ((SECONDS < deadline)) ||
      { print_spooler_failed "$work" "cupsd did not answer on $print_spooler_socket within $server_start_seconds s"; return 1; }
    sleep 0.05
  done
  spooler lpadmin -p "$queue" -E -v "file://$work/out/page" -m "$print_spooler_ppd" 2>"$work/log/lpadmin" ||
    { print_spooler_failed "$work" "lpadmin could not add the queue $queue"; return 1; }
  spooler lpadmin -d "$queue" 2>"$work/log/lpadmin" ||
    { print_spooler_failed "$work" "lpadmin could not make the queue $queue the default"; return 1; }
}

# Says which step failed, with what cupsd and lpadmin said.
print_spooler_failed() { start_step_failed "print spooler" "$2" "$1/log/lpadmin" "$1/log/error_log"; }

stop_print_spooler() {
  stop_started "${print_spooler_pid:-}"
  print_spooler_pid=""
}
