#!/usr/bin/env bash
# Tessaro on a real X server, driven as a user drives it: Xvfb at 96 DPI, the openbox window
# manager, real pointer and key events from xdotool, results read back through the clipboard.
#
#   desktop.sh PROGRAM SOURCE_DIR [SCREENSHOT_DIR]
#
# PROGRAM is the built tessaro, SOURCE_DIR the source tree (the element placement table is read
# from it), SCREENSHOT_DIR receives calculator.png, table-scheme1.png and table-scheme3.png.
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# E2E_KEEP=1 keeps the work folder (logs, settings file) for a look afterwards; a failed run
# always keeps it, with a picture of the screen.
# Conditions are handed to eval in single quotes, and screen points ("x y") split on purpose.
# shellcheck disable=SC2016,SC2046

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 2 3 $# "$0 PROGRAM SOURCE_DIR [SCREENSHOT_DIR]"
program=$1
source_dir=$2
shots=${3:-}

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

# Element symbol, left and top in twips, one line per ElementIndex, from the placement table.
element_places() {
  sed -n '/kElementPlaces{{/,/^}};/ s/^ *{"\([A-Za-z]*\)", *\([0-9]*\), *\([0-9]*\),.*/\1 \2 \3/p' \
    "$source_dir/src/table/TableLayout.cpp"
}

# Left and top in twips of an element's button on the table's face.
element_place() {
  local place
  place=$(awk -v s="$1" '$1 == s {print $2, $3; exit}' "$XS_WORK/places")
  [ -n "$place" ] || fail "no element $1 in the placement table"
  echo "$place"
}

# Screen point at the middle of an element button (435 x 420 twips).
element_point() {
  local left top
  read -r left top < <(element_place "$1")
  table_point $((left + 217)) $((top + 210))
}

# Replaces the formula by typed text: select all, then type over it.
type_formula() {
  focus_formula
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
}

# Moves a window as a user dragging it would, and waits until it stands there. The window
# manager reads the point as the client area's or the frame's place, after the window's gravity
# hint; either is a move to that place.
move_window() {
  local win=$1 x=$2 y=$3
  xdotool windowmove "$win" "$x" "$y"
  xs_wait_for "$PATIENCE" eval '[ "$(xs_client_origin "$win")" = "$x $y" ] ||
    [ "$(xs_outer_corner "$win")" = "$x $y" ]' || fail "the window could not be moved to $x, $y"
}

wait_exit() {
  await_exit "$app_pid" || fail "the program did not end"
  pass "the program ended (exit code $exit_code)"
}

# --- the session -----------------------------------------------------------------------------

xs_session e2e xdotool xclip xprop xwininfo import convert
pass "Xvfb on $DISPLAY with openbox"
element_places >"$XS_WORK/places"
expect_eq "element places read from the placement table" 104 "$(wc -l <"$XS_WORK/places")"

step "calculator: start with an empty settings store"
start_program
pass "calculator window '$(xdotool getwindowname "$calc")' mapped"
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
open_table
pass "table window '$(xdotool getwindowname "$table")' mapped"
wait_active "$table" "the table window"
read -r table_w _ < <(xs_client_size "$table")
expect_eq "table inner width at 96 DPI (9045 twips)" 603 "$table_w"
# It opens beside the calculator; a user may drag it elsewhere, and it goes where it is dragged.
move_window "$table" 420 220
screenshot "$table" table-scheme1.png

step "table: hovering and clicking elements, typing in the table"
click_element() {
  hover "$(element_point "$1")"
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
open_element_menu() { element_menu "$1" $(element_place "$1"); }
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
hover "$(element_point Na)"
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
  hover "$(table_point $((8610 + 210)) $((4290 + 210)))"
  wait_active "$table" "the table, with the pointer over the docking toggle,"
  xdotool click 1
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
[ -f "$XDG_CONFIG_HOME/$SETTINGS_NAME" ] || fail "no settings file $XDG_CONFIG_HOME/$SETTINGS_NAME"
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
grep -q '^\[colors\]' "$XDG_CONFIG_HOME/$SETTINGS_NAME" && fail "user colours written although scheme 3 was in use"
pass "no [colors] section with a built-in scheme"

step "second start: the stored settings come back"
start_program
pass "calculator window '$(xdotool getwindowname "$calc")' mapped"
wait_active "$calc" "the calculator at its second start"
expect_place "the calculator opens at its stored place" "$calc_x $calc_y" xs_outer_corner "$calc"
xdotool type --delay 40 'H2O'
expect_eq "automatic mode restored: the result follows typing" "18.01534" "$(read_result)"
focus_formula
open_table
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
