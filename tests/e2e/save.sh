#!/usr/bin/env bash
# Saving a reading as RTF through the file dialog: the comprehensive reading
# with every heading in bold and the reading colour, and a second save over
# the same file that asks before it replaces.
source "$(dirname "$0")/lib.sh"

command -v unrtf >/dev/null || { echo "SKIP: unrtf is not installed"; exit 77; }

OUT=$TMP/out
mkdir "$OUT"
REPORT=$OUT/report.rtf

# unrtf's HTML of an RTF file.
html_of() { unrtf --html "$1" 2>/dev/null >"$TMP/report.html"; }

# The text of that HTML: tags dropped, entities decoded.
html_text() {
  perl -0777 -pe '
    s/.*?<body>//s; s/<\/body>.*//s; s/<[^>]*>//g;
    s/&#(\d+);/chr($1)/ge; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/&/g;' "$TMP/report.html"
}

# Its bold runs, one a line.
html_bold() {
  perl -0777 -ne '
    while (/<b>(.*?)<\/b>/gs) { my $s = $1; $s =~ s/<[^>]*>//g; $s =~ s/\s+/ /g;
      $s =~ s/&amp;/&/g; print "$s\n"; }' "$TMP/report.html"
}

# Opens the save dialog, types the path without the extension and presses
# Return; prints the dialog's id.
save_as() {
  page_click "$MAIN" "${SAVE[@]}"
  local dialog
  dialog=$(wait_window "$BOX_TITLE")
  type_to "$dialog" "$1"
  keys_to "$dialog" Return
  echo "$dialog"
}

start_main
step "a name and the birth date July 17, 1985 on the input page"
enter_name FIRST_NAME ada
enter_name LAST_NAME lovelace
# The lists follow the last-name box in the tab order; typing picks an entry.
keys_to "$MAIN" Tab
type_to "$MAIN" Jul
keys_to "$MAIN" Tab
type_to "$MAIN" 17
keys_to "$MAIN" Tab
type_to "$MAIN" 1985
page_click "$MAIN" "${PROCEED[@]}"
wait_until --while "$APP_PID" 5 reading_page_in_front || fail "the reading page did not come to the front"

step "the comprehensive reading saved as report.rtf"
choose_node "Comprehensive Reading"
save_as "$OUT/report" >/dev/null
wait_until --while "$APP_PID" 10 test -s "$REPORT" || fail "no $REPORT was written"
wait_until --while "$APP_PID" 5 no_windows "$BOX_TITLE" || fail "the dialog stayed open"
[[ $(ls "$OUT") == report.rtf ]] || fail "the folder holds: $(ls "$OUT")"

step "title and headings in bold, in the reading's order, in the reading colour"
html_of "$REPORT"
html_bold >"$TMP/bold"
grep -q '^Quorvane Comprehensive Reading' "$TMP/bold" || fail "the title is not bold"
previous=0
for heading in "${HEADINGS[@]}"; do
  at=$(grep -n -F -m 1 -- "$heading" "$TMP/bold" | cut -d: -f1 || true)
  [[ -n $at ]] || fail "heading \"$heading\" is missing or not bold"
  ((at > previous)) || fail "heading \"$heading\" is out of order"
  previous=$at
done
# The numbers come from what was typed and picked.
grep -q -F "Your BirthDay Number is: 17" "$TMP/bold" || fail "the birthday is not 17"
grep -q -F "Your Destiny Or Expression Number is: 9" "$TMP/bold" ||
  fail "the destiny number of ADA LOVELACE is not 9"
grep -q -i 'color="#800080"' "$TMP/report.html" || fail "the reading colour is missing"

html_text >"$TMP/comprehensive.txt"
chars=$(wc -m <"$TMP/comprehensive.txt")
((chars > 20000)) || fail "the saved reading is only $chars characters long"

step "a second save over the same file asks first; No keeps the file"
choose_node "Life Path Periods"
cp "$REPORT" "$TMP/first.rtf"
DIALOG=$(save_as "$OUT/report")
QUESTION=$(wait_box "$DIALOG")
keys_to "$QUESTION" Return
only_dialog() { [[ $(windows "$BOX_TITLE") == "$DIALOG" ]]; }
wait_until --while "$APP_PID" 5 only_dialog || fail "No did not close the question alone"
cmp -s "$REPORT" "$TMP/first.rtf" || fail "No changed the file"

step "Yes replaces it with the reading now shown"
keys_to "$DIALOG" Return
QUESTION=$(wait_box "$DIALOG")
# No is the question's default button; Y picks Yes.
keys_to "$QUESTION" y
wait_until --while "$APP_PID" 5 no_windows "$BOX_TITLE" || fail "the dialog stayed open after Yes"
replaced() { ! cmp -s "$REPORT" "$TMP/first.rtf"; }
wait_until --while "$APP_PID" 5 replaced || fail "Yes left the file as it was"
html_of "$REPORT"
html_bold >"$TMP/bold"
grep -q -F "Your Current LifePath Period Number is: " "$TMP/bold" ||
  fail "the replaced file does not hold the Life Path Periods reading"
! grep -q -F "Comprehensive Reading" "$TMP/bold" || fail "the replaced file holds the old reading"
# The comprehensive reading holds every topic's reading line for line.
html_text | grep -v '^$' >"$TMP/periods.txt"
(($(wc -l <"$TMP/periods.txt") >= 8)) || fail "the Life Path Periods reading is too short"
missing=$(grep -v -x -F -f "$TMP/comprehensive.txt" "$TMP/periods.txt" || true)
[[ -z $missing ]] || fail "lines not in the comprehensive reading: $missing"
