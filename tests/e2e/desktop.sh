#!/usr/bin/env bash
# Tessaro on a real X server, driven as a user drives it: Xvfb at 96 DPI, the openbox window
# manager, real pointer and key events from xdotool, results read back through the clipboard.
#
#   desktop.sh PROGRAM SOURCE_DIR [SCREENSHOT_DIR]
#
# PROGRAM is the built tessaro, SOURCE_DIR the source tree (the element placement table is read
# from it), SCREENSHOT_DIR receives calculator.png, table-scheme1.png and table-scheme3.png.
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
# E2E_KEEP=1 keeps the work folder (logs, settings file) for a look afterwards; a failed run
# always keeps it, with a picture of the screen.
# Conditions are handed to eval in single quotes, and screen points ("x y") split on purpose.
# shellcheck disable=SC2016,SC2046
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"
# shellcheck source=clipboard.sh
source "$here/clipboard.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM SOURCE_DIR [SCREENSHOT_DIR]" >&2
  exit 2
fi
program=$1
source_dir=$2
shots=${3:-}

xs_require Xvfb openbox xdotool xclip xprop xwininfo xdpyinfo import convert

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-e2e.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly CALC_TITLE='^Tessaro$'
readonly TABLE_TITLE='^Periodic Table of The Elements$'
readonly SETTINGS_NAME='Ostrin Tessaro.ini'
# Seconds allowed for anything the program should do at once; generous for a loaded machine.
readonly PATIENCE=30

# --- reporting -------------------------------------------------------------------------------

checks=0

# Saves what the screen showed into the work folder, which is then kept with the program's
# output and settings file (or into E2E_FAILURE_DIR), and stops the run.
fail() {
  echo "FAIL: $*"
  E2E_KEEP=1
  local keep=${E2E_FAILURE_DIR:-$XS_WORK}
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$keep/e2e-failure.png" 2>/dev/null &&
      echo "      screen saved as $keep/e2e-failure.png"
  fi
  echo "      work folder kept: $XS_WORK"
  if [ -s "$XS_WORK/tessaro.log" ]; then
    echo "      program output:"
    sed 's/^/      | /' "$XS_WORK/tessaro.log"
  fi
  exit 1
}

pass() {
  checks=$((checks + 1))
  echo "ok    $*"
}

expect_eq() {
  local what=$1 want=$2 got=$3
  [ "$want" = "$got" ] || fail "$what: expected '$want', got '$got'"
  pass "$what ($got)"
}

step() { echo "--- $*"; }

# expect_place WHAT WANT COMMAND...: waits a while for COMMAND to print WANT.
expect_place() {
  local what=$1 want=$2
  shift 2
  local place_of=("$@")
  if xs_wait_for 5 eval '[ "$("${place_of[@]}")" = "$want" ]'; then
    pass "$what ($want)"
  else
    fail "$what: expected '$want', got '$("${place_of[@]}")'"
  fi
}

# --- geometry --------------------------------------------------------------------------------

# Pixels for twips at 96 DPI, rounded half away from zero as the program's own conversion does.
px() {
  local t=$1
  if [ "$t" -ge 0 ]; then echo $(((t + 7) / 15)); else echo $(((t - 7) / 15)); fi
}

# Screen point of a place in twips on a window face that starts under the menu bar. The face
# height (twips) tells where the menu bar ends: everything above it in the client is menu bar.
face_point() {
  local win=$1 face_height=$2 tx=$3 ty=$4 cx cy h
  read -r cx cy < <(xs_client_origin "$win")
  read -r _ h < <(xs_client_size "$win")
  echo "$((cx + $(px "$tx"))) $((cy + h - $(px "$face_height") + $(px "$ty")))"
}

# The calculator's inner area below the menu bar is 4530 x 1125 twips; its controls lie in
# Frame1 at 15, -90.
calc_point() { face_point "$calc" 1125 $((15 + $1)) $((-90 + $2)); }
# The table's client area below its menu bar is 9045 x 4710 twips.
table_point() { face_point "$table" 4710 "$1" "$2"; }

# Element symbol, left and top in twips, one line per ElementIndex, from the placement table.
element_places() {
  sed -n '/kElementPlaces{{/,/^}};/ s/^ *{"\([A-Za-z]*\)", *\([0-9]*\), *\([0-9]*\),.*/\1 \2 \3/p' \
    "$source_dir/src/table/TableLayout.cpp"
}

