#!/usr/bin/env bash
# Undo in the formula box on a real X server (Xvfb at 96 DPI with openbox), with xdotool's keys
# and pointer: a formula typed in two runs and cleared by Ctrl+D comes back with its result by
# Ctrl+Z, a typed run goes as one step, the context menu's Undo and Redo (opened by the Menu
# key) work, Ctrl+Y and Ctrl+Shift+Z redo, and the clear button's clearing is taken back too.
# The formula and the result are read back through the clipboard.
#
#   undo.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1

popup_gone() { ! xs_popup_shown; }

# Opens the formula box's context menu by the Menu key and chooses an item by its access key.
choose_from_context_menu() {
  xdotool key Menu
  xs_wait_for "$PATIENCE" xs_popup_shown || fail "the Menu key opened no context menu"
  xdotool key "$1"
  xs_wait_for "$PATIENCE" popup_gone || fail "the context menu's '$1' left the menu open"
}

xs_session undo xdotool xclip xprop xwininfo

step "calculator: automatic mode, a formula typed in two runs"
start_program
wait_active "$calc" "the calculator"
focus_formula
xdotool key ctrl+m
xdotool type --delay 40 'Ca'
expect_eq "first run typed" "Ca" "$(read_formula)"
xdotool type --delay 40 '(OH)2'
expect_eq "second run typed" "Ca(OH)2" "$(read_formula)"
expect_eq "its result" "74.09474" "$(read_result)"

step "Ctrl+D, then Ctrl+Z"
xdotool key ctrl+d
xdotool key ctrl+z
expect_eq "Ctrl+Z brings the cleared formula back" "Ca(OH)2" "$(read_formula)"
expect_eq "with its result" "74.09474" "$(read_result)"
xdotool key ctrl+z
expect_eq "the next Ctrl+Z takes back the whole second run" "Ca" "$(read_formula)"
expect_eq "and the result follows" "40.08" "$(read_result)"

step "the context menu's Redo and Undo"
choose_from_context_menu r
expect_eq "Redo from the context menu" "Ca(OH)2" "$(read_formula)"
choose_from_context_menu u
expect_eq "Undo from the context menu" "Ca" "$(read_formula)"

step "Ctrl+Y and Ctrl+Shift+Z"
xdotool key ctrl+y
expect_eq "Ctrl+Y redoes" "Ca(OH)2" "$(read_formula)"
xdotool key ctrl+z
expect_eq "Ctrl+Z once more" "Ca" "$(read_formula)"
xdotool key ctrl+shift+z
expect_eq "Ctrl+Shift+Z redoes" "Ca(OH)2" "$(read_formula)"
expect_eq "with its result" "74.09474" "$(read_result)"

step "the clear button, then Ctrl+Z"
hover "$(calc_point $((4050 + 187)) $((255 + 180)))"
xdotool click 1
focus_formula
xdotool key ctrl+z
expect_eq "Ctrl+Z brings back what the clear button cleared" "Ca(OH)2" "$(read_formula)"
expect_eq "with its result" "74.09474" "$(read_result)"

echo "all undo checks passed"
