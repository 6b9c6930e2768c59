#!/usr/bin/env bash
# A stored date 20 days old brings the update question before the window;
# Yes opens the try-us page and the date is renewed, so the next start asks
# no more.
source "$(dirname "$0")/lib.sh"

write_conf "$(date -d '20 days ago' +%F)"

step "the question comes before the main window"
start_app
BOX=$(wait_window "$BOX_TITLE")
no_windows "$MAIN_TITLE" || fail "the main window showed before the question was answered"
[[ -z $(urls) ]] || fail "a page opened before the answer: $(urls)"

step "Return answers Yes: the try-us page, then the window"
keys_to "$BOX" Return
wait_until --while "$APP_PID" 5 url_count_at_least 1 || fail "Yes opened no page"
[[ $(urls) == "$SITE/try-us-quorvane.html" ]] || fail "pages opened: $(urls)"
MAIN=$(wait_window "$MAIN_TITLE")
[[ $(xdotool getwindowpid "$MAIN") == "$APP_PID" ]] || fail "the window is not the program's"
grep -qx "LastUpdate=$(today)" "$CONF" || fail "setting holds: $(cat "$CONF" 2>/dev/null || true)"

step "after a close the next start asks nothing"
quit_via_menu
start_app
wait_window "$MAIN_TITLE" >/dev/null
no_windows "$BOX_TITLE" || fail "the question came again"
