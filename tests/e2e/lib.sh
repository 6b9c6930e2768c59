# Shared by the end-to-end scripts, sourced with the program's path as the
# script's first argument. It gives the script a private Xvfb server and a
# private HOME, configuration and runtime folder, so the scripts can run side
# by side and leave nothing behind.
# shellcheck disable=SC2034 # the names set here are used by the scripts
set -Eeuo pipefail
# Names the command that stopped a script, which set -e alone keeps quiet.
# Command substitutions inherit the trap even inside a condition, so the
# helpers below end them with "|| true" where a failure is an answer.
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND" >&2' ERR

APP=${1:?usage: $0 path/to/quorvane}

for tool in Xvfb xauth xdotool import convert compare timeout pgrep; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

# The whole script has a limit below ctest's, so that it can still report
# and clean up: at the limit, timeout stops the script and everything it
# started.
E2E_SECONDS=${E2E_SECONDS:-45}
if [[ -z ${QUORVANE_E2E_LIMITED:-} ]]; then
  export QUORVANE_E2E_LIMITED=1
  exec timeout --kill-after=10 "$E2E_SECONDS" bash "$0" "$@"
fi

TMP=$(mktemp -d)
mkdir -p "$TMP/home" "$TMP/config" "$TMP/tmp" "$TMP/bin"
mkdir -m 0700 "$TMP/runtime"
export HOME=$TMP/home XDG_CONFIG_HOME=$TMP/config XDG_RUNTIME_DIR=$TMP/runtime TMPDIR=$TMP/tmp
export XDG_CACHE_HOME=$TMP/home/.cache XDG_DATA_HOME=$TMP/home/.local/share
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# A desktop session, theme or bus from outside would swap in other dialogs or
# another way of opening pages than the ones driven here.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
  DBUS_SESSION_BUS_ADDRESS BROWSER DEFAULT_BROWSER KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

# For a sanitizer build: a leak in a library Qt loads is not the program's.
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$HERE/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

CONF=$XDG_CONFIG_HOME/Quorvane/Quorvane.conf
LOCK=$XDG_RUNTIME_DIR/quorvane.lock
URLS=$TMP/urls
SITE=https://www.quorvane.example
MAIN_TITLE='Quorvane v1.0'
BOX_TITLE='Quorvane'

# Pages open through xdg-open on PATH; this one only records the address.
cat >"$TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>'$URLS'
EOF
chmod +x "$TMP/bin/xdg-open"
export PATH=$TMP/bin:$PATH

APP_PIDS=()
XVFB_PID=

# Ends a process: asks it to, and kills it if it is still there after five
# seconds.
stop_process() {
  kill "$1" 2>/dev/null || return 0
  wait_until 5 stopped "$1" 2>/dev/null || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# What a failed run leaves to read: the visible windows, the lock file and
# which started programs still run.
show_state() {
  local id pid
  echo "--- visible windows (id, PID, geometry, title)"
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
    local X=? Y=? WIDTH=? HEIGHT=? SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null || true)"
    echo "$id PID $(xdotool getwindowpid "$id" 2>/dev/null || echo ?)" \
      "${WIDTH}x$HEIGHT+$X+$Y \"$(xdotool getwindowname "$id" 2>/dev/null || true)\""
  done
  echo "--- lock file $LOCK"
  if [[ -e $LOCK ]]; then
    ls -l "$LOCK"
    cat -v "$LOCK"
  else
    echo "(none)"
  fi
  echo "--- started programs"
  for pid in "${APP_PIDS[@]}"; do
    if running "$pid"; then echo "$pid running"; else echo "$pid ended"; fi
  done
}

cleanup() {
  local rc=$?
  if ((rc != 0 && rc != 77)); then show_state >&2 || true; fi
  if declare -F test_cleanup >/dev/null; then test_cleanup || true; fi
  for pid in "${APP_PIDS[@]}"; do stop_process "$pid"; done
  [[ -z $XVFB_PID ]] || stop_process "$XVFB_PID"
  if ((rc != 0)) && [[ -s $TMP/app.log ]]; then
    echo "--- program output" >&2
    cat "$TMP/app.log" >&2
  fi
  rm -rf "$TMP"
  exit "$rc"
}
trap cleanup EXIT
trap 'fail "stopped by SIGTERM (the time limit is $E2E_SECONDS s)"' TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

