#!/usr/bin/env bash
# A drag over the reading leaves its text neither on the clipboard nor in the
# X primary selection, which a middle click pastes anywhere; what another
# program put there is gone as well. The view offers no menu of its own, and
# a copy with the keyboard still reaches the clipboard.
source "$(dirname "$0")/lib.sh"

command -v xclip >/dev/null || { echo "SKIP: xclip is not installed"; exit 77; }

# What a selection holds as text; empty when nothing or no text.
held() { timeout 5 xclip -o -selection "$1" 2>/dev/null || true; }
holds() { [[ $(held "$1") == *"$2"* ]]; }
lost() { ! holds "$1" "$2"; }

# Points of the reading view's text, in the page: near its top left corner
# and further down and right, both on the Personal Month reading.
FROM=(12 10) TO=(250 120)

start_main
proceed_with ada lovelace

step "text from another program on the clipboard and in the primary selection"
# xclip goes into the background and stays the owner until another takes over.
printf 'clipboard of another program' | xclip -selection clipboard
printf 'selection of another program' | xclip -selection primary
wait_until 5 holds clipboard 'clipboard of another program' || fail "the clipboard was not set up"
wait_until 5 holds primary 'selection of another program' ||
  fail "the primary selection was not set up"

step "a drag over the reading"
TOP=$(client_top "$MAIN")
point_at "$MAIN" $((PAGE_X + FROM[0])) $((PAGE_Y + FROM[1] + TOP))
xdotool mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync --window "$MAIN" \
    $((PAGE_X + FROM[0] + (TO[0] - FROM[0]) * step / 5)) $((PAGE_Y + FROM[1] + (TO[1] - FROM[1]) * step / 5 + TOP))
done
xdotool mouseup 1
wait_until 5 lost clipboard 'of another program' || fail "the clipboard still holds the other program's text"
wait_until 5 lost primary 'of another program' || fail "the primary selection still holds the other program's text"

step "a copy with the keyboard reaches the clipboard, so the drag selected text"
# The program handles the copy after the release, so the guard's work on the
# release is done once the copy is there.
keys_to "$MAIN" ctrl+c
wait_until 5 holds clipboard 'Personal Month' ||
  fail "the keyboard copy did not reach the clipboard: \"$(held clipboard)\""
lost primary 'Personal Month' || fail "the primary selection holds the reading: \"$(held primary)\""

step "a right click on the selected text: no menu, and the guard empties the clipboard"
click_window "$MAIN" $((PAGE_X + (FROM[0] + TO[0]) / 2)) $((PAGE_Y + (FROM[1] + TO[1]) / 2 + TOP)) 3
wait_until 5 lost clipboard 'Personal Month' || fail "the right click left the reading on the clipboard"
# A menu would take the keys; a copy that arrives shows there is none.
keys_to "$MAIN" ctrl+c
wait_until 5 holds clipboard 'Personal Month' || fail "the copy after the right click did not arrive (a menu open?)"
[[ -z $(popups) ]] || fail "a menu opened over the reading"
lost primary 'Personal Month' || fail "the primary selection holds the reading: \"$(held primary)\""

step "a selection made with the keys stays out of the primary selection"
printf 'clipboard of another program' | xclip -selection clipboard
wait_until 5 holds clipboard 'clipboard of another program' || fail "the clipboard was not set up"
keys_to "$MAIN" ctrl+a
# The copy after it shows that the keys reached the view.
keys_to "$MAIN" ctrl+c
wait_until 5 holds clipboard 'Personal Month' ||
  fail "the keyboard copy of the whole reading did not reach the clipboard: \"$(held clipboard)\""
lost primary 'Personal Month' || fail "the primary selection holds the reading: \"$(held primary)\""
