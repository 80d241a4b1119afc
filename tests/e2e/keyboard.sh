#!/usr/bin/env bash
# Tessaro driven by the keyboard alone on a real X server (Xvfb at 96 DPI with openbox): type a
# formula, open the table, walk by arrows to copper, open its menu with Shift+F10 and copy its
# info, which must equal the copy made through the right-click menu; PgDn in the help window
# changes what is shown; the About window stands centred over the calculator.
#
#   keyboard.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1

# Prints "x y" of the middle of the window's frame.
frame_middle() {
  local x y w h
  read -r x y w h < <(frame_of "$1")
  echo "$((x + w / 2)) $((y + h / 2))"
}

xs_session keys xdotool xclip xprop xwininfo import
# The pointer parked in a corner, away from every window, for the whole keyboard path.
xdotool mousemove 1270 1010

step "calculator: typing a formula"
start_program
wait_active "$calc" "the calculator"
xdotool type --delay 40 'CuSO4.5H2O'
xdotool key Return
pass "typed CuSO4.5H2O and Enter"

step "table: Ctrl+T, arrows to Cu, Shift+F10, copy"
open_table
wait_active "$table" "the table"
# The focus starts on hydrogen: down to potassium, then right along row 4 to copper.
xdotool key --delay 60 Down Down Down Right Right Right Right Right Right Right Right Right Right
clipboard_arm
xdotool key shift+F10
xs_wait_for "$PATIENCE" xs_popup_shown || fail "Shift+F10 opened no element menu"
pass "Shift+F10 opens the element menu"
xdotool key c
clipboard_take "$XS_WORK/keyboard.copied"
grep -q '^symbol: Cu' "$XS_WORK/keyboard.copied" ||
  fail "the keyboard copy is not copper's: $(head -c 200 "$XS_WORK/keyboard.copied")"
pass "the arrows led to Cu and its info was copied"

step "table: the right-click export of the same element"
clipboard_arm
# Cu stands at 5040, 1665 twips on the face.
element_menu Cu 5040 1665
xdotool key c
clipboard_take "$XS_WORK/mouse.copied"
cmp -s "$XS_WORK/keyboard.copied" "$XS_WORK/mouse.copied" ||
  fail "keyboard and right-click copies differ: $(diff "$XS_WORK/keyboard.copied" "$XS_WORK/mouse.copied")"
pass "the keyboard copy equals the right-click copy ($(wc -c <"$XS_WORK/mouse.copied") bytes)"
xdotool mousemove 1270 1010

step "help: PgDn scrolls"
xdotool windowactivate "$calc"
wait_active "$calc" "the calculator"
xdotool key F1
help=$(xs_find_window '^Tessaro Help' 90) || fail "F1 showed no help window"
wait_active "$help" "the help window"
sleep 0.5
before=$(picture_of "$help")
help_changed() { [ "$(picture_of "$help")" != "$before" ]; }
xdotool key Next
xs_wait_for "$PATIENCE" help_changed || fail "PgDn left the help window as it was"
pass "PgDn changes what the help window shows"
xdotool key alt+o
xs_wait_for "$PATIENCE" xs_no_window '^Tessaro Help' || fail "Alt+O did not close the help"

step "about: centred over the calculator"
wait_active "$calc" "the calculator after the help"
xdotool key alt+h Down Return
about=$(xdotool search --onlyvisible --name '^Tessaro$' | grep -v "^$calc$" | head -n1)
[ -n "$about" ] || fail "the Help menu's About item showed no window"
sleep 0.5
read -r ax ay < <(frame_middle "$about")
read -r cx cy < <(frame_middle "$calc")
if [ $((ax - cx)) -lt -2 ] || [ $((ax - cx)) -gt 2 ] || [ $((ay - cy)) -lt -2 ] || [ $((ay - cy)) -gt 2 ]; then
  fail "About's middle at $ax $ay, the calculator's at $cx $cy"
fi
pass "About's frame middle $ax $ay over the calculator's $cx $cy"
xdotool key Escape

echo "all keyboard checks passed"
