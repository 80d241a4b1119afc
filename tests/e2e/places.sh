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
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# E2E_KEEP=1 keeps the work folder; a failed run always keeps it, with a picture of the screen.
# Conditions are handed to eval in single quotes.
# shellcheck disable=SC2016

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 2 $# "$0 PROGRAM [SCREENSHOT_DIR]"
program=$1
shots=${2:-}
readonly SCREEN_W=1280 SCREEN_H=1024

# --- frames ----------------------------------------------------------------------------------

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

# The program started, its calculator framed and active.
start_program_framed() {
  start_program
  xs_wait_for "$PATIENCE" framed "$calc" || fail "the calculator was not framed"
  make_active "$calc" "the calculator"
}

# Ctrl+T, and the table framed.
open_table_framed() {
  open_table
  xs_wait_for "$PATIENCE" framed "$table" || fail "the table was not framed"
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

xs_session places xdotool xprop xwininfo import
xdotool mousemove $((SCREEN_W - 10)) $((SCREEN_H - 10))
pass "Xvfb on $DISPLAY with openbox"

step "an empty store: the table opens beside the calculator"
start_program_framed
calc_frame=$(frame_of "$calc")
open_table_framed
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
cat >"$XDG_CONFIG_HOME/$SETTINGS_NAME" <<'EOF'
[profile]
CLeft=45000
CTop=30000000
TLeft=-60000
TTop=30000000
EOF
start_program_framed
expect_frame "the whole calculator is on the screen" "$calc" 'on_screen "$frame"'
calc_frame=$frame
open_table_framed
expect_frame "the whole table is on the screen" "$table" 'on_screen "$frame"'
table_frame=$frame
exit_program
expect_written CLeft "$calc_frame"
expect_written CTop "$calc_frame"
expect_written TLeft "$table_frame"
expect_written TTop "$table_frame"

step "the About window is centred on the calculator"
# Well below the top of the screen, so that the window manager has no reason to move it.
cat >"$XDG_CONFIG_HOME/$SETTINGS_NAME" <<'EOF'
[profile]
CLeft=6000
CTop=6000
EOF
start_program_framed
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
