#!/usr/bin/env bash
# The lock of an instance that was killed does not block the next start.
source "$(dirname "$0")/lib.sh"

start_main
step "kill -9 the running instance"
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
# The killed instance leaves its lock file; its window goes with its
# connection to the X server.
[[ -e $LOCK ]] || fail "no lock file left by the killed instance, nothing to take over"
wait_until 5 no_windows "$MAIN_TITLE" || fail "the killed instance's window stayed"

step "a new start takes over the stale lock and shows its window"
start_app
MAIN=$(wait_window "$MAIN_TITLE")
no_windows "$BOX_TITLE" || fail "the new start showed a box"
[[ $(xdotool getwindowpid "$MAIN") == "$APP_PID" ]] || fail "the window is not the new start's"
[[ -z $(urls) ]] || fail "pages opened: $(urls)"
