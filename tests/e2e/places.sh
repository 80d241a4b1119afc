#!/usr/bin/env bash
# Where Tessaro's windows stand on a real X server (Xvfb 1280x1024 at 96 DPI, openbox), measured
# by their frames as the window manager drew them:
#   - with an empty settings store, Ctrl+T opens the table beside the calculator: the two frames
#     do not overlap and the table's is wholly on the screen; the places written at the exit are
#     where the windows stood;
#   - places stored far off the screen bring each whole window back, frame included;
#   - the About window's frame is centred on the calculator's frame.
#
#   places.sh PROGRAM [SCREENSHOT_DIR]
#
# SCREENSHOT_DIR receives table-beside.png, the screen part showing both windows after Ctrl+T.
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
# E2E_KEEP=1 keeps the work folder; a failed run always keeps it, with a picture of the screen.
# Conditions are handed to eval in single quotes.
# shellcheck disable=SC2016
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM [SCREENSHOT_DIR]" >&2
  exit 2
fi
program=$1
shots=${2:-}

xs_require Xvfb openbox xdotool xprop xwininfo xdpyinfo import

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-places.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly CALC_TITLE='^Tessaro$'
readonly TABLE_TITLE='^Periodic Table of The Elements$'
readonly SETTINGS_NAME='Ostrin Tessaro.ini'
readonly PATIENCE=30
readonly SCREEN_W=1280 SCREEN_H=1024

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

# --- frames ----------------------------------------------------------------------------------

# Prints "x y width height" of the frame the window manager drew around the window.
frame_of() {
  local x y w h fl fr ft fb
  read -r x y < <(xs_outer_corner "$1")
  read -r w h < <(xs_client_size "$1")
  read -r fl fr ft fb < <(xs_frame_extents "$1")
  echo "$x $y $((w + fl + fr)) $((h + ft + fb))"
}

# True once the window manager has framed the window (it has announced the frame's extents).
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# True when the frame "x y w h" lies wholly on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<<"$1"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SCREEN_W" ] && [ $((y + h)) -le "$SCREEN_H" ]
}

# True when two frames "x y w h" share no pixel.
apart() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ $((ax + aw)) -le "$bx" ] || [ $((bx + bw)) -le "$ax" ] ||
    [ $((ay + ah)) -le "$by" ] || [ $((by + bh)) -le "$ay" ]
}

# Prints "x y" of the middle of a frame "x y w h", in half pixels.
middle2() {
  local x y w h
  read -r x y w h <<<"$1"
  echo "$((2 * x + w)) $((2 * y + h))"
}

# --- the program -----------------------------------------------------------------------------

settings_file() { echo "$XDG_CONFIG_HOME/$SETTINGS_NAME"; }

# Value of a key in a section of the settings file.
setting() {
  awk -v section="[$1]" -v key="$2" '
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {sub(/^[^=]*=/, ""); sub(/\r$/, ""); print; exit}
  ' "$(settings_file)"
}

start_program() {
  xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
  app_pid=$XS_LAST_PID
  calc=$(xs_find_window "$CALC_TITLE" 90) || fail "the calculator window did not appear"
  xs_wait_for "$PATIENCE" framed "$calc" || fail "the calculator was not framed"
  xs_wait_for "$PATIENCE" xs_is_active "$calc" || xs_activate "$calc" ||
    fail "the calculator did not become active"
}

open_table() {
  xdotool key ctrl+t
  table=$(xs_find_window "$TABLE_TITLE" 90) || fail "Ctrl+T showed no table window"
  xs_wait_for "$PATIENCE" framed "$table" || fail "the table was not framed"
}

# Ctrl+Q answered Yes, and the program gone.
exit_program() {
  xs_activate "$calc" || fail "the calculator could not be activated"
  xdotool key ctrl+q
  xs_wait_for "$PATIENCE" eval '! xs_is_active "$calc"' || fail "Ctrl+Q showed no question"
  xdotool key y
  xs_wait_for "$PATIENCE" eval '! kill -0 "$app_pid"' || fail "the program did not end"
  wait "$app_pid" 2>/dev/null
}

