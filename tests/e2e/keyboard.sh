#!/usr/bin/env bash
# Tessaro driven by the keyboard alone on a real X server (Xvfb at 96 DPI with openbox): type a
# formula, open the table, walk by arrows to copper, open its menu with Shift+F10 and copy its
# info, which must equal the copy made through the right-click menu; PgDn in the help window
# changes what is shown; the About window stands centred over the calculator.
#
#   keyboard.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
# shellcheck disable=SC2016,SC2046
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"
# shellcheck source=clipboard.sh
source "$here/clipboard.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$1

xs_require Xvfb openbox xdotool xclip xprop xwininfo xdpyinfo import

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-keys.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly PATIENCE=30

fail() {
  echo "FAIL: $*"
  if [ -s "$XS_WORK/tessaro.log" ]; then
    echo "      program output:"
    sed 's/^/      | /' "$XS_WORK/tessaro.log"
  fi
  exit 1
}
pass() { echo "ok    $*"; }
step() { echo "--- $*"; }

wait_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" || fail "$2 did not become the active window"
}

# Checksum of what a window shows.
picture_of() { import -window "$1" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# Prints "x y" of the middle of the window's frame.
frame_middle() {
  local x y w h fl fr ft fb
  read -r x y < <(xs_outer_corner "$1")
  read -r w h < <(xs_client_size "$1")
  read -r fl fr ft fb < <(xs_frame_extents "$1")
  echo "$((x + (w + fl + fr) / 2)) $((y + (h + ft + fb) / 2))"
}

mkdir -p "$XS_WORK/config" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

step "X server and window manager"
xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"
# The pointer parked in a corner, away from every window, for the whole keyboard path.
xdotool mousemove 1270 1010

step "calculator: typing a formula"
xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
calc=$(xs_find_window '^Tessaro$' 90) || fail "the calculator window did not appear"
wait_active "$calc" "the calculator"
xdotool type --delay 40 'CuSO4.5H2O'
xdotool key Return
pass "typed CuSO4.5H2O and Enter"

step "table: Ctrl+T, arrows to Cu, Shift+F10, copy"
xdotool key ctrl+t
table=$(xs_find_window '^Periodic Table of The Elements$' 90) || fail "Ctrl+T showed no table"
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
read -r tx ty < <(xs_client_origin "$table")
read -r _ th < <(xs_client_size "$table")
# Cu stands at 5040, 1665 twips on the face (435 x 420), under the menu bar.
cu_x=$((tx + (5040 + 217 + 7) / 15))
cu_y=$((ty + th - (4710 + 7) / 15 + (1665 + 210 + 7) / 15))
xdotool mousemove $((cu_x - 2)) $((cu_y - 1)) mousemove "$cu_x" "$cu_y"
wait_active "$table" "the table, with the pointer over Cu,"
clipboard_arm
xdotool click 3
xs_wait_for "$PATIENCE" xs_popup_shown || fail "a right click on Cu opened no element menu"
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
