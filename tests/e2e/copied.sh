#!/usr/bin/env bash
# A formula as copied from a web page, with spaces around its middle dot, typed key by key and
# pasted into the calculator on a real X server (Xvfb at 96 DPI with openbox): both read as the
# plain formula, while spaces without a copied dot keep their meaning.
#
#   copied.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1
readonly COPIED='CuSO4 · 5 H2O'

# Empties the formula box (Ctrl+D) and types the text into it key by key.
type_afresh() {
  focus_formula
  xdotool key ctrl+d
  xdotool type --delay 60 "$1"
}

xs_session copied xdotool xclip xprop xwininfo

step "the calculator in automatic mode"
start_program
wait_active "$calc" "the calculator"
focus_formula
xdotool key ctrl+m
pass "Ctrl+M"

step "typed key by key: '$COPIED'"
type_afresh "$COPIED"
expect_eq "the box shows the plain formula" "CuSO4.5H2O" "$(read_formula)"
expect_eq "its mass" "249.6783" "$(read_result)"

step "pasted: '$COPIED'"
focus_formula
xdotool key ctrl+d
printf '%s' "$COPIED" >"$XS_WORK/copied"
xs_spawn xclip -quiet -selection clipboard -i "$XS_WORK/copied" >/dev/null 2>&1
copied_offered() { [ "$(clipboard_out)" = "$COPIED" ]; }
xs_wait_for "$PATIENCE" copied_offered || fail "could not put the formula on the clipboard"
xdotool key ctrl+v
expect_eq "the box shows the plain formula" "CuSO4.5H2O" "$(read_formula)"
expect_eq "its mass" "249.6783" "$(read_result)"

step "spaces without a copied dot keep their meaning"
type_afresh 'CuSO4 5H2O'
expect_eq "a plain space stays a group mark" "CuSO4 5H2O" "$(read_formula)"
expect_eq "its mass" "249.6783" "$(read_result)"
type_afresh 'CuSO4 . 5 H2O'
expect_eq "a typed point keeps its spaces" "CuSO4 . 5 H2O" "$(read_formula)"
expect_eq "which read as a group without an atom" "input error" "$(read_result)"

echo "all copied-formula checks passed"
