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
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM MEASURE_CONTRAST [SCREENSHOT_DIR]" >&2
  exit 2
fi
program=$1
measure=$2
shots=${3:-}

xs_require Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-contrast.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly CALC_TITLE='^Tessaro$'
readonly TABLE_TITLE='^Periodic Table of The Elements$'
readonly SETTINGS_NAME='Ostrin Tessaro.ini'
readonly PATIENCE=30

fail() {
  echo "FAIL: $*"
  export E2E_KEEP=1 # read by xs_cleanup
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$XS_WORK/e2e-failure.png" 2>/dev/null &&
      echo "      screen saved as $XS_WORK/e2e-failure.png"
  fi
  echo "      work folder kept: $XS_WORK"
  if [ -s "$XS_WORK/tessaro.log" ]; then
    echo "      program output:"
    sed 's/^/      | /' "$XS_WORK/tessaro.log"
  fi
  exit 1
}

checks=0
pass() {
  checks=$((checks + 1))
  echo "ok    $*"
}
step() { echo "--- $*"; }

export LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI \
  XDG_SESSION_TYPE WAYLAND_DISPLAY XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

xs_start_x || fail "Xvfb did not start"
xs_start_wm || fail "openbox did not start"

# The table face (9045 x 4710 twips, 603 x 314 pixels) lies at the bottom of the table's client
# area, under its menu bar.
readonly FACE_HEIGHT=314

# Colour of a screen pixel as hex RRGGBB.
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:u.p{0,0}]' info:- 2>/dev/null
}

# Screen point "x y" of a pixel offset on the table face.
face_point() {
  local cx cy h
  read -r cx cy < <(xs_client_origin "$table")
  read -r _ h < <(xs_client_size "$table")
  echo "$((cx + $1)) $((cy + h - FACE_HEIGHT + $2))"
}

start_program() {
  xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
  app_pid=$XS_LAST_PID
  calc=$(xs_find_window "$CALC_TITLE" 90) || fail "the calculator window did not appear"
  xs_wait_for "$PATIENCE" xs_is_active "$calc" || xs_activate "$calc" ||
    fail "the calculator did not become active"
  xdotool key ctrl+t
  table=$(xs_find_window "$TABLE_TITLE" "$PATIENCE") || fail "Ctrl+T showed no table"
  xs_wait_for "$PATIENCE" xs_is_active "$table" || xs_activate "$table" ||
    fail "the table did not become active"
  # The pointer away from both windows: no button is hovered or focused by it.
  xdotool mousemove 1270 1010
}

# A close as the user makes it: the question answered Yes; the table saves its settings.
close_program() {
  xs_activate "$calc" || fail "the calculator did not become active"
  xdotool key ctrl+q
  xs_wait_for "$PATIENCE" eval '! xs_is_active "$calc"' || fail "Ctrl+Q showed no question"
  xdotool key y
  xs_wait_for "$PATIENCE" eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program did not end"
  wait "$app_pid" 2>/dev/null
}

# Value of a key in a section of the settings file.
setting() {
  awk -v section="[$1]" -v key="$2" '
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {sub(/^[^=]*=/, ""); sub(/\r$/, ""); print; exit}
  ' "$XDG_CONFIG_HOME/$SETTINGS_NAME"
}

# Hydrogen's button (ElementIndex 0, at 360, 360 twips): a point of its ground inside the bevel.
hydrogen_ground() { pixel_at $(face_point 28 28); }

step "the scheme chosen through the Colors menu"
start_program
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
"$measure" "$XS_WORK/table.png" 0 $((client_h - FACE_HEIGHT)) "$simulated" >"$XS_WORK/measured.txt"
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
close_program
[ "$(setting profile value)" = 6 ] || fail "value after the close: '$(setting profile value)', expected 6"
pass "the close stored value=6"
grep -q '^\[colors\]' "$XDG_CONFIG_HOME/$SETTINGS_NAME" &&
  fail "user colours written although a built-in scheme was in use"
pass "no user colours written"
start_program
xs_wait_for "$PATIENCE" eval '[ "$(hydrogen_ground)" = FFFF00 ]' ||
  fail "the second start shows hydrogen on $(hydrogen_ground), not high contrast"
pass "the second start shows high contrast again"
close_program

echo "$checks checks passed"