step() { echo "-- $*"; }

today() { date +%F; }

write_conf() {
  mkdir -p "$(dirname "$CONF")"
  printf '[General]\nLastUpdate=%s\n' "$1" >"$CONF"
}

# The update reminder stays away when the stored date is today's.
fresh_conf() { write_conf "$(today)"; }

# Runs a command every tenth of a second until it succeeds; gives up after
# the given number of seconds, and with "--while PID" as soon as that
# process has ended (after one last try), saying why on stderr.
wait_until() {
  local pid=
  if [[ $1 == --while ]]; then
    pid=$2
    shift 2
  fi
  local seconds=$1
  shift
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  until "$@"; do
    if [[ -n $pid ]] && stopped "$pid"; then
      "$@" && return 0
      echo "-- PID $pid ended while waiting for: $*" >&2
      return 1
    fi
    if ((${EPOCHREALTIME//[!0-9]/} >= deadline)); then
      echo "-- gave up after $seconds s waiting for: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Starts the program in the background; its PID is in APP_PID.
start_app() {
  "$APP" >>"$TMP/app.log" 2>&1 &
  APP_PID=$!
  APP_PIDS+=("$APP_PID")
}

running() { kill -0 "$1" 2>/dev/null; }
stopped() { ! running "$1"; }

# The X server picks a free display itself and names it (-displayfd), so
# scripts started side by side never pick the same one. It must not reset
# when its last client leaves: a reset drops a program that is just
# connecting, as when an xdotool poll ends while the program starts. Only
# clients with its cookie get in; it reads the cookie from a file of its
# own, whatever display number the file gives.
start_x_server() {
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauth -q -f "$TMP/server-auth" add :0 . "$cookie" 2>/dev/null
  : >"$TMP/display"
  Xvfb -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$TMP/server-auth" -displayfd 3 \
    3>"$TMP/display" >>"$TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  # The number is ready once its line is complete.
  display_known() { local n; IFS= read -r n <"$TMP/display" && [[ $n =~ ^[0-9]+$ ]]; }
  wait_until --while "$XVFB_PID" 10 display_known || fail "Xvfb did not start: $(cat "$TMP/xvfb.log")"
  export DISPLAY=:$(<"$TMP/display") XAUTHORITY=$TMP/xauthority
  xauth -q add "$DISPLAY" . "$cookie" 2>/dev/null
}
start_x_server

# Visible windows with exactly this title; Qt also keeps an unmapped helper
# window named after the program, which must not count as a box.
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
count_windows() { windows "$1" | grep -c . || true; }
has_windows() { (($(count_windows "$1") >= ${2:-1})); }
no_windows() { (($(count_windows "$1") == 0)); }

# Waits, while the last started program runs, for a window with this title
# and prints its id.
wait_window() {
  wait_until --while "${APP_PID:-}" "${2:-15}" has_windows "$1" ||
    fail "no window titled \"$1\" appeared"
  windows "$1" | head -n 1
}

# Visible windows of the last started program.
app_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; }
count_app_windows() { app_windows | grep -c . || true; }

# Waits until the main window's program has handled the input sent so far:
# it opens its File menu only after the events before. Closes the menu again.
wait_input_handled() {
  local before
  before=$(count_app_windows)
  menu_shown() { (($(count_app_windows) > before)); }
  menu_gone() { (($(count_app_windows) == before)); }
  keys_to "$MAIN" alt+f
  wait_until --while "$APP_PID" 5 menu_shown || fail "the File menu did not open"
  xdotool key Escape
  wait_until --while "$APP_PID" 5 menu_gone || fail "the File menu did not close"
}

# Without a window manager nothing hands the focus back when a box closes.
focus() { timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 did not take the focus"; }

# Keys to a window: focus it, then send them.
keys_to() {
  local win=$1
  shift
  focus "$win"
  xdotool key --delay 30 "$@"
}

type_to() {
  focus "$1"
  xdotool type --delay 30 "$2"
}

# Positions come from the window's layout, given in twips (1/1440 inch, 15 to
# a pixel): the client area is 626 x 440 pixels, whatever the font. Only the
# menu bar above it is as tall as its font makes it, so the client area's top
# is read off the window's height.
CLIENT_W=626 CLIENT_H=440
client_top() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((HEIGHT - CLIENT_H))
}

# A person's pause on a control before clicking it. Nothing waits on it: what
# a test waits for, it checks with a limit.
PAUSE=0.2

# Moves the pointer onto a point of a window and pauses there.
point_at() {
  xdotool mousemove --sync --window "$1" "$2" "$3"
  sleep "$PAUSE"
}

# Moves onto a point of a window, pauses, clicks: window x y [button].
click_window() {
  point_at "$1" "$2" "$3"
  xdotool click "${4:-1}"
}

# The same at a point of the main window's client area.
click() { click_window "$1" "$2" $(($3 + $(client_top "$1"))); }

# The picture buttons' rectangles in the client area (left, top, width,
# height; Exit at 8490, 100 and Help at 7680, 100 twips, 660 x 585) and the
# pictures they show, as the program has them.
PICTURES=$HERE/../../resources
button_rect() {
  case $1 in
    exit) echo 566 6 44 39 ;;
    help) echo 512 6 44 39 ;;
    print) echo $((PAGE_X + 120)) $((PAGE_Y + 312)) 84 26 ;;
    proceed | save) echo $((PAGE_X + 205)) $((PAGE_Y + 312)) 84 26 ;;
  esac
}