# expect_frame WHAT WINDOW CONDITION: waits until CONDITION holds for the window's frame, which is
# in $frame; the window manager may still be settling a window it has just mapped.
expect_frame() {
  local what=$1 win=$2 condition=$3
  if ! xs_wait_for "$PATIENCE" eval 'frame=$(frame_of "$win"); '"$condition"; then
    fail "$what: frame $(frame_of "$win")"
  fi
  frame=$(frame_of "$win")
  pass "$what: frame $frame"
}

# expect_written WHAT KEY FRAME: the key holds the frame's left (CLeft, TLeft) or top edge in
# twips (15 a pixel at 96 DPI).
expect_written() {
  local key=$1 x y want
  read -r x y _ <<<"$2"
  case "$key" in
    CLeft | TLeft) want=$((x * 15)) ;;
    *) want=$((y * 15)) ;;
  esac
  [ "$(setting profile "$key")" = "$want" ] ||
    fail "$key: written $(setting profile "$key"), the window stood at $want"
  pass "$key written as the window stood: $want"
}

mkdir -p "$XS_WORK/config" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

step "X server and window manager"
xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"
xdotool mousemove $((SCREEN_W - 10)) $((SCREEN_H - 10))
pass "Xvfb on $DISPLAY with openbox"

step "an empty store: the table opens beside the calculator"
start_program
calc_frame=$(frame_of "$calc")
open_table
expect_frame "the table's frame is beside the calculator's and on the screen" "$table" \
  'apart "$frame" "$calc_frame" && on_screen "$frame"'
table_frame=$frame
read -r cx cy cw _ <<<"$calc_frame"
read -r tx ty _ <<<"$table_frame"
if [ "$tx" != $((cx + cw)) ] || [ "$ty" != "$cy" ]; then
  fail "with room on the right, the table stands at $tx $ty, not at $((cx + cw)) $cy"
fi
pass "to the right of the calculator, top edges in line ($tx $ty)"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  read -r _ _ tw th <<<"$table_frame"
  import -window root -crop "$((tx + tw - cx + 20))x$((th + 20))+$((cx - 10))+$((cy - 10))" \
    +repage "$shots/table-beside.png" || fail "screenshot table-beside.png"
  echo "      saved $shots/table-beside.png"
fi
exit_program
expect_written CLeft "$calc_frame"
expect_written CTop "$calc_frame"
expect_written TLeft "$table_frame"
expect_written TTop "$table_frame"

step "places stored far off the screen bring the whole windows back"
cat >"$(settings_file)" <<'EOF'
[profile]
CLeft=45000
CTop=30000000
TLeft=-60000
TTop=30000000
EOF
start_program
expect_frame "the whole calculator is on the screen" "$calc" 'on_screen "$frame"'
calc_frame=$frame
open_table
expect_frame "the whole table is on the screen" "$table" 'on_screen "$frame"'
table_frame=$frame
exit_program
expect_written CLeft "$calc_frame"
expect_written CTop "$calc_frame"
expect_written TLeft "$table_frame"
expect_written TTop "$table_frame"

step "the About window is centred on the calculator"
# Well below the top of the screen, so that the window manager has no reason to move it.
cat >"$(settings_file)" <<'EOF'
[profile]
CLeft=6000
CTop=6000
EOF
start_program
calc_frame=$(frame_of "$calc")
xdotool key alt+h Down Return
about=""
find_about() {
  about=$(xdotool search --onlyvisible --name "$CALC_TITLE" 2>/dev/null | grep -vx "$calc" | head -n1)
  [ -n "$about" ] && framed "$about"
}
xs_wait_for "$PATIENCE" find_about || fail "the Help menu's About item showed no window"
read -r wx wy < <(middle2 "$calc_frame")
# Both middles are in half pixels: 2 px are 4 of them.
near() {
  local ax ay
  read -r ax ay < <(middle2 "$(frame_of "$about")")
  [ $((ax - wx)) -ge -4 ] && [ $((ax - wx)) -le 4 ] && [ $((ay - wy)) -ge -4 ] && [ $((ay - wy)) -le 4 ]
}
xs_wait_for "$PATIENCE" near ||
  fail "About's frame $(frame_of "$about") is not centred on the calculator's $calc_frame"
pass "About's frame $(frame_of "$about") centred on the calculator's $calc_frame (within 2 px)"
xdotool key Escape
xs_wait_for "$PATIENCE" eval '! xwininfo -id "$about" 2>/dev/null | grep -q IsViewable' ||
  fail "Escape did not close the About window"
exit_program

echo "$checks checks passed"