# Screen point at the middle of an element button (435 x 420 twips).
element_point() {
  local symbol=$1 left top
  read -r left top < <(awk -v s="$symbol" '$1 == s {print $2, $3; exit}' "$XS_WORK/places")
  [ -n "$left" ] || fail "no element $symbol in the placement table"
  table_point $((left + 217)) $((top + 210))
}

# Moves the pointer onto a point with two motion events, so the window under it sees a move even
# when the pointer already stood there.
hover() {
  local x=$1 y=$2
  xdotool mousemove $((x - 2)) $((y - 1))
  xdotool mousemove "$x" "$y"
}

# --- clipboard -------------------------------------------------------------------------------

# clipboard_arm, clipboard_take and clipboard_out come from clipboard.sh.

# --- windows ---------------------------------------------------------------------------------

wait_active() {
  local win=$1 what=$2
  xs_wait_for "$PATIENCE" xs_is_active "$win" ||
    fail "$what did not become the active window (active: $(xdotool getactivewindow 2>/dev/null))"
}

# The pointer over the formula box gives it the focus and activates the calculator.
focus_formula() {
  hover $(calc_point $((645 + 1687)) $((255 + 180)))
  wait_active "$calc" "the calculator, with the pointer over its formula box,"
}

# The formula's plain text, copied with Ctrl+A Ctrl+C in the formula box; End then drops the
# selection so that typing appends.
read_formula() {
  focus_formula
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/formula"
  xdotool key End
  cat "$XS_WORK/formula"
}

# Replaces the formula by typed text: select all, then type over it.
type_formula() {
  focus_formula
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
}

# The result box's text, selected and copied as a user would: click into it, Ctrl+A, Ctrl+C.
read_result() {
  local x y
  read -r x y < <(calc_point $((1635 + 765)) $((750 + 142)))
  hover "$x" "$y"
  xdotool click 1
  wait_active "$calc" "the calculator, clicked in its result box,"
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/result"
  cat "$XS_WORK/result"
}

settings_file() { echo "$XDG_CONFIG_HOME/$SETTINGS_NAME"; }

# Value of a key in a section of the settings file.
setting() {
  awk -v section="[$1]" -v key="$2" '
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {sub(/^[^=]*=/, ""); sub(/\r$/, ""); print; exit}
  ' "$(settings_file)"
}

screenshot() {
  local win=$1 name=$2
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  # Park the pointer off both windows so that no hover state or tooltip shows in the picture.
  xdotool mousemove 1270 1010
  import -frame -window "$win" "$shots/$name" || fail "screenshot $name"
  echo "      saved $shots/$name"
}

# Colour of a screen pixel as hex RRGGBB.
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:u.p{0,0}]' info:- 2>/dev/null
}

# Hex id as the window manager's lists print it.
hex_id() { printf '0x%x' "$1"; }

# True when the window manager stacks window $1 above window $2.
stacked_above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# *//; s/,/ /g')
  awk -v a="$(hex_id "$1")" -v b="$(hex_id "$2")" \
    '{for (i = 1; i <= NF; i++) {if ($i == a) pa = i; if ($i == b) pb = i}} END {exit !(pa > pb && pb > 0)}' \
    <<<"$order"
}

# True while the window asks to be kept above others (_NET_WM_STATE_ABOVE).
kept_above() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE'; }

# Moves a window as a user dragging it would, and waits until it stands there. The window
# manager reads the point as the client area's or the frame's place, after the window's gravity
# hint; either is a move to that place.
move_window() {
  local win=$1 x=$2 y=$3
  xdotool windowmove "$win" "$x" "$y"
  xs_wait_for "$PATIENCE" eval '[ "$(xs_client_origin "$win")" = "$x $y" ] ||
    [ "$(xs_outer_corner "$win")" = "$x $y" ]' || fail "the window could not be moved to $x, $y"
}

start_program() {
  xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
  app_pid=$XS_LAST_PID
  calc=$(xs_find_window "$CALC_TITLE" 90) || fail "the calculator window did not appear"
  pass "calculator window '$(xdotool getwindowname "$calc")' mapped"
}

wait_exit() {
  local deadline=$((SECONDS + PATIENCE))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end"
    sleep 0.1
  done
  wait "$app_pid" 2>/dev/null
  pass "the program ended (exit code $?)"
}

# --- the session -----------------------------------------------------------------------------

mkdir -p "$XS_WORK/config" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

element_places >"$XS_WORK/places"
expect_eq "element places read from the placement table" 104 "$(wc -l <"$XS_WORK/places")"

step "X server and window manager"
xs_start_x || fail "Xvfb did not start"
xs_start_wm || fail "openbox did not start"
pass "Xvfb on $DISPLAY with openbox"

