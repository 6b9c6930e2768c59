#!/usr/bin/env bash
# The save dialog turns down a path in a missing folder and a read-only file
# where the user sees it: a message, then the dialog again on the same path,
# and nothing written. Everything is answered with the mouse.
source "$(dirname "$0")/lib.sh"

OUT=$TMP/out
mkdir "$OUT"

# Opens the save dialog with the Save picture and types a path into its name
# box; prints the dialog's id.
dialog_with() {
  press_button save
  local dialog
  dialog=$(wait_box)
  type_to "$dialog" "$1"
  echo "$dialog"
}

# Answers the refusal that follows with its OK; prints the id of the dialog
# that opens again. The ids of the windows seen so far are the arguments.
refused() {
  local box dialog
  box=$(wait_box "$@")
  click_box_button "$box" OK
  wait_gone "$box" 5 "the message"
  dialog=$(wait_box "$@" "$box")
  echo "$dialog"
}

start_main
proceed_with ada lovelace

step "a path in a missing folder: Save brings a message, then the dialog again"
DIALOG=$(dialog_with "$OUT/missing/report.rtf")
click_dialog_button "$DIALOG" Save
AGAIN=$(refused "$DIALOG")

step "the dialog holds the same path: its Save is refused again"
click_dialog_button "$AGAIN" Save
LAST=$(refused "$DIALOG" "$AGAIN")
click_dialog_button "$LAST" Cancel
wait_gone "$LAST" 5 "the save dialog"
[[ ! -e $OUT/missing ]] || fail "the missing folder was made"
[[ -z $(ls -A "$OUT") ]] || fail "the folder holds: $(ls -A "$OUT")"

step "a read-only file: Yes to the replace question, then a message; the file stays"
# No write permission is read-only for every user, root too.
printf 'earlier report' >"$OUT/kept.rtf"
chmod 0444 "$OUT/kept.rtf"
DIALOG=$(dialog_with "$OUT/kept.rtf")
# The name box offers the file it names in a list, which a person takes.
take_completion
click_dialog_button "$DIALOG" Save
QUESTION=$(wait_box "$DIALOG")
click_box_button "$QUESTION" Yes
wait_gone "$QUESTION" 5 "the replace question"
AGAIN=$(refused "$DIALOG" "$QUESTION")
click_dialog_button "$AGAIN" Cancel
wait_gone "$AGAIN" 5 "the save dialog"
[[ $(cat "$OUT/kept.rtf") == 'earlier report' ]] || fail "the read-only file was changed"
[[ $(ls -A "$OUT") == kept.rtf ]] || fail "the folder holds: $(ls -A "$OUT")"
running "$APP_PID" || fail "the program ended"
