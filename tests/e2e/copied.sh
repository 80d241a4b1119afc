#!/usr/bin/env bash
# A formula as copied from a web page, with spaces around its middle dot, typed key by key and
# pasted into the calculator on a real X server (Xvfb at 96 DPI with openbox): both read as the
# plain formula, while spaces without a copied dot keep their meaning.
#
#   copied.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
# Screen points ("x y") split on purpose.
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

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-copied.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly PATIENCE=30
readonly COPIED='CuSO4 · 5 H2O'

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
  local what=$1 want=$2 got=$3
  [ "$want" = "$got" ] || fail "$what: expected '$want', got '$got'"
  pass "$what ($got)"
}

wait_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" || fail "$2 did not become the active window"
}

# Screen point of a place in twips on the calculator's controls: its inner area below the menu
# bar is 1125 twips high, and its controls lie in Frame1 at 15, -90.
calc_point() {
  local cx cy h
  read -r cx cy < <(xs_client_origin "$calc")
  read -r _ h < <(xs_client_size "$calc")
  echo "$((cx + (15 + $1 + 7) / 15)) $((cy + h - (1125 + 7) / 15 + (-90 + $2 + 7) / 15))"
}

# Two motion events, so the window under the pointer sees a move even where it already stood.
hover() {
  xdotool mousemove $(($1 - 2)) $(($2 - 1))
  xdotool mousemove "$1" "$2"
}

# The pointer over the formula box gives it the focus.
focus_formula() {
  hover $(calc_point $((645 + 1687)) $((255 + 180)))
  wait_active "$calc" "the calculator, with the pointer over its formula box,"
}

# The formula's plain text, copied with Ctrl+A Ctrl+C; End then drops the selection.
read_formula() {
  focus_formula
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/formula"
  xdotool key End
  cat "$XS_WORK/formula"
}

# The result box's text, selected and copied as a user would.
read_result() {
  hover $(calc_point $((1635 + 765)) $((750 + 142)))
  xdotool click 1
  wait_active "$calc" "the calculator, clicked in its result box,"
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/result"
  cat "$XS_WORK/result"
}

# Empties the formula box (Ctrl+D) and types the text into it key by key.
type_afresh() {
  focus_formula
  xdotool key ctrl+d
  xdotool type --delay 60 "$1"
}

mkdir -p "$XS_WORK/config" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

step "X server and window manager"
xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"

step "the calculator in automatic mode"
xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
calc=$(xs_find_window '^Tessaro$' 90) || fail "the calculator window did not appear"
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
