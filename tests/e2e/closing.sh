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
# Exits 0 when every case passed, 1 on the first failed one, 77 when the X tools are missing.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1
cases=0

# opened WHAT OLD...: waits until the last action opened a window that is none of the OLD ones,
# and sets $dialog to it.
opened() {
  local what=$1
  shift
  xs_wait_for "$PATIENCE" xs_active_is_new "$calc" "$table" "$@" || fail "$what did not open"
  dialog=$(xdotool getactivewindow)
}

# Each opens one dialog from a running program whose table is shown and active.
open_info() {
  element_menu H 360 360
  xdotool key d
  opened "the element info box"
}
open_print() {
  element_menu H 360 360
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
  local signal=$1 opener=$2
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  printf '[profile]\nCLeft=9000\nCTop=9000\nTLeft=3000\nTTop=3000\n' >"$store"
  : >"$XS_WORK/tessaro.log"
  start_program
  wait_active "$calc" "the calculator"
  open_table
  wait_active "$table" "the table"
  "$opener"
  kill "-$signal" "$app_pid"
  await_exit "$app_pid" || fail "$signal with $opener open: the program did not end"
  [ "$exit_code" -eq 0 ] || fail "$signal with $opener open: exit status $exit_code"
  grep -q '^auto=' "$store" || fail "$signal with $opener open: the calculator stored nothing"
  grep -q '^intable=' "$store" || fail "$signal with $opener open: the table stored nothing"
  grep -q -i 'invalid\|double free\|AddressSanitizer\|runtime error' "$XS_WORK/tessaro.log" &&
    fail "$signal with $opener open: the program reported a memory fault"
  cases=$((cases + 1))
  echo "ok    $signal with $opener: exit 0, both windows' settings stored"
}

xs_session closing xdotool xwininfo
# No print server to ask: "no printer is installed" wherever the suite runs.
export CUPS_SERVER="$XS_WORK/no-print-server"
store="$XDG_CONFIG_HOME/$SETTINGS_NAME"

for opener in open_info open_print open_no_printer open_save open_pdf_error open_colour \
  open_help open_about open_exit; do
  for signal in TERM HUP INT; do
    one_case "$signal" "$opener"
  done
done
echo "$cases cases passed"