step "calculator: start with an empty settings store"
start_program
wait_active "$calc" "the calculator"
pass "the calculator is the active window at start"
expect_place "an empty store puts the calculator at 510, 510 twips" "34 34" xs_outer_corner "$calc"
read -r calc_w _ < <(xs_client_size "$calc")
expect_eq "calculator inner width at 96 DPI (4530 twips)" 302 "$calc_w"

step "calculator: typing and Enter"
xdotool type --delay 40 'H2O'
xdotool key Return
expect_eq "result of H2O after Enter" "18.01534" "$(read_result)"
expect_eq "formula after Enter (no line break)" "H2O" "$(read_formula)"

step "calculator: automatic mode"
type_formula 'NaCl'
expect_eq "formula typed with automatic mode off" "NaCl" "$(read_formula)"
expect_eq "result unchanged with automatic mode off" "18.01534" "$(read_result)"
focus_formula
xdotool key ctrl+m
expect_eq "Ctrl+M switches automatic mode on and calculates at once" "58.4428" "$(read_result)"
type_formula 'Fe2(SO4)3'
expect_eq "result follows typing in automatic mode" "399.8788" "$(read_result)"
type_formula 'Ku'
expect_eq "unknown element" "input error" "$(read_result)"

step "calculator: clear"
focus_formula
xdotool key ctrl+d
xdotool type --delay 40 'CuSO4.5H2O'
expect_eq "formula after Ctrl+D and typing (cleared, focus kept)" "CuSO4.5H2O" "$(read_formula)"
expect_eq "result of the hydrate" "249.6783" "$(read_result)"
focus_formula
screenshot "$calc" calculator.png

step "calculator: the exit question answered No"
xdotool key ctrl+q
xs_wait_for "$PATIENCE" eval '! xs_is_active "$calc"' || fail "Ctrl+Q showed no question"
question=$(xdotool getactivewindow)
expect_eq "title of the exit question" "Tessaro" "$(xdotool getwindowname "$question")"
xdotool key n
wait_active "$calc" "the calculator, after No,"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended although the answer was No"
pass "No keeps the program running"

step "table: Ctrl+T opens it"
focus_formula
xdotool key ctrl+d
xdotool key ctrl+t
table=$(xs_find_window "$TABLE_TITLE" 90) || fail "Ctrl+T showed no table window"
pass "table window '$(xdotool getwindowname "$table")' mapped"
wait_active "$table" "the table window"
read -r table_w _ < <(xs_client_size "$table")
expect_eq "table inner width at 96 DPI (9045 twips)" 603 "$table_w"
# It opens beside the calculator; a user may drag it elsewhere, and it goes where it is dragged.
move_window "$table" 420 220
screenshot "$table" table-scheme1.png

step "table: hovering and clicking elements, typing in the table"
click_element() {
  hover $(element_point "$1")
  wait_active "$table" "the table, with the pointer over $1,"
  xdotool click 1
}
click_element Cu
click_element S
click_element O
# Digits, "," "." and a lower-case x are appended; other characters are not.
xdotool type --delay 40 '4X(x5'
click_element H
xdotool type --delay 40 '2'
click_element O

step "table: right click on an element, copy element info"
hydrogen_info() {
  printf 'Tessaro 1.2 ELEMENT INFO:\r\n'
  printf -- '-%.0s' $(seq 41)
  printf '\r\n'
  printf 'symbol: H\r\n'
  printf 'english name: Hydrogen \r\n'
  printf 'czech name: vod\xc3\xadk \r\n'
  printf 'latin name: HYDROGENIUM \r\n'
  printf 'atomic number: 1 \r\n'
  printf 'atomic weight: 1.00797 \r\n'
  printf 'boiling point: -252.7 \xc2\xb0C\r\n'
  printf 'melting point: -259.2 \xc2\xb0C\r\n'
  printf 'density: 0.071 g/ml\r\n'
  printf 'electrone structure: 1s/1 \r\n'
  printf 'oxidation states: 1 \r\n'
  printf 'electronegativity: 2.1 \r\n'
  printf 'crystal structure: hexagonal\r\n'
}
hydrogen_info >"$XS_WORK/hydrogen.expected"
# The pointer onto an element, which fills the info panel with it; a right click pops up the
# element menu, whose items are then reached by their access keys: c(opy), p(rint), d(isplay).
open_element_menu() {
  hover $(element_point "$1")
  wait_active "$table" "the table, with the pointer over $1,"
  xdotool click 3
  xs_wait_for "$PATIENCE" xs_popup_shown || fail "a right click on $1 opened no element menu"
}
clipboard_arm
open_element_menu H
xdotool key c
clipboard_take "$XS_WORK/hydrogen.copied"
if ! cmp -s "$XS_WORK/hydrogen.expected" "$XS_WORK/hydrogen.copied"; then
  diff <(od -c "$XS_WORK/hydrogen.expected") <(od -c "$XS_WORK/hydrogen.copied")
  fail "hydrogen's element info on the clipboard differs (expected < > copied)"
