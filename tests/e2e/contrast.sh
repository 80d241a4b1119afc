#!/usr/bin/env bash
# The scheme "high contrast" on a real X server (Xvfb at 96 DPI with openbox), chosen as a user
# chooses it: Alt+C opens the table's Colors menu, "h" picks the item. A screenshot of the table
# is then measured by measure_contrast: every symbol on its button, the legend, the block grounds
# and state inks in the screenshot simulated for deuteranopia and protanopia. The scheme must
# still be there after the program is closed and started again.
#
#   contrast.sh PROGRAM MEASURE_CONTRAST [SCREENSHOT_DIR]
#
# SCREENSHOT_DIR receives table-scheme-contrast.png and, beside it, the same table as a
# deuteranope sees it (table-scheme-contrast-deuteranopia.png). Exits 0 when every check passed,
# 1 on the first failed check, 77 when the tools are missing. E2E_KEEP=1 keeps the work folder.
# Conditions are handed to eval in single quotes, and screen points ("x y") split on purpose.
# shellcheck disable=SC2016,SC2046

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 2 3 $# "$0 PROGRAM MEASURE_CONTRAST [SCREENSHOT_DIR]"
program=$1
measure=$2
shots=${3:-}
xs_session contrast xdotool xprop xwininfo import convert

# The program started, with its table open and active and the pointer away from both windows:
# no button is hovered or focused by it.
start_with_table() {
  start_program
  make_active "$calc" "the calculator"
  open_table
  make_active "$table" "the table"
  xdotool mousemove 1270 1010
}

# Hydrogen's button (ElementIndex 0, at 360, 360 twips): a point of its ground inside the bevel.
hydrogen_ground() { pixel_at $(table_point 420 420); }

step "the scheme chosen through the Colors menu"
start_with_table
before=$(hydrogen_ground)
[ -n "$before" ] || fail "could not read a screen pixel"
xdotool key alt+c
xs_wait_for "$PATIENCE" xs_popup_shown || fail "Alt+C opened no Colors menu"
xdotool key h
xs_wait_for "$PATIENCE" eval '! xs_popup_shown' || fail "h did not choose an item of the Colors menu"
# s-block ground of "high contrast": yellow.
xs_wait_for "$PATIENCE" eval '[ "$(hydrogen_ground)" = FFFF00 ]' ||
  fail "Alt+C, h did not apply high contrast: hydrogen's ground $(hydrogen_ground), was $before"
pass "Alt+C, h applies \"high contrast\" (hydrogen's ground $before -> $(hydrogen_ground))"

step "every symbol measured on the screen"
xdotool mousemove 1270 1010
sleep 0.3
import -window "$table" "$XS_WORK/table.png" || fail "could not take the table's picture"
read -r _ client_h < <(xs_client_size "$table")
simulated="$XS_WORK/deuteranopia.png"
"$measure" "$XS_WORK/table.png" 0 $((client_h - $(px 4710))) "$simulated" >"$XS_WORK/measured.txt"
verdict=$?
sed 's/^/      /' "$XS_WORK/measured.txt"
[ "$verdict" = 0 ] || fail "the table in high contrast does not read (measure_contrast: $verdict)"
pass "all 104 symbols read at 4.5:1 or more, the legend shows the state inks, blocks and states stay apart"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  import -frame -window "$table" "$shots/table-scheme-contrast.png" || fail "screenshot"
  cp "$simulated" "$shots/table-scheme-contrast-deuteranopia.png"
  echo "      saved $shots/table-scheme-contrast.png and table-scheme-contrast-deuteranopia.png"
fi

step "the scheme kept for the next start"
exit_program
[ "$(setting profile value)" = 6 ] || fail "value after the close: '$(setting profile value)', expected 6"
pass "the close stored value=6"
grep -q '^\[colors\]' "$XDG_CONFIG_HOME/$SETTINGS_NAME" &&
  fail "user colours written although a built-in scheme was in use"
pass "no user colours written"
start_with_table
xs_wait_for "$PATIENCE" eval '[ "$(hydrogen_ground)" = FFFF00 ]' ||
  fail "the second start shows hydrogen on $(hydrogen_ground), not high contrast"
pass "the second start shows high contrast again"
exit_program

echo "$checks checks passed"
