#!/usr/bin/env bash
# Tessaro with a hostile help document beside it, on a real X server (Xvfb at 96 DPI with
# openbox): an 8 KB Tessaro.rtf of 4000 words at the largest font size RTF can ask for. F1 opens
# the help window, and a SIGTERM ends the program with exit code 0 and its settings stored, both
# with the help window open and when sent right after F1, while the window is being opened.
#
#   helpfile.sh PROGRAM
#
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1

xs_session helpfile xdotool xprop xwininfo
PATIENCE=60

# The program looks for its help document in its own folder: a copy of it, with the document.
mkdir -p "$XS_WORK/program"
cp "$program" "$XS_WORK/program/tessaro" || fail "cannot copy $program"
{
  printf '%s' '{\rtf1\fs3276 '
  printf 'W %.0s' $(seq 4000)
  printf '}'
} >"$XS_WORK/program/Tessaro.rtf"
program=$XS_WORK/program/tessaro
pass "help document of $(wc -c <"$XS_WORK/program/Tessaro.rtf") bytes beside the program"

# Starts the program on a store without the "auto" key, which every close writes; presses F1, and
# with "open" waits for the help window; then sends SIGTERM and checks the end and the store.
close_with_help() {
  local when=$1
  local config="$XS_WORK/config-$when"
  mkdir -p "$config"
  printf '[profile]\nCLeft=1500\nCTop=2250\n' >"$config/$SETTINGS_NAME"
  start_program XDG_CONFIG_HOME="$config"
  xs_activate "$calc" || fail "the calculator did not become the active window"
  xdotool key F1
  if [ "$when" = open ]; then
    xs_find_window '^Tessaro Help' "$PATIENCE" >/dev/null ||
      fail "F1 showed no help window within $PATIENCE s"
    pass "F1 opened the help window"
  fi
  kill -TERM "$app_pid"
  await_exit "$app_pid" || fail "the program did not end within $PATIENCE s of SIGTERM"
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code on SIGTERM"
  pass "SIGTERM ended the program with exit code 0"
  local auto
  auto=$(setting profile auto "$config/$SETTINGS_NAME")
  [ -n "$auto" ] || fail "the close stored no settings (no auto key)"
  pass "the close stored the settings (auto=$auto)"
}

step "SIGTERM with the help window open"
close_with_help open

step "SIGTERM right after F1, while the help window opens"
close_with_help opening

echo "all help file checks passed"
