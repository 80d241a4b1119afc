#!/usr/bin/env bash
# A request to end the program while one of its dialogs is open, on a real X server (Xvfb at
# 96 DPI with openbox): for every dialog of the table and the calculator and each of SIGTERM,
# SIGHUP and SIGINT, the program must end the dialog, close its windows, store the settings of
# both and exit 0. Covers the element info box, the print question, the no-printer question, the
# Save dialog, the PDF error box, the colour dialog, and the calculator's help, About and exit
# question.
#
#   closing.sh PROGRAM
#
# Exits 0 when every case passed, 1 on the first failed one, 77 when no X session can be had.
# shellcheck disable=SC2016
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$1

xs_require Xvfb openbox xdotool xwininfo xdpyinfo

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-closing.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly PATIENCE=30
store="$XS_WORK/config/Ostrin Tessaro.ini"
cases=0

fail() {
  echo "FAIL: $*"
  E2E_KEEP=1
  echo "      work folder kept: $XS_WORK"
  if [ -s "$XS_WORK/tessaro.log" ]; then
    echo "      program output:"
    sed 's/^/      | /' "$XS_WORK/tessaro.log"
  fi
  exit 1
}

wait_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" || fail "$2 did not become the active window"
}

# opened WHAT OLD...: waits until the last action opened a window that is none of the OLD ones,
# and sets $dialog to it.
opened() {
  local what=$1
  shift
  xs_wait_for "$PATIENCE" xs_active_is_new "$calc" "$table" "$@" || fail "$what did not open"
  dialog=$(xdotool getactivewindow)
}

# The pointer onto hydrogen, then a right click opens its element menu.
element_menu() {
  local cx cy h
  read -r cx cy < <(xs_client_origin "$table")
  read -r _ h < <(xs_client_size "$table")
  local x=$((cx + (360 + 217 + 7) / 15)) y=$((cy + h - (4710 + 7) / 15 + (360 + 210 + 7) / 15))
  xdotool mousemove $((x - 2)) $((y - 1)) mousemove "$x" "$y"
  wait_active "$table" "the table, with the pointer over H,"
  xdotool click 3
  xs_wait_for "$PATIENCE" xs_popup_shown || fail "a right click on H opened no element menu"
}

# Each opens one dialog from a running program whose table is shown and active.
open_info() {
  element_menu
  xdotool key d
  opened "the element info box"
}
open_print() {
  element_menu
  xdotool key p
  opened "the print question"
}
open_no_printer() {
  open_print
  local question=$dialog
  xdotool key y
  opened "the no-printer question" "$question"
}
open_save() {
  open_no_printer
  local offer=$dialog
  xdotool key y
  opened "the Save dialog" "$offer"
}
open_pdf_error() {
  open_save
  local save=$dialog
  xdotool key ctrl+a
  xdotool type --delay 20 "$XS_WORK/no-such-folder/H.pdf"
  xdotool key Return
  opened "the PDF error box" "$save"
}
open_colour() {
  xdotool key ctrl+s
  opened "the colour dialog"
}
open_help() {
  xs_activate "$calc" || fail "the calculator could not be activated"
  xdotool key F1
  opened "the help window"
}
open_about() {
  xs_activate "$calc" || fail "the calculator could not be activated"
  xdotool key alt+h Down Return
  opened "the About window"
}
open_exit() {
  xs_activate "$calc" || fail "the calculator could not be activated"
  xdotool key ctrl+q
  opened "the exit question"
}

# one_case SIGNAL OPENER: a fresh store holding the two places, the program with its table, the
# dialog, the signal; then the exit status and the keys both windows write on closing.
one_case() {
  local signal=$1 opener=$2 pid status
  rm -rf "$XS_WORK/config"
  mkdir -p "$XS_WORK/config"
  printf '[profile]\nCLeft=9000\nCTop=9000\nTLeft=3000\nTTop=3000\n' >"$store"
  : >"$XS_WORK/tessaro.log"
  xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
  pid=$XS_LAST_PID
  calc=$(xs_find_window '^Tessaro$' 90) || fail "the calculator window did not appear"
  wait_active "$calc" "the calculator"
  xdotool key ctrl+t
  table=$(xs_find_window '^Periodic Table of The Elements$' 90) || fail "Ctrl+T showed no table"
  wait_active "$table" "the table"
  "$opener"
  kill "-$signal" "$pid"
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  xs_wait_for "$PATIENCE" ended || fail "$signal with $opener open: the program did not end"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$signal with $opener open: exit status $status"
  grep -q '^auto=' "$store" || fail "$signal with $opener open: the calculator stored nothing"
  grep -q '^intable=' "$store" || fail "$signal with $opener open: the table stored nothing"
  grep -q -i 'invalid\|double free\|AddressSanitizer\|runtime error' "$XS_WORK/tessaro.log" &&
    fail "$signal with $opener open: the program reported a memory fault"
  cases=$((cases + 1))
  echo "ok    $signal with $opener: exit 0, both windows' settings stored"
}

mkdir -p "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
# No print server to ask: "no printer is installed" wherever the suite runs.
export CUPS_SERVER="$XS_WORK/no-print-server"
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"

for opener in open_info open_print open_no_printer open_save open_pdf_error open_colour \
  open_help open_about open_exit; do
  for signal in TERM HUP INT; do
    one_case "$signal" "$opener"
  done
done
echo "$cases cases passed"
