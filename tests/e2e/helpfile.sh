#!/usr/bin/env bash
# Tessaro with a hostile help document beside it, on a real X server (Xvfb at 96 DPI with
# openbox): an 8 KB Tessaro.rtf of 4000 words at the largest font size RTF can ask for. F1 opens
# the help window, and a SIGTERM ends the program with exit code 0 and its settings stored, both
# with the help window open and when sent right after F1, while the window is being opened.
#
#   helpfile.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$1

xs_require Xvfb openbox xdotool xprop xwininfo xdpyinfo

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-helpfile.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly PATIENCE=60
readonly SETTINGS_NAME='Ostrin Tessaro.ini'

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

# Value of a key in a section of a settings file: setting FILE SECTION KEY.
setting() {
  awk -v section="[$2]" -v key="$3" '
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {sub(/^[^=]*=/, ""); sub(/\r$/, ""); print; exit}
  ' "$1"
}

# The program looks for its help document in its own folder: a copy of it, with the document.
mkdir -p "$XS_WORK/program" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
cp "$program" "$XS_WORK/program/tessaro" || fail "cannot copy $program"
{
  printf '%s' '{\rtf1\fs3276 '
  printf 'W %.0s' $(seq 4000)
  printf '}'
} >"$XS_WORK/program/Tessaro.rtf"
export XDG_RUNTIME_DIR="$XS_WORK/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

step "X server and window manager"
xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"
pass "help document of $(wc -c <"$XS_WORK/program/Tessaro.rtf") bytes beside the program"

# Starts the program on a store without the "auto" key, which every close writes; presses F1, and
# with "open" waits for the help window; then sends SIGTERM and checks the end and the store.
close_with_help() {
  local when=$1
  local config="$XS_WORK/config-$when"
  mkdir -p "$config"
  printf '[profile]\nCLeft=1500\nCTop=2250\n' >"$config/$SETTINGS_NAME"
  xs_spawn env XDG_CONFIG_HOME="$config" "$XS_WORK/program/tessaro" >>"$XS_WORK/tessaro.log" 2>&1
  local pid=$XS_LAST_PID calc
  calc=$(xs_find_window '^Tessaro$' 90) || fail "the calculator window did not appear"
  xs_activate "$calc" || fail "the calculator did not become the active window"
  xdotool key F1
  if [ "$when" = open ]; then
    xs_find_window '^Tessaro Help' "$PATIENCE" >/dev/null ||
      fail "F1 showed no help window within $PATIENCE s"
    pass "F1 opened the help window"
  fi
  kill -TERM "$pid"
  local deadline=$((SECONDS + PATIENCE))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within $PATIENCE s of SIGTERM"
    sleep 0.1
  done
  local code=0
  wait "$pid" || code=$?
  [ "$code" = 0 ] || fail "the program ended with exit code $code on SIGTERM"
  pass "SIGTERM ended the program with exit code 0"
  local auto
  auto=$(setting "$config/$SETTINGS_NAME" profile auto)
  [ -n "$auto" ] || fail "the close stored no settings (no auto key)"
  pass "the close stored the settings (auto=$auto)"
}

step "SIGTERM with the help window open"
close_with_help open

step "SIGTERM right after F1, while the help window opens"
close_with_help opening

echo "all help file checks passed"
