#!/usr/bin/env bash
# A second start while one instance runs is refused with a box and ends by
# itself; the first instance is left alone.
source "$(dirname "$0")/lib.sh"

start_main
FIRST=$APP_PID

step "a second start shows the refusal box and no window of its own"
start_app
SECOND=$APP_PID
BOX=$(wait_window "$BOX_TITLE")
[[ $(count_windows "$MAIN_TITLE") == 1 ]] || fail "a second main window appeared"
running "$SECOND" || fail "the second start ended before its box was answered"

step "Return closes the box and the second process ends"
keys_to "$BOX" Return
expect_exit "$SECOND" 5
no_windows "$BOX_TITLE" || fail "the box is still open"
# Its main window closes unseen, which opens the thank-you page like any close.
wait_until 5 url_count_at_least 1 || fail "the refused start opened no page"
wait_until 5 pages_recorded || fail "a page opener is still running"
[[ $(urls) == "$SITE/thankyou-for-using-quorvane.php" ]] || fail "pages opened: $(urls)"

step "the first instance runs on, with its one window"
running "$FIRST" || fail "the first instance ended"
[[ $(count_windows "$MAIN_TITLE") == 1 ]] || fail "not exactly one main window"
[[ $(xdotool getwindowpid "$(windows "$MAIN_TITLE")") == "$FIRST" ]] ||
  fail "the main window is not the first instance's"
[[ -e $LOCK ]] || fail "the refused start removed the first instance's lock"
