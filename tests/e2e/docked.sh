#!/usr/bin/env bash
# The dialogs of a docked calculator's session on a real X server (Xvfb at 96 DPI with openbox):
# with the calculator docked over the table and kept on top, every dialog the table or the
# calculator opens must be stacked above the calculator, where it can be read, and once it closes
# the calculator is kept on top again, still at its docked place and above the table. Covers the
# element info box, the print question, the no-printer question, the Save dialog, the PDF error
# box, the colour dialog, and the calculator's help, About and exit question.
#
#   docked.sh PROGRAM [SCREENSHOT_DIR]
#
# SCREENSHOT_DIR receives docked-dialog.png, the screen while the print question is open.
# Exits 0 when every check passed, 1 on the first failed check, 77 when the X tools are missing.
# Conditions are handed to eval in single quotes.
# shellcheck disable=SC2016

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 2 $# "$0 PROGRAM [SCREENSHOT_DIR]"
program=$1
shots=${2:-}

# The window manager's stacking order as titles, bottom to top, for the report of a failure.
failure_details() {
  local id names=()
  [ -n "${DISPLAY:-}" ] || return 0
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# *//; s/,/ /g'); do
    names+=("'$(xdotool getwindowname "$((id))" 2>/dev/null)'")
  done
  echo "      stacking, bottom to top: ${names[*]}"
}

# opened WHAT OLD...: waits for the dialog that the last action opened (the active window, none of
# the OLD ones), checks the window manager stacks it above the docked calculator and sets $dialog.
opened() {
  local what=$1
  shift
  xs_wait_for "$PATIENCE" xs_active_is_new "$calc" "$table" "$@" ||
    fail "$what did not open (active: $(xdotool getwindowname "$(xdotool getactivewindow)"))"
  dialog=$(xdotool getactivewindow)
  xs_wait_for 5 stacked_above "$dialog" "$calc" ||
    fail "$what ('$(xdotool getwindowname "$dialog")') is stacked below the docked calculator"
  pass "$what ('$(xdotool getwindowname "$dialog")') is stacked above the docked calculator"
}

# closed WHAT: waits until $dialog is gone, then checks the calculator is docked as before: kept
# above, at its docked place, stacked above the table.
closed() {
  local what=$1
  xs_wait_for "$PATIENCE" eval '! xs_viewable "$dialog"' || fail "$what did not close"
  kept_above "$calc" || fail "after $what the calculator is no longer kept above"
  [ "$(xs_outer_corner "$calc")" = "$docked_at" ] ||
    fail "after $what the calculator stands at $(xs_outer_corner "$calc"), docked at $docked_at"
  stacked_above "$calc" "$table" || fail "after $what the table covers the calculator"
  pass "after $what the calculator is kept above, at $docked_at, over the table"
}

xs_session docked xdotool xprop xwininfo import
# No print server to ask: "no printer is installed" wherever the suite runs.
export CUPS_SERVER="$XS_WORK/no-print-server"
# The table at 200, 200 px, docked when it loads; the calculator starts elsewhere.
cat >"$XDG_CONFIG_HOME/$SETTINGS_NAME" <<'EOF'
[profile]
CLeft=9000
CTop=9000
TLeft=3000
TTop=3000
intable=1
EOF

step "the calculator docked over the table"
start_program
wait_active "$calc" "the calculator"
open_table
wait_active "$table" "the table"
xs_wait_for "$PATIENCE" kept_above "$calc" || fail "the calculator was not docked at the table's load"
xs_wait_for "$PATIENCE" eval '[ "$(xs_outer_corner "$calc")" = "$(docked_place)" ]' ||
  fail "the calculator stands at $(xs_outer_corner "$calc"), not docked at $(docked_place)"
docked_at=$(xs_outer_corner "$calc")
stacked_above "$calc" "$table" || fail "the docked calculator is stacked below the table"
pass "docked at $docked_at, kept above and stacked over the table"

step "the table's element menu: display element info"
element_menu H 360 360
xdotool key d
opened "the element info box"
xdotool key Return
closed "the element info box"

step "the table's element menu: print, answered No"
element_menu H 360 360
xdotool key p
opened "the question \"Print element info?\""
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  import -window root "$shots/docked-dialog.png" && echo "      saved $shots/docked-dialog.png"
fi
xdotool key n
closed "the print question"

step "the table's element menu: print without a printer, save as PDF where it cannot be written"
element_menu H 360 360
xdotool key p
opened "the print question"
question=$dialog
xdotool key y
opened "the no-printer question" "$question"
offer=$dialog
xdotool key y
opened "the Save dialog" "$question" "$offer"
save=$dialog
# A file in a folder that does not exist: the save fails and says so.
xdotool key ctrl+a
xdotool type --delay 20 "$XS_WORK/no-such-folder/H.pdf"
xdotool key Return
opened "the PDF error box" "$question" "$offer" "$save"
[ -e "$XS_WORK/no-such-folder" ] && fail "a folder was made for the PDF file"
xdotool key Return
closed "the PDF error box"

step "the table's Colors menu: the colour dialog"
wait_active "$table" "the table after the PDF error box"
xdotool key ctrl+m
opened "the colour dialog"
xdotool key Escape
closed "the colour dialog"

step "the calculator's help"
xs_activate "$calc" || fail "the docked calculator could not be activated"
xdotool key F1
opened "the help window"
xdotool key alt+o
closed "the help window"

step "the calculator's About"
xs_activate "$calc" || fail "the docked calculator could not be activated"
xdotool key alt+h Down Return
opened "the About window"
xdotool key Escape
closed "the About window"

step "the calculator's exit question, answered No"
xs_activate "$calc" || fail "the docked calculator could not be activated"
xdotool key ctrl+q
opened "the exit question"
xdotool key n
closed "the exit question"

step "exit"
xs_activate "$calc" || fail "the docked calculator could not be activated"
xdotool key ctrl+q
opened "the exit question"
xdotool key y
await_exit "$app_pid" || fail "Yes did not end the program"
pass "Yes ends the program"
echo "$checks checks passed"