# True when the picture button (exit, help, print, proceed, save) shows the
# given picture (save, save-hyper, ...).
shows_picture() {
  local left top width height differ
  read -r left top width height <<<"$(button_rect "$2")"
  shoot "$1"
  crop_to "$TMP/button.png" "$width" "$height" "$left" "$top"
  differ=$(compare -metric AE -fuzz 10% "$TMP/button.png" "$PICTURES/$3.jpg" null: 2>&1 || true)
  [[ $differ == 0 ]]
}

# Moves the pointer onto a picture button of the main window, coming from
# just above it, waits until it shows its hover picture, then clicks.
press_button() {
  local left top width height above
  read -r left top width height <<<"$(button_rect "$1")"
  above=$(client_top "$MAIN")
  xdotool mousemove --sync --window "$MAIN" $((left + width / 2)) $((top + above - 3))
  point_at "$MAIN" $((left + width / 2)) $((top + height / 2 + above))
  wait_until 5 shows_picture "$MAIN" "$1" "$1-hyper" || fail "$1 does not show its hover picture"
  xdotool click 1
}

# The controls of a box or dialog, found in its picture: rows of controls are
# bands of rows that hold anything but the background, counted from the
# bottom (1 is the lowest); a control is a run of such columns within a band,
# and anything narrower than a short word is left out.
# Prints the middle of each control of that band as "x y" in the window's
# coordinates, from left to right.
controls_in_band() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root "$TMP/box.png"
  convert "$TMP/box.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage -depth 8 txt:- |
    awk -v band="$2" -v W="$WIDTH" -v H="$HEIGHT" '
      NR > 1 { split($1, p, /[,:]/); c[p[1], p[2]] = $3 }
      END {
        bg = c[1, H - 2]
        # A band lower than a line of text (a size grip) is not a row.
        n = 0; inside = 0
        for (y = H - 2; y >= 0; y--) {
          used = 0
          for (x = 1; x < W - 1 && !used; x++) if (y > 0 && c[x, y] != bg) used = 1
          if (used && !inside) from = y
          if (!used && inside && from - y >= 12 && ++n == band) { top = y + 1; bottom = from; break }
          inside = used
        }
        if (n < band) exit 1
        gap = 99; start = -1
        for (x = 1; x < W - 1; x++) {
          used = 0
          for (y = top; y <= bottom && !used; y++) if (c[x, y] != bg) used = 1
          if (used) { if (start < 0) start = x; last = x; gap = 0; continue }
          if (start >= 0 && ++gap >= 4) {
            if (last - start >= 10) printf "%d %d\n", (start + last) / 2, (top + bottom) / 2
            start = -1
          }
        }
        if (start >= 0 && last - start >= 10) printf "%d %d\n", (start + last) / 2, (top + bottom) / 2
      }'
}

