#!/usr/bin/env bash
# The input page: a missing name is refused, typed letters come out in upper
# case, and Proceed brings the reading page with the Numerology branch open.
source "$(dirname "$0")/lib.sh"

start_main

# The lower half of the tree is empty until Numerology opens its 23 nodes:
# the five rows shown at the start fill less than half of it in any
# reasonable font.
TREE_LOWER=($((TREE_W - 6)) $((TREE_H / 2 - 4)) $((TREE_X + 3)) $((TREE_Y + TREE_H / 2)))
tree_lower_rows_blank() {
  (($(count_colour '#FFFFFF' "${TREE_LOWER[@]}") == TREE_LOWER[0] * TREE_LOWER[1]))
}

step "Proceed with empty names shows a box and stays on the input page"
shoot "$MAIN"
tree_lower_rows_blank || fail "the tree shows more than its four top rows at the start"
page_click "$MAIN" "${PROCEED[@]}"
BOX=$(wait_window "$BOX_TITLE")
keys_to "$BOX" Return
wait_until --while "$APP_PID" 5 no_windows "$BOX_TITLE" || fail "the box did not close"
input_page_in_front || fail "the input page left the front"

step "letters typed in lower case show in upper case"
enter_name FIRST_NAME ada
enter_name MIDDLE_NAME ADA
# The text cursor then blinks in the last-name box, away from the two compared.
enter_name LAST_NAME lovelace
shoot "$MAIN"
inner=($((NAME_BOX[0] - 6)) $((NAME_BOX[1] - 6)))
crop_to "$TMP/first.png" "${inner[@]}" $((PAGE_X + FIRST_NAME[0] + 3)) $((PAGE_Y + FIRST_NAME[1] + 3))
crop_to "$TMP/middle.png" "${inner[@]}" $((PAGE_X + MIDDLE_NAME[0] + 3)) $((PAGE_Y + MIDDLE_NAME[1] + 3))
(($(convert "$TMP/first.png" -format '%k' info:) > 2)) || fail "no text shows in the first-name box"
differ=$(compare -metric AE "$TMP/first.png" "$TMP/middle.png" null: 2>&1 || true)
[[ $differ == 0 ]] || fail "\"ada\" and \"ADA\" look different ($differ pixels)"

step "Proceed brings the reading page and opens Numerology"
page_click "$MAIN" "${PROCEED[@]}"
wait_until --while "$APP_PID" 5 reading_page_in_front || fail "the reading page did not come to the front"
no_windows "$BOX_TITLE" || fail "a box appeared"
(($(count_colour '#800080' 270 40 $((PAGE_X + 12)) $((PAGE_Y + 10))) > 50)) ||
  fail "no reading in the reading colour at the top of the view"
! tree_lower_rows_blank || fail "the Numerology nodes did not show"
