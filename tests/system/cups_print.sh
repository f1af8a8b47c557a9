#!/usr/bin/env bash
# Prints through a real print spooler: a private cupsd (own configuration,
# own socket, so the machine's own CUPS set-up is neither used nor changed)
# with a PDF queue on a file device as the default printer. Checks that the
# job completed and that one PDF page came out.
#   cups_print.sh PATH_TO_cups_print_probe
set -euo pipefail
probe=$1

skip() { echo "SKIP: $*"; exit 77; }
[[ $(id -u) -eq 0 ]] || skip "the print spooler test needs root (cupsd runs its filters as user lp)"
for tool in cupsd lpadmin lpstat pdfinfo; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
[[ -f /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ]] || skip "the generic PDF printer driver is missing"

work=$(mktemp -d /tmp/cups-print-test.XXXXXX)
chmod 755 "$work"
mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/state" "$work/cache" "$work/log" "$work/out"
chmod 1777 "$work/out"
chown -R root:lp "$work/spool"
chmod 0710 "$work/spool"

sed -e '/^Listen/d' -e '/^Port/d' -e '/^Browsing/d' /etc/cups/cupsd.conf >"$work/etc/cupsd.conf"
printf 'Listen %s\nBrowsing No\n' "$work/cups.sock" >>"$work/etc/cupsd.conf"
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

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
finish() {
  kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

export CUPS_SERVER=$work/cups.sock
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep "is running" >/dev/null && break
  sleep 0.05
done
lpstat -r | grep "is running" >/dev/null || { echo "cupsd did not start"; exit 1; }

queue=vagonetka-test
lpadmin -p "$queue" -E -v "file://$work/out/page" -m "$ppd" 2>/dev/null
lpadmin -d "$queue"

"$probe" "$queue"

for _ in $(seq 200); do
  [[ -z $(lpstat -W not-completed -o "$queue") ]] && break
  sleep 0.05
done
[[ -z $(lpstat -W not-completed -o "$queue") ]] || { echo "the job did not complete"; lpstat -o; exit 1; }
completed=$(lpstat -W completed -o "$queue" | wc -l)
[[ $completed -eq 1 ]] || { echo "expected one completed job, found $completed"; exit 1; }
[[ -s $work/out/page ]] || { echo "the printer wrote no output"; exit 1; }

# The queue's output is a PDF behind a printer-language header.
offset=$(grep -abo '%PDF' "$work/out/page" | head -1 | cut -d: -f1)
[[ -n $offset ]] || { echo "the output holds no PDF"; exit 1; }
tail -c +"$((offset + 1))" "$work/out/page" >"$work/page.pdf"
pages=$(pdfinfo "$work/page.pdf" | awk '/^Pages:/ {print $2}')
[[ $pages == 1 ]] || { echo "expected one page, found '$pages'"; exit 1; }
echo "printed one page through queue $queue"