# Clicks a button of a message box with the mouse. The boxes' buttons are the
# lowest row of controls, in the platform's order: Yes before No.
# A box is mapped a moment before it is painted, so its picture is read
# until it shows the buttons it should have.
box_shows_buttons() {
  BUTTONS=$(controls_in_band "$1" 1) || return 1
  [[ $(wc -l <<<"$BUTTONS") == "$2" ]]
}
click_box_button() {
  local at count=2
  [[ $2 == OK ]] && count=1
  wait_until 5 box_shows_buttons "$1" "$count" ||
    fail "box $1 does not show $count button(s): \"${BUTTONS:-}\""
  case $2 in
    Yes) at=$(head -n 1 <<<"$BUTTONS") ;;
    No | OK) at=$(tail -n 1 <<<"$BUTTONS") ;;
  esac
  # shellcheck disable=SC2086 # x and y
  click_window "$1" $at
}

dialog_shows_band() {
  BUTTONS=$(controls_in_band "$1" "$2") || return 1
  [[ -n $BUTTONS ]]
}
# Clicks Save or Cancel in the save dialog with the mouse: they stand one
# above the other at the right end of its two lowest rows.
click_dialog_button() {
  local band=1 at
  [[ $2 == Save ]] && band=2
  wait_until 5 dialog_shows_band "$1" "$band" || fail "no $2 button found in dialog $1"
  at=$(tail -n 1 <<<"$BUTTONS")
  # shellcheck disable=SC2086 # x and y
  click_window "$1" $at
}

# Popups (a tool tip, a menu, a completion list) are placed by the window
# system without asking; they are no boxes, whatever their title.
popup() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }
boxes() {
  local id
  for id in $(windows "$BOX_TITLE"); do popup "$id" || echo "$id"; done
}
# The program's popups that are shown.
popups() {
  local id
  for id in $(app_windows); do popup "$id" && echo "$id"; done
  return 0
}
count_boxes() { boxes | grep -c . || true; }

# Waits for a box or dialog other than the given ones and prints its id.
# shellcheck disable=SC2120 # the ones to pass over are optional
new_box() {
  local id
  for id in $(boxes); do
    [[ " $* " == *" $id "* ]] || { NEW_BOX=$id; return 0; }
  done
  return 1
}
# shellcheck disable=SC2120
wait_box() {
  wait_until --while "${APP_PID:-}" 15 new_box "$@" ||
    fail "no further box or dialog titled \"$BOX_TITLE\" appeared"
  echo "$NEW_BOX"
}

# Waits until a box or dialog is no longer shown.
gone() { ! boxes | grep -qx "$1"; }
wait_gone() { wait_until "${2:-5}" gone "$1" || fail "${3:-window $1} did not close"; }

# The completion list that typing a path into the dialog's name box opens,
# once it has found its entries; a click on its middle takes its one entry.
has_popup() { [[ -n $(popups) ]]; }
no_popup() { ! has_popup; }
take_completion() {
  wait_until 5 has_popup || fail "no completion list opened"
  local list
  list=$(popups | head -n 1)
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$list")"
  click_window "$list" $((WIDTH / 2)) $((HEIGHT / 2))
  wait_until 5 no_popup || fail "the completion list stayed open"
}

# The headings of the comprehensive reading, in its order.
HEADINGS=(
  "Your Personal Month is: " "Your BirthDay Number is: " "Your Hidden Passion Number is: "
  "Your Current LifePath Period Number is: " "Your Personal Year Number is: " "Pinnacle Phases"
  "Your Subconscious Self Number is: " "Your Life Path Number is: "
  "Your Destiny Or Expression Number is: " "Your Karmic Lessons Number is: "
  "Your Challenge Number is: " "Your Karmic Debt Number is: " "Your Balance Number is: "
  "Your Personal Day is: " "Your Rational Thought Number is: " "Your HP Bridge Number is: "
  "Your LE Bridge Number is: " "Your Essence Number is: "
  "Your Realization Or Maturity Number is: " "Your Inner Dreams Or Personality Number is: "
  "Your Planes of Expression is towards " "Your Soul Urge Or Heart's Desire Number is: "
)