fi
pass "hydrogen's element info on the clipboard, byte for byte ($(wc -c <"$XS_WORK/hydrogen.copied") bytes, 15 lines, CR LF)"

step "table: right click on an element, display element info"
open_element_menu He
xdotool key d
xs_wait_for "$PATIENCE" eval '! xs_is_active "$table"' || fail "the element menu's display item showed nothing"
info_box=$(xdotool getactivewindow)
expect_eq "title of the element info box" "Tessaro" "$(xdotool getwindowname "$info_box")"
xdotool key Return
xs_wait_for "$PATIENCE" eval '! xwininfo -id "$info_box" 2>/dev/null | grep -q IsViewable' ||
  fail "Enter did not close the element info box"
pass "Enter closes the element info box"
wait_active "$table" "the table, once the element info box is closed,"

step "table: a second right click in quick succession"
# The menu closed with Escape, then a second right press within the double-click interval of
# the first, as a user clicking twice quickly does.
open_element_menu H
xdotool key Escape
xs_wait_for "$PATIENCE" eval '! xs_popup_shown' || fail "Escape did not close the element menu"
xdotool click 3
xs_wait_for "$PATIENCE" xs_popup_shown || fail "the second right press opened no element menu"
pass "the second right press opens the element menu again"
xdotool key Escape
xs_wait_for "$PATIENCE" eval '! xs_popup_shown' || fail "Escape did not close the element menu"

step "table: the formula built by clicks and keys"
expect_eq "formula built in the table" "CuSO4x5H2O" "$(read_formula)"
expect_eq "result follows the table's input in automatic mode" "249.6783" "$(read_result)"

step "table: colour scheme by the Colors menu's shortcut"
read -r probe_x probe_y < <(awk '$1 == "Na" {print $2 + 60, $3 + 60}' "$XS_WORK/places")
read -r probe_x probe_y < <(table_point "$probe_x" "$probe_y")
hover $(element_point Na)
wait_active "$table" "the table, with the pointer over Na,"
scheme1_pixel=$(pixel_at "$probe_x" "$probe_y")
[ -n "$scheme1_pixel" ] || fail "could not read a screen pixel"
xdotool key ctrl+F3
xs_wait_for "$PATIENCE" eval '[ "$(pixel_at "$probe_x" "$probe_y")" != "$scheme1_pixel" ]' ||
  fail "Ctrl+F3 did not recolour the sodium button ($scheme1_pixel)"
pass "Ctrl+F3 recolours the buttons ($scheme1_pixel -> $(pixel_at "$probe_x" "$probe_y"))"
screenshot "$table" table-scheme3.png

step "docking: the toggle puts the calculator over the info panel and keeps it on top"
# The docking toggle chkOnTop: 420 x 420 twips at 8610, 4290 on the table face.
toggle_docking() {
  hover $(table_point $((8610 + 210)) $((4290 + 210)))
  wait_active "$table" "the table, with the pointer over the docking toggle,"
  xdotool click 1
}
# The calculator's outer corner lands 1290 + 25 twips right of and -90 + 530 twips below the
# table's outer corner: 88 and 29 pixels at 96 DPI.
docked_place() {
  local x y
  read -r x y < <(xs_outer_corner "$table")
  echo "$((x + 88)) $((y + 29))"
}
expect_docked() {
  local want
  want=$(docked_place)
  xs_wait_for "$PATIENCE" eval '[ "$(xs_outer_corner "$calc")" = "$want" ]' ||
    fail "$1: calculator at $(xs_outer_corner "$calc"), table at $(xs_outer_corner "$table"), expected $want"
  pass "$1: calculator's outer corner at $want, table's at $(xs_outer_corner "$table")"
}
toggle_docking
# The first move of a calculator placed at start can meet the same defect: the window manager
# may still hold the start's gravity when it takes the move.
expect_place "docked: calculator's outer corner at the table's corner + (88, 29)" "$(docked_place)" \
  xs_outer_corner "$calc"
