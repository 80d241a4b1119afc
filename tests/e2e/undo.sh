#!/usr/bin/env bash
# Undo in the formula box on a real X server (Xvfb at 96 DPI with openbox), with xdotool's keys
# and pointer: a formula typed in two runs and cleared by Ctrl+D comes back with its result by
# Ctrl+Z, a typed run goes as one step, the context menu's Undo and Redo (opened by the Menu
# key) work, Ctrl+Y and Ctrl+Shift+Z redo, and the clear button's clearing is taken back too.
# The formula and the result are read back through the clipboard.
#
#   undo.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
# shellcheck disable=SC2046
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

xs_require Xvfb openbox xdotool xclip xprop xwininfo xdpyinfo

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-undo.XXXXXX")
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

expect_eq() {
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
  pass "$1 ($3)"
}

wait_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" || fail "$2 did not become the active window"
}

# Screen point of a place on the calculator's face, in twips from the top-left of Frame1 (which
# stands at 15, -90 on the face under the menu bar; the face is 1125 twips high), at 96 DPI.
calc_point() {
  local cx cy h
  read -r cx cy < <(xs_client_origin "$calc")
  read -r _ h < <(xs_client_size "$calc")
  echo "$((cx + (15 + $1 + 7) / 15)) $((cy + h - (1125 + 7) / 15 + (-90 + $2 + 7) / 15))"
}

# The pointer onto a point with two moves, so that the window under it sees a move.
hover() {
  xdotool mousemove $(($1 - 2)) $(($2 - 1))
  xdotool mousemove "$1" "$2"
}

# Focus follows the pointer: over the formula box, the box has the keyboard.
focus_formula() {
  hover $(calc_point $((645 + 1687)) $((255 + 180)))
  wait_active "$calc" "the calculator, with the pointer over its formula box,"
}

# The formula's text: Ctrl+A and Ctrl+C in the box, then End drops the selection.
read_formula() {
  focus_formula
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/formula"
  xdotool key End
  cat "$XS_WORK/formula"
}

# The result box's text: a click into it, Ctrl+A and Ctrl+C; the pointer then goes back over
# the formula box, which takes the keyboard again.
read_result() {
  hover $(calc_point $((1635 + 765)) $((750 + 142)))
  xdotool click 1
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/result"
  focus_formula
  cat "$XS_WORK/result"
}

popup_gone() { ! xs_popup_shown; }

# Opens the formula box's context menu by the Menu key and chooses an item by its access key.
choose_from_context_menu() {
  xdotool key Menu
  xs_wait_for "$PATIENCE" xs_popup_shown || fail "the Menu key opened no context menu"
  xdotool key "$1"
  xs_wait_for "$PATIENCE" popup_gone || fail "the context menu's '$1' left the menu open"
}

mkdir -p "$XS_WORK/config" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

step "X server and window manager"
xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"

step "calculator: automatic mode, a formula typed in two runs"
xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
calc=$(xs_find_window '^Tessaro$' 90) || fail "the calculator window did not appear"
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
hover $(calc_point $((4050 + 187)) $((255 + 180)))
xdotool click 1
focus_formula
xdotool key ctrl+z
expect_eq "Ctrl+Z brings back what the clear button cleared" "Ca(OH)2" "$(read_formula)"
expect_eq "with its result" "74.09474" "$(read_result)"

echo "all undo checks passed"
