#!/usr/bin/env bash
# Printing the comprehensive reading on the default printer: with no print
# server nothing happens and the program runs on; with a private CUPS server
# whose default queue is a cups-pdf printer the reading arrives as a PDF.
set -euo pipefail
if [[ ! -x /usr/sbin/cupsd || $(id -u) != 0 ]]; then
  echo "SKIP: needs /usr/sbin/cupsd and root (cupsd runs the cups-pdf backend as root)"
  exit 77
fi
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for need in /usr/lib/cups/backend/cups-pdf "$PPD"; do
  [[ -e $need ]] || { echo "SKIP: $need is missing"; exit 77; }
done
for tool in lpadmin lpstat pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/lib.sh"

# The server gets its own configuration, state, spool and socket under TMP,
# so it neither touches nor meets a system server; the program and the
# admin tools find it through CUPS_SERVER.
CUPS=$TMP/cups
PDF_OUT=$TMP/pdf
export CUPS_SERVER=$CUPS/cups.sock
# cups-pdf reads /etc/cups/cups-pdf-<name>.conf for a device URI
# cups-pdf:/<name>; a name of its own leaves the shared cups-pdf.conf alone.
INSTANCE=quorvane-e2e-$$
INSTANCE_CONF=/etc/cups/cups-pdf-$INSTANCE.conf
CUPSD_PID=

test_cleanup() {
  if [[ -n $CUPSD_PID ]]; then
    lpadmin -x QuorvanePDF 2>/dev/null || true
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  rm -f "$INSTANCE_CONF"
}

# A private server whose default queue is a cups-pdf printer.
start_print_server() {
  # The filters run as the lp user and must reach the spool below TMP.
  chmod 0711 "$TMP"
  mkdir -p "$CUPS/etc" "$CUPS/log" "$CUPS/state" "$CUPS/cache" "$PDF_OUT" "$TMP/pdf-spool"
  install -d -o root -g lp -m 0710 "$CUPS/spool"
  install -d -o root -g lp -m 01770 "$CUPS/spool/tmp"
  cat >"$CUPS/etc/cups-files.conf" <<CONF
ServerRoot $CUPS/etc
RequestRoot $CUPS/spool
TempDir $CUPS/spool/tmp
StateDir $CUPS/state
CacheDir $CUPS/cache
ErrorLog $CUPS/log/error_log
AccessLog $CUPS/log/access_log
PageLog $CUPS/log/page_log
Printcap $CUPS/printcap
SystemGroup root
PeerCred on
CONF
  # The system's access rules, with a socket of its own in place of the
  # usual socket and port.
  {
    echo "Listen $CUPS_SERVER"
    echo "Browsing No"
    echo "WebInterface No"
    grep -v -E '^\s*(#|$|Listen|Port|Browsing|BrowseLocalProtocols|WebInterface|IdleExitTimeout)' \
      /etc/cups/cupsd.conf
  } >"$CUPS/etc/cupsd.conf"
  printf 'Out %s\nAnonDirName %s\nSpool %s\nLog %s\n' \
    "$PDF_OUT" "$PDF_OUT" "$TMP/pdf-spool" "$CUPS/log" >"$INSTANCE_CONF"
  /usr/sbin/cupsd -f -c "$CUPS/etc/cupsd.conf" -s "$CUPS/etc/cups-files.conf" \
    >>"$CUPS/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  # lpstat -r succeeds either way; only its words tell.
  server_up() { [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]]; }
  wait_until 10 server_up || fail "cupsd did not start: $(cat "$CUPS/log/"* 2>/dev/null || true)"
  # lpadmin's warning that drivers are deprecated goes to the log.
  lpadmin -p QuorvanePDF -E -v "cups-pdf:/$INSTANCE" -P "$PPD" \
    -o pdftops-renderer-default=pdftocairo 2>>"$CUPS/log/lpadmin" ||
    fail "lpadmin could not add the queue: $(cat "$CUPS/log/lpadmin")"
  # A queue that is not the default is never used.
  lpadmin -d QuorvanePDF
  [[ $(lpstat -d) == *QuorvanePDF* ]] || fail "QuorvanePDF is not the default: $(lpstat -d)"
}

# The PDF grows in place while cups-pdf writes it: the job must be done too.
pdf_done() { compgen -G "$PDF_OUT/*.pdf" >/dev/null && [[ -z $(lpstat -o 2>/dev/null || echo busy) ]]; }

start_main
proceed_with ada lovelace
choose_node "Comprehensive Reading"

step "without a print server, Print does nothing and the program runs on"
page_click "$MAIN" "${PRINT[@]}"
# A box would show within moments of the click.
sleep 1
running "$APP_PID" || fail "the program ended"
[[ $(count_windows "$BOX_TITLE") == 0 ]] || fail "a box appeared"
[[ $(count_windows '.+') == 1 ]] ||
  fail "a window other than the main window appeared"

step "with a cups-pdf queue as the default, Print makes a PDF of the reading"
start_print_server
page_click "$MAIN" "${PRINT[@]}"
wait_until 30 pdf_done || fail "no PDF arrived; server log: $(tail -n 20 "$CUPS/log/error_log" 2>/dev/null || true)"
PDFS=("$PDF_OUT"/*.pdf)
((${#PDFS[@]} == 1)) || fail "one click printed ${#PDFS[@]} PDFs"
pdftotext "${PDFS[0]}" "$TMP/printed.txt"
# Typographic apostrophes, if the PDF has them, count as plain ones.
sed -i "s/\xe2\x80\x99/'/g" "$TMP/printed.txt"
grep -q -F "Quorvane Comprehensive Reading" "$TMP/printed.txt" || fail "the title is not printed"
# Text extraction drops the blank that ends a heading.
for heading in "${HEADINGS[@]}"; do
  grep -q -F -- "${heading% }" "$TMP/printed.txt" || fail "heading \"$heading\" is not printed"
done
chars=$(wc -m <"$TMP/printed.txt")
((chars > 20000)) || fail "the printed reading is only $chars characters long"
running "$APP_PID" || fail "the program ended"
