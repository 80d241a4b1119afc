#!/usr/bin/env bash
# The table's find field on a real X server (Xvfb at 96 DPI with openbox), by the keyboard alone:
# F3 opens it, "zelezo" typed into it finds iron and Enter puts Fe into the calculator's formula;
# the field stays open for the next element, and once Escape has closed it a typed digit goes into
# the formula again. The formula is read back through the clipboard.
#
#   find.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1

xs_session find xdotool xclip xprop xwininfo
# The pointer parked in a corner, away from every window, for the whole keyboard path.
xdotool mousemove 1270 1010

step "table: F3, zelezo, Enter"
start_program
wait_active "$calc" "the calculator"
open_table
wait_active "$table" "the table"
xdotool key F3
xdotool type --delay 60 'zelezo'
xdotool key Return
expect_eq "Enter on the match found by its Czech name" "Fe" "$(read_formula)"

step "table: the field still open, then Escape"
xdotool mousemove 1270 1010
xs_activate "$table" || fail "the table could not be activated"
# Enter emptied the field and put the typing back into it: the next element's search.
xdotool type --delay 60 'o'
xdotool key Return Escape
xdotool type --delay 60 '2'
expect_eq "oxygen found and entered, then a digit typed into the formula" "FeO2" "$(read_formula)"

echo "all find checks passed"
