#!/usr/bin/env bash
# Printing the comprehensive reading on the default printer: with no print
# server nothing happens and the program runs on; with a private CUPS server
# whose default queue writes to a file, the reading arrives there as
# PostScript whose text reads back.
set -euo pipefail
for tool in /usr/sbin/cupsd lpadmin lpstat ps2pdf pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
PPD=drv:///sample.drv/generic.ppd
[[ -e /usr/share/cups/drv/sample.drv ]] || { echo "SKIP: no CUPS sample drivers"; exit 77; }
source "$(dirname "$0")/lib.sh"

# The server has its own configuration, state, spool, logs and socket under
# TMP, so it neither touches nor meets a system server; the program and the
# admin tools find it through CUPS_SERVER.
CUPS=$TMP/cups
OUT=$CUPS/out.prn
export CUPS_SERVER=$CUPS/run/cups.sock
CUPSD_PID=

test_cleanup() {
  [[ -z $CUPSD_PID ]] || stop_process "$CUPSD_PID"
}

# Logs to read when the server fails.
server_logs() {
  local log
  for log in "$CUPS"/log/*; do
    [[ -s $log ]] || continue
    echo "--- $log"
    tail -n 20 "$log"
  done
}

# A private server whose default queue writes what it receives to OUT.
start_print_server() {
  mkdir -p "$CUPS"/{run,spool/tmp,cache,state,log}
  # cupsd runs its filters as the user named here and refuses root; the
  # filters must then reach the spool and cache below TMP.
  local user group
  if (($(id -u) == 0)); then
    user=lp group=lp
    chmod 0711 "$TMP" "$CUPS"
  else
    user=$(id -un) group=$(id -gn)
  fi
  cat >"$CUPS/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $CUPS
RequestRoot $CUPS/spool
TempDir $CUPS/spool/tmp
CacheDir $CUPS/cache
StateDir $CUPS/state
ErrorLog $CUPS/log/error_log
AccessLog $CUPS/log/access_log
PageLog $CUPS/log/page_log
Printcap $CUPS/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User $user
Group $group
CONF
  # Only the socket, and anyone who reaches it may do anything.
  cat >"$CUPS/cupsd.conf" <<CONF
Listen $CUPS_SERVER
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
  /usr/sbin/cupsd -f -c "$CUPS/cupsd.conf" -s "$CUPS/cups-files.conf" \
    >>"$CUPS/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  # lpstat -r succeeds either way; only its words tell.
  server_up() { [[ $(lpstat -r 2>/dev/null || true) == "scheduler is running" ]]; }
  wait_until --while "$CUPSD_PID" 10 server_up || fail "cupsd did not start: $(server_logs)"
  # The poppler-cairo renderer keeps the text of the PostScript readable;
  # lpadmin's warning that drivers are deprecated goes to the log.
  lpadmin -p QuorvaneFile -E -v "file://$OUT" -m "$PPD" \
    -o pdftops-renderer-default=pdftocairo 2>>"$CUPS/log/lpadmin" ||
    fail "lpadmin could not add the queue: $(server_logs)"
  # A queue that is not the default is never used.
  lpadmin -d QuorvaneFile
  [[ $(lpstat -d) == *QuorvaneFile* ]] || fail "QuorvaneFile is not the default: $(lpstat -d)"
}

# The file grows while the job runs: it must be done too.
job_done() {
  [[ -s $OUT ]] && [[ -z $(lpstat -o 2>/dev/null || echo busy) ]] &&
    [[ -n $(lpstat -W completed -o 2>/dev/null || true) ]]
}

start_main
proceed_with ada lovelace
choose_node "Comprehensive Reading"

step "without a print server, Print does nothing and the program runs on"
page_click "$MAIN" "${PRINT[@]}"
wait_input_handled
[[ $(count_windows "$BOX_TITLE") == 0 ]] || fail "a box appeared"
[[ $(count_windows '.+') == 1 ]] || fail "a window other than the main window appeared"

step "with a file queue as the default, Print sends the reading to it"
start_print_server
page_click "$MAIN" "${PRINT[@]}"
wait_until --while "$CUPSD_PID" 30 job_done || fail "no job arrived: $(server_logs)"
(($(lpstat -W completed -o | grep -c .) == 1)) || fail "one click printed: $(lpstat -W completed -o)"
head -c 4 "$OUT" | grep -q '^%!PS' || fail "the queue received no PostScript: $(head -c 64 "$OUT" | od -c)"
ps2pdf "$OUT" "$TMP/printed.pdf"
pdftotext "$TMP/printed.pdf" "$TMP/printed.txt"
# Typographic apostrophes, if the text has them, count as plain ones.
sed -i "s/\xe2\x80\x99/'/g" "$TMP/printed.txt"
grep -q -F "Quorvane Comprehensive Reading" "$TMP/printed.txt" || fail "the title is not printed"
# Text extraction drops the blank that ends a heading.
for heading in "${HEADINGS[@]}"; do
  grep -q -F -- "${heading% }" "$TMP/printed.txt" || fail "heading \"$heading\" is not printed"
done
chars=$(wc -m <"$TMP/printed.txt")
((chars > 20000)) || fail "the printed reading is only $chars characters long"
running "$APP_PID" || fail "the program ended"
