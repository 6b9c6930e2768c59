#!/usr/bin/env bash
# A first start without a stored setting: the window, its size and input
# page, the stored date, and a clean exit through the File menu.
source "$(dirname "$0")/lib.sh"

step "start with no setting stored"
[[ ! -e $CONF ]] || fail "a setting exists before the first start"
start_app
MAIN=$(wait_window "$MAIN_TITLE")
no_windows "$BOX_TITLE" || fail "a box appeared at the first start"

# The client area is 626 x 440; the menu bar above it is as tall as its font.
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
((WIDTH == CLIENT_W && HEIGHT > CLIENT_H)) ||
  fail "window is ${WIDTH}x$HEIGHT, not $CLIENT_W wide with a menu bar over $CLIENT_H"

step "input page in front"
wait_until --while "$APP_PID" 5 input_page_in_front || fail "page area shows $(page_colour_at 2 200), not the input page"
# The reading view's white is not there while the input page is in front.
[[ $(page_colour_at 10 150) != 255,255,255 ]] || fail "the reading view shows at the start"

step "the first start stores today's date"
grep -qx "LastUpdate=$(today)" "$CONF" || fail "setting holds: $(cat "$CONF" 2>/dev/null || true)"

step "File > Exit ends the program and opens the thank-you page"
quit_via_menu
wait_until 5 url_count_at_least 1 || fail "no page was opened at the close"
wait_until 5 pages_recorded || fail "a page opener is still running"
[[ $(urls) == "$SITE/thankyou-for-using-quorvane.php" ]] || fail "pages opened: $(urls)"
[[ ! -e $LOCK ]] || fail "the instance lock is left behind after a clean exit"
