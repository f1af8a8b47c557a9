#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Prints through a real print spooler: a private cupsd (own configuration,
# own socket, so the machine's own CUPS set-up is neither used nor changed)
# with a PDF queue on a file device as the default printer. Checks that the
# job completed and that one PDF page came out.
#   cups_print.sh PATH_TO_cups_print_probe
set -euo pipefail
probe=$1

skip() { echo "SKIP: $*"; exit 77; }
source "$(dirname "$0")/print_spooler.sh"
reason=$(print_spooler_usable) || skip "$reason"
command -v pdfinfo >/dev/null || skip "pdfinfo is not installed (scripts/install-deps.sh installs it)"

work=$(mktemp -d /tmp/cups-print-test.XXXXXX)
finish() {
  stop_print_spooler
  rm -rf "$work"
}
trap finish EXIT

queue=vagonetka-test
start_print_spooler "$work" "$queue" || { echo "FAIL: the print spooler did not start (see the step above)"; exit 1; }
export CUPS_SERVER=$print_spooler_socket

"$probe" "$queue"

# The filters (ghostscript among them) take seconds on a machine whose cores are all busy.
deadline=$((SECONDS + 60))
until [[ -z $(lpstat -W not-completed -o "$queue") ]]; do
  ((SECONDS < deadline)) || { echo "the job did not complete within 60 s"; lpstat -o; exit 1; }
  sleep 0.05
done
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
