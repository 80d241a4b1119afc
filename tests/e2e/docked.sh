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
# Exits 0 when every check passed, 1 on the first failed check, 77 when no X session can be had.
# Conditions are handed to eval in single quotes, and screen points ("x y") split on purpose.
# shellcheck disable=SC2016,SC2046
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

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-docked.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

readonly PATIENCE=30
checks=0

fail() {
  echo "FAIL: $*"
  E2E_KEEP=1
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$XS_WORK/e2e-failure.png" 2>/dev/null &&
      echo "      screen saved as $XS_WORK/e2e-failure.png"
    echo "      stacking, bottom to top: $(stacking_names)"
  fi
  echo "      work folder kept: $XS_WORK"
  if [ -s "$XS_WORK/tessaro.log" ]; then
    echo "      program output:"
    sed 's/^/      | /' "$XS_WORK/tessaro.log"
  fi
  exit 1
}
pass() {
  checks=$((checks + 1))
  echo "ok    $*"
}
step() { echo "--- $*"; }

wait_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" || fail "$2 did not become the active window"
}

# The window manager's stacking order, bottom to top, as client window ids.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# *//; s/,/ /g'; }

# The same order as titles, for the report of a failure.
stacking_names() {
  local id names=()
  for id in $(stacking); do names+=("'$(xdotool getwindowname "$((id))" 2>/dev/null)'"); done
  echo "${names[*]}"
}

# True when the window manager stacks window $1 above window $2.
stacked_above() {
  awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
    '{for (i = 1; i <= NF; i++) {if ($i == a) pa = i; if ($i == b) pb = i}} END {exit !(pa > pb && pb > 0)}' \
    <<<"$(stacking)"
}

# True while the window asks to be kept above others (_NET_WM_STATE_ABOVE).
kept_above() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE'; }

# The calculator's outer corner lands 1290 + 25 twips right of and -90 + 530 twips below the
# table's outer corner: 88 and 29 pixels at 96 DPI.
docked_place() {
  local x y
  read -r x y < <(xs_outer_corner "$table")
  echo "$((x + 88)) $((y + 29))"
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

# The pointer onto hydrogen (the table's corner is at 200, 200 px; H sits at 360, 360 twips on
# the face, under the menu bar), then a right click opens its element menu.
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

mkdir -p "$XS_WORK/config" "$XS_WORK/runtime"
chmod 700 "$XS_WORK/runtime"
export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
# No print server to ask: "no printer is installed" wherever the suite runs.
export CUPS_SERVER="$XS_WORK/no-print-server"
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
# The table at 200, 200 px, docked when it loads; the calculator starts elsewhere.
cat >"$XDG_CONFIG_HOME/Ostrin Tessaro.ini" <<'EOF'
[profile]
CLeft=9000
CTop=9000
TLeft=3000
TTop=3000
intable=1
EOF

step "X server and window manager"
xs_start_x || exit "$XS_SKIP"
xs_start_wm || fail "openbox did not start"

step "the calculator docked over the table"
xs_spawn "$program" >>"$XS_WORK/tessaro.log" 2>&1
app_pid=$XS_LAST_PID
calc=$(xs_find_window '^Tessaro$' 90) || fail "the calculator window did not appear"
wait_active "$calc" "the calculator"
xdotool key ctrl+t
table=$(xs_find_window '^Periodic Table of The Elements$' 90) || fail "Ctrl+T showed no table"
wait_active "$table" "the table"
xs_wait_for "$PATIENCE" kept_above "$calc" || fail "the calculator was not docked at the table's load"
xs_wait_for "$PATIENCE" eval '[ "$(xs_outer_corner "$calc")" = "$(docked_place)" ]' ||
  fail "the calculator stands at $(xs_outer_corner "$calc"), not docked at $(docked_place)"
docked_at=$(xs_outer_corner "$calc")
stacked_above "$calc" "$table" || fail "the docked calculator is stacked below the table"
pass "docked at $docked_at, kept above and stacked over the table"

step "the table's element menu: display element info"
element_menu
xdotool key d
opened "the element info box"
xdotool key Return
closed "the element info box"

step "the table's element menu: print, answered No"
element_menu
xdotool key p
opened "the question \"Print element info?\""
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  import -window root "$shots/docked-dialog.png" && echo "      saved $shots/docked-dialog.png"
fi
xdotool key n
closed "the print question"

step "the table's element menu: print without a printer, save as PDF where it cannot be written"
element_menu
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
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
xs_wait_for "$PATIENCE" program_ended || fail "Yes did not end the program"
pass "Yes ends the program"
echo "$checks checks passed"
