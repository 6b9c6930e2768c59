#!/usr/bin/env bash
# With the mouse only: the boxes and the save dialog that the picture buttons
# open answer clicks on their own buttons, and Save answers a click right
# after Proceed at the same place, without the pointer moving.
source "$(dirname "$0")/lib.sh"

start_main

step "Exit, then No: the question closes and the program runs on"
press_button exit
BOX=$(wait_box)
click_box_button "$BOX" No
wait_gone "$BOX" 5 "the question"
running "$APP_PID" || fail "the program ended"
[[ -z $(urls) ]] || fail "pages opened: $(urls)"

step "Proceed with no name: the box's OK closes it, the input page stays"
press_button proceed
BOX=$(wait_box)
click_box_button "$BOX" OK
wait_gone "$BOX" 5 "the missing-name box"
input_page_in_front || fail "the input page left the front"

step "with a name, Proceed brings the reading page"
enter_name FIRST_NAME ada
enter_name LAST_NAME lovelace
press_button proceed
wait_until 5 reading_page_in_front || fail "the reading page did not come to the front"

step "a click at the same place, the pointer unmoved, opens the save dialog"
# Save has had no move over it yet, so it still shows its normal picture.
shows_picture "$MAIN" save save || fail "Save shows another picture than its normal one"
xdotool click 1
DIALOG=$(wait_box)
[[ -n $(controls_in_band "$DIALOG" 2) ]] || fail "the window that opened is not the save dialog"

step "the dialog's Cancel closes it and writes nothing"
click_dialog_button "$DIALOG" Cancel
wait_gone "$DIALOG" 5 "the save dialog"
[[ -z $(find "$TMP" -name '*.rtf') ]] || fail "Cancel wrote $(find "$TMP" -name '*.rtf')"

step "Exit, then Yes: the program ends and opens the thank-you page"
# Any box left over would be the only window that takes the mouse now.
press_button exit
BOX=$(wait_box)
[[ $(count_boxes) == 1 ]] || fail "more than the question is open"
click_box_button "$BOX" Yes
expect_exit "$APP_PID"
[[ $(urls) == "$SITE/thankyou-for-using-quorvane.php" ]] || fail "pages opened: $(urls)"