xs_wait_for "$PATIENCE" kept_above "$calc" || fail "the docked calculator is not kept above"
pass "the docked calculator has _NET_WM_STATE_ABOVE"
stacked_above "$calc" "$table" || fail "the docked calculator is stacked below the table"
xs_is_active "$table" || fail "docking activated another window"
pass "stacked above the table, which stays the active window"
# A click on the table's title bar raises the table; the calculator stays above it.
read -r tx ty < <(xs_outer_corner "$table")
hover $((tx + 300)) $((ty + 8))
xdotool click 1
wait_active "$table" "the table, clicked on its title bar,"
stacked_above "$calc" "$table" || fail "the raised table covers the docked calculator"
pass "the table raised by its title bar stays below the docked calculator"
docked_at=$(xs_outer_corner "$calc")
move_window "$table" 380 300
expect_eq "moving the table leaves the docked calculator where it is" "$docked_at" "$(xs_outer_corner "$calc")"

step "docking: undocking and docking again at the table's new place"
toggle_docking
xs_wait_for "$PATIENCE" eval '! kept_above "$calc"' || fail "undocking left the calculator on top"
pass "undocked: _NET_WM_STATE_ABOVE removed"
expect_eq "undocking does not move the calculator" "$docked_at" "$(xs_outer_corner "$calc")"
toggle_docking
expect_docked "docked again"
xs_wait_for "$PATIENCE" kept_above "$calc" || fail "the calculator docked again is not kept above"
pass "docked again: _NET_WM_STATE_ABOVE"
read -r table_x table_y < <(xs_outer_corner "$table")

step "exit: the question answered Yes"
focus_formula
read -r calc_x calc_y < <(xs_outer_corner "$calc")
xdotool key ctrl+q
xs_wait_for "$PATIENCE" eval '! xs_is_active "$calc"' || fail "Ctrl+Q showed no question"
xdotool key y
wait_exit

step "settings written at exit"
[ -f "$(settings_file)" ] || fail "no settings file $(settings_file)"
pass "settings file '$SETTINGS_NAME' written"
expect_eq "auto" "True" "$(setting profile auto)"
expect_eq "CLeft: the calculator's last outer left edge in twips" $((calc_x * 15)) "$(setting profile CLeft)"
expect_eq "CTop: the calculator's last outer top edge in twips" $((calc_y * 15)) "$(setting profile CTop)"
expect_eq "TLeft: the table's last outer left edge in twips" $((table_x * 15)) "$(setting profile TLeft)"
expect_eq "TTop: the table's last outer top edge in twips" $((table_y * 15)) "$(setting profile TTop)"
expect_eq "value: the colour scheme" 3 "$(setting profile value)"
expect_eq "elements: info panel shown" True "$(setting profile elements)"
expect_eq "crystal: legend hidden" False "$(setting profile crystal)"
expect_eq "intable: docked at exit" 1 "$(setting profile intable)"
grep -q '^\[colors\]' "$(settings_file)" && fail "user colours written although scheme 3 was in use"
pass "no [colors] section with a built-in scheme"

step "second start: the stored settings come back"
start_program
wait_active "$calc" "the calculator at its second start"
expect_place "the calculator opens at its stored place" "$calc_x $calc_y" xs_outer_corner "$calc"
xdotool type --delay 40 'H2O'
expect_eq "automatic mode restored: the result follows typing" "18.01534" "$(read_result)"
focus_formula
xdotool key ctrl+t
table=$(xs_find_window "$TABLE_TITLE" 90) || fail "Ctrl+T showed no table window"
pass "table window mapped again"
xs_wait_for "$PATIENCE" kept_above "$calc" || fail "the calculator was not docked at the table's load"
pass "docked at the table's load: _NET_WM_STATE_ABOVE"
expect_place "the table opens at its stored place" "$table_x $table_y" xs_outer_corner "$table"
expect_place "docked at load: the calculator at the table's corner + (88, 29)" "$(docked_place)" \
  xs_outer_corner "$calc"

step "closing by the title bar's close button asks nothing"
# Moved first, so that the place this exit writes differs from the one stored before.
move_window "$calc" 60 600
read -r calc_x calc_y < <(xs_outer_corner "$calc")
read -r client_w _ < <(xs_client_size "$calc")
read -r frame_l frame_r _ < <(xs_frame_extents "$calc")
# openbox draws the close button at the right end of the title bar.
hover $((calc_x + frame_l + client_w + frame_r - 11)) $((calc_y + 10))
xdotool click 1
wait_exit
expect_eq "CLeft written at the close" $((calc_x * 15)) "$(setting profile CLeft)"
expect_eq "CTop written at the close" $((calc_y * 15)) "$(setting profile CTop)"
expect_eq "intable still 1" 1 "$(setting profile intable)"

echo "$checks checks passed"