# Client-area positions of the controls: the pages at 4730, 840 twips; the
# picture buttons of the pages by their middle within the page (Proceed at
# 3075, 4680 and 1260 x 390 twips); the name boxes by their top left corner
# within the page; the tree at 200, 840 and 4450 x 5200 twips.
PAGE_X=315 PAGE_Y=56
page_click() { click "$1" $((PAGE_X + $2)) $((PAGE_Y + $3)); }
PROCEED=(247 325) PRINT=(162 325) SAVE=(247 325)
FIRST_NAME=(104 92) MIDDLE_NAME=(104 124) LAST_NAME=(104 156) NAME_BOX=(166 19)
TREE_X=13 TREE_Y=56 TREE_W=296 TREE_H=346

# Takes a screenshot of the screen; the colour helpers below read it in the
# client coordinates of the given window.
SHOT=$TMP/shot.png
shoot() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  SHOT_X=$X SHOT_Y=$((Y + HEIGHT - CLIENT_H))
  import -window root "$SHOT"
}

# Colour of one client pixel as R,G,B.
colour_at() {
  convert "$SHOT" -crop "1x1+$((SHOT_X + $1))+$((SHOT_Y + $2))" +repage -depth 8 \
    -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}
page_colour_at() { colour_at $((PAGE_X + $1)) $((PAGE_Y + $2)); }

# Cuts a client rectangle out of the screenshot: file width height x y.
crop_to() {
  convert "$SHOT" -crop "$2x$3+$((SHOT_X + $4))+$((SHOT_Y + $5))" +repage "$1"
}

# Number of pixels of an exact colour (#RRGGBB) in a client rectangle.
count_colour() {
  convert "$SHOT" -crop "$2x$3+$((SHOT_X + $4))+$((SHOT_Y + $5))" +repage -depth 8 txt:- |
    grep -c -i "$1" || true
}

# Addresses the fake xdg-open received, one a line.
urls() { cat "$URLS" 2>/dev/null || true; }
url_count_at_least() { (($(urls | grep -c . || true) >= $1)); }
# True once no recording xdg-open runs: a program that has ended started
# its openers before it ended, so the record then holds every page it asked
# for.
pages_recorded() { ! pgrep -f -- "$TMP/bin/xdg-open" >/dev/null; }

# Waits for the program to end by itself and checks its exit status.
expect_exit() {
  local pid=$1 status=0
  wait_until "${2:-10}" stopped "$pid" || fail "the program (PID $pid) did not end"
  wait "$pid" || status=$?
  ((status == 0)) || fail "the program ended with status $status"
}

# Starts the program with today's date stored and waits for the main window.
start_main() {
  [[ -f $CONF ]] || fresh_conf
  start_app
  MAIN=$(wait_window "$MAIN_TITLE")
}

# Clicks into a name box (FIRST_NAME, MIDDLE_NAME or LAST_NAME) and types.
enter_name() {
  local -n box=$1
  page_click "$MAIN" $((box[0] + NAME_BOX[0] / 2)) $((box[1] + NAME_BOX[1] / 2))
  type_to "$MAIN" "$2"
}

# Proceeds from the input page with the given first and last name.
proceed_with() {
  enter_name FIRST_NAME "$1"
  enter_name LAST_NAME "$2"
  page_click "$MAIN" "${PROCEED[@]}"
  wait_until 5 reading_page_in_front || fail "the reading page did not come to the front"
}

input_page_in_front() {
  shoot "$MAIN"
  [[ $(page_colour_at 2 200) == 89,73,110 ]]
}

# The reading view's white background where the input page is purple.
reading_page_in_front() {
  shoot "$MAIN"
  local y
  for y in 20 150 290; do
    [[ $(page_colour_at 10 "$y") == 255,255,255 ]] || return 1
  done
}

# Chooses a tree node by typing its text into the focused tree and presses
# Return, which reports a node click. A click just inside the tree's top edge
# gives the tree the focus: it lands on the first row, "User Information",
# however tall the font makes the rows, and only brings the input page up.
choose_node() {
  click "$MAIN" $((TREE_X + TREE_W / 3)) $((TREE_Y + 5))
  type_to "$MAIN" "$1"
  keys_to "$MAIN" Return
}

# File > Exit by its mnemonics. Qt hands keys to an open menu whichever
# window has the X focus, so the second key needs no wait.
quit_via_menu() {
  keys_to "$MAIN" alt+f x
  expect_exit "$APP_PID"
}
