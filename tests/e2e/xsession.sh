# shellcheck shell=bash
# Shared helpers for driving Tessaro on a real X server: a private Xvfb at 96 DPI with openbox,
# bounded waits for windows, frame-aware geometry and cleanup of every process started here
# (xs_*); the start every script makes (xs_usage, xs_session); and the words the scripts' checks
# are written in: fail, pass, places on the windows in twips, the clipboard, the program's start
# and end. Sourced by the scripts in tests/e2e and tests/a11y and by bench/app/desktop-bench.sh;
# not run on its own.

# Unset variables are errors, and a pipeline fails when any command in it fails.
set -uo pipefail

# Exit code CTest reads as "skipped" (the SCRIPT tests of cmake/TessaroTest.cmake).
readonly XS_SKIP=77

# Processes started through xs_spawn, killed in reverse order by xs_cleanup.
XS_PIDS=()
XS_WORK=""

xs_log() { printf '%s\n' "$*" >&2; }

# Exits with the skip code unless every named program is on the PATH.
xs_require() {
  local tool missing=()
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: no real X session possible here, missing: ${missing[*]} (scripts/install-deps.sh installs them)"
    exit "$XS_SKIP"
  fi
}

# Starts a command in the background (standard input /dev/null), remembers its pid in
# XS_LAST_PID for xs_cleanup.
xs_spawn() {
  "$@" &
  XS_LAST_PID=$!
  XS_PIDS+=("$XS_LAST_PID")
}

# Ends every process started by xs_spawn (newest first) and removes the work folder.
xs_cleanup() {
  local i pid
  for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${XS_PIDS[i]}
    kill -0 "$pid" 2>/dev/null || continue
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  XS_PIDS=()
  if [ -n "$XS_WORK" ] && [ -d "$XS_WORK" ] && [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$XS_WORK"
  fi
}

# Polls a command until it succeeds; gives up after the given number of seconds.
xs_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on a free display (chosen by the server) at 1280x1024, 24 bits, 96 DPI, and
# exports DISPLAY. Needs XS_WORK to exist.
xs_start_x() {
  local displayfile="$XS_WORK/display"
  : >"$displayfile"
  xs_spawn Xvfb -displayfd 9 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    9>"$displayfile" 2>"$XS_WORK/xvfb.log"
  if ! xs_wait_for 60 test -s "$displayfile"; then
    xs_log "Xvfb did not report a display within 60 s:"
    cat "$XS_WORK/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(head -n1 "$displayfile")"
  export DISPLAY
  xs_wait_for 30 xdpyinfo
}

# True once an EWMH window manager has announced itself on the root window.
xs_wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts openbox without a session manager and waits until it manages windows.
xs_start_wm() {
  xs_spawn openbox --sm-disable >"$XS_WORK/openbox.log" 2>&1
  if ! xs_wait_for 60 xs_wm_ready; then
    xs_log "openbox did not come up within 60 s:"
    cat "$XS_WORK/openbox.log" >&2
    return 1
  fi
}

# Prints the id of the first visible window whose title matches the regex, waiting up to the
# given seconds; searches are repeated because a loaded machine may map windows late.
xs_find_window() {
  local regex=$1 seconds=${2:-60} id
  local deadline=$((SECONDS + seconds))
  while :; do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# True while no visible window matches the regex.
xs_no_window() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Prints "left top right bottom" of the frame the window manager put around the window.
xs_frame_extents() {
  local values
  values=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${values:-0 0 0 0}"
}

# Prints "x y" of the window's client area (inside the frame) on the screen.
xs_client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    END {print x, y}'
}

# Prints "width height" of the window's client area.
xs_client_size() {
  xwininfo -id "$1" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'
}

# Prints "x y" of the window's outer top-left corner: the client origin less the frame's left
# and top extents.
xs_outer_corner() {
  local cx cy fl ft
  read -r cx cy < <(xs_client_origin "$1")
  read -r fl _ ft _ < <(xs_frame_extents "$1")
  echo "$((cx - fl)) $((cy - ft))"
}

# Gives the window the input focus through the window manager and waits until it has it.
xs_activate() {
  local id=$1
  for _ in 1 2 3 4 5; do
    xdotool windowactivate "$id" 2>/dev/null
    if xs_wait_for 5 xs_is_active "$id"; then
      return 0
    fi
  done
  return 1
}

# True while the window is the active one.
xs_is_active() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# True while window $1 is mapped and viewable.
xs_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# True while a pop-up menu of the program (an override-redirect window of its class) is shown.
xs_popup_shown() {
  local w
  for w in $(xdotool search --onlyvisible --classname tessaro 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

# True when the active window is viewable and none of the ids given.
xs_active_is_new() {
  local active w
  active=$(xdotool getactivewindow 2>/dev/null) || return 1
  for w in "$@"; do [ "$active" = "$w" ] && return 1; done
  xs_viewable "$active"
}

# --- the start every script makes ------------------------------------------------------------

# Stops with 2 and the usage line unless the script got MIN to MAX arguments:
# xs_usage MIN MAX COUNT USAGE.
xs_usage() {
  if [ "$3" -lt "$1" ] || [ "$3" -gt "$2" ]; then
    echo "usage: $4" >&2
    exit 2
  fi
}

# xs_session NAME TOOL...: skips (77) unless Xvfb, openbox, xdpyinfo and the named tools are on
# the PATH; makes the work folder XS_WORK, removed however the script ends; gives the program a
# configuration folder and a runtime folder of its own in it, the C.UTF-8 locale and the X
# platform without the caller's scaling, session or desktop; starts Xvfb and openbox.
xs_session() {
  local name=$1
  shift
  xs_require Xvfb openbox xdpyinfo "$@"
  XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-$name.XXXXXX")
  trap xs_cleanup EXIT
  trap 'exit 1' INT TERM
  export XDG_CONFIG_HOME="$XS_WORK/config" XDG_RUNTIME_DIR="$XS_WORK/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
  unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    XDG_SESSION_TYPE WAYLAND_DISPLAY XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
  step "X server and window manager"
  xs_start_x || fail "Xvfb did not start"
  xs_start_wm || fail "openbox did not start"
}

# --- checks ----------------------------------------------------------------------------------

# Seconds allowed for anything the program should do at once; generous for a loaded machine.
PATIENCE=30
readonly CALC_TITLE='^Tessaro$'
readonly TABLE_TITLE='^Periodic Table of The Elements$'
readonly SETTINGS_NAME='Ostrin Tessaro.ini'

# Checks passed so far.
checks=0

# Stops the script with 1 after saying what failed. The work folder is kept with a picture of the
# screen (or the picture goes to E2E_FAILURE_DIR) and the output of the programs started; a script
# may define failure_details to add what it knows.
fail() {
  echo "FAIL: $*"
  export E2E_KEEP=1 # read by xs_cleanup
  local keep=${E2E_FAILURE_DIR:-$XS_WORK} log
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
    import -window root "$keep/e2e-failure.png" 2>/dev/null &&
      echo "      screen saved as $keep/e2e-failure.png"
  fi
  if declare -F failure_details >/dev/null; then failure_details; fi
  echo "      work folder kept: $XS_WORK"
  for log in "$XS_WORK"/*.log; do
    case "${log##*/}" in xvfb.log | openbox.log | weston.log) continue ;; esac
    [ -s "$log" ] || continue
    echo "      output in ${log##*/}:"
    tail -n 60 "$log" | sed 's/^/      | /'
  done
  exit 1
}

pass() {
  checks=$((checks + 1))
  echo "ok    $*"
}

step() { echo "--- $*"; }

expect_eq() {
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
  pass "$1 ($3)"
}

# wait_active WINDOW WHAT: waits until the window is the active one.
wait_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" ||
    fail "$2 did not become the active window (active: $(xdotool getactivewindow 2>/dev/null))"
}

# make_active WINDOW WHAT: waits until the window is active, else activates it.
make_active() {
  xs_wait_for "$PATIENCE" xs_is_active "$1" || xs_activate "$1" || fail "$2 did not become active"
}

# --- places on the windows -------------------------------------------------------------------

# Pixels for twips at 96 DPI and the given scale (1 unless given), rounded half away from zero as
# the program's own conversion does.
px() {
  local t=$1 scale=${2:-1}
  if [ "$t" -ge 0 ]; then echo $((scale * ((t + 7) / 15))); else echo $((scale * ((t - 7) / 15))); fi
}

# face_point WINDOW FACE_HEIGHT X Y: the screen point of a place in twips on a window's face that
# starts under the menu bar; everything above the face (FACE_HEIGHT twips) is menu bar.
face_point() {
  local cx cy h
  read -r cx cy < <(xs_client_origin "$1")
  read -r _ h < <(xs_client_size "$1")
  echo "$((cx + $(px "$3"))) $((cy + h - $(px "$2") + $(px "$4")))"
}

# The calculator's face under the menu bar is 4530 x 1125 twips; its controls lie in Frame1 at
# 15, -90, and calc_point takes places in Frame1.
calc_point() { face_point "$calc" 1125 $((15 + $1)) $((-90 + $2)); }
# The table's face under its menu bar is 9045 x 4710 twips.
table_point() { face_point "$table" 4710 "$1" "$2"; }

# hover X Y (or "X Y"): moves the pointer onto the point with two motion events, so that the window
# under it sees a move even where the pointer already stood.
hover() {
  local x y
  read -r x y <<<"$*"
  xdotool mousemove $((x - 2)) $((y - 1))
  xdotool mousemove "$x" "$y"
}

# element_menu SYMBOL LEFT TOP: the pointer onto the element button (435 x 420 twips) at LEFT,
# TOP on the table's face, then a right click opens its element menu.
element_menu() {
  hover "$(table_point $(($2 + 217)) $(($3 + 210)))"
  wait_active "$table" "the table, with the pointer over $1,"
  xdotool click 3
  xs_wait_for "$PATIENCE" xs_popup_shown || fail "a right click on $1 opened no element menu"
}

# Prints "x y width height" of the frame the window manager drew around the window.
frame_of() {
  local x y w h fl fr ft fb
  read -r x y < <(xs_outer_corner "$1")
  read -r w h < <(xs_client_size "$1")
  read -r fl fr ft fb < <(xs_frame_extents "$1")
  echo "$x $y $((w + fl + fr)) $((h + ft + fb))"
}

# True when the window manager stacks window $1 above window $2.
stacked_above() {
  awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
    '{for (i = 1; i <= NF; i++) {if ($i == a) pa = i; if ($i == b) pb = i}} END {exit !(pa > pb && pb > 0)}' \
    <<<"$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# *//; s/,/ /g')"
}

# True while the window asks to be kept above others (_NET_WM_STATE_ABOVE).
kept_above() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE'; }

# Where the docked calculator's outer corner lands: 1290 + 25 twips right of and -90 + 530 twips
# below the table's outer corner, 88 and 29 pixels at 96 DPI.
docked_place() {
  local x y
  read -r x y < <(xs_outer_corner "$table")
  echo "$((x + 88)) $((y + 29))"
}

# --- what the screen shows -------------------------------------------------------------------

# Colour of a screen pixel as hex RRGGBB.
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:u.p{0,0}]' info:- 2>/dev/null
}

# Checksum of what a window shows.
picture_of() { import -window "$1" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# screenshot WINDOW NAME: the window with its frame into $shots/NAME, when the script was given a
# folder for screenshots; the pointer is parked off the windows first, so that no hover shows.
screenshot() {
  [ -n "${shots:-}" ] || return 0
  mkdir -p "$shots"
  xdotool mousemove 1270 1010
  sleep 0.3
  import -frame -window "$1" "$shots/$2" || fail "screenshot $2"
  echo "      saved $shots/$2"
}

# --- the clipboard ---------------------------------------------------------------------------

# A marker is put on the clipboard first, so that a copy that never happened cannot pass for one.
readonly SENTINEL='-- no copy yet --'

clipboard_out() { timeout 10 xclip -o -selection clipboard 2>/dev/null; }
clipboard_is_sentinel() { [ "$(clipboard_out)" = "$SENTINEL" ]; }

# Puts the marker on the clipboard, owned by an xclip of ours until the program takes the
# clipboard over.
clipboard_arm() {
  printf '%s' "$SENTINEL" >"$XS_WORK/sentinel"
  xs_spawn xclip -quiet -selection clipboard -i "$XS_WORK/sentinel" >/dev/null 2>&1
  xs_wait_for "$PATIENCE" clipboard_is_sentinel || fail "could not put a marker on the clipboard"
}

# Waits until the program has put something on the clipboard; writes it to the file given.
clipboard_take() {
  local file=$1 deadline=$((SECONDS + PATIENCE))
  while :; do
    if clipboard_out >"$file" && ! cmp -s "$file" "$XS_WORK/sentinel"; then
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "nothing was copied to the clipboard"
    sleep 0.1
  done
}

# --- the calculator's texts, read as a user copies them --------------------------------------

# The pointer over the formula box gives it the keyboard and activates the calculator.
# shellcheck disable=SC2154 # calc is set by start_program
focus_formula() {
  hover "$(calc_point $((645 + 1687)) $((255 + 180)))"
  wait_active "$calc" "the calculator, with the pointer over its formula box,"
}

# The formula's plain text, copied with Ctrl+A Ctrl+C in the formula box; End then drops the
# selection, so that typing appends.
read_formula() {
  focus_formula
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/formula"
  xdotool key End
  cat "$XS_WORK/formula"
}

# The result box's text: a click into it, Ctrl+A and Ctrl+C; the pointer then goes back over the
# formula box, which takes the keyboard again.
read_result() {
  hover "$(calc_point $((1635 + 765)) $((750 + 142)))"
  xdotool click 1
  wait_active "$calc" "the calculator, clicked in its result box,"
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/result"
  focus_formula
  cat "$XS_WORK/result"
}

# --- the program -----------------------------------------------------------------------------

# setting SECTION KEY [FILE]: the value of a key in a section of the settings file (the one in
# XDG_CONFIG_HOME unless named).
setting() {
  awk -v section="[$1]" -v key="$2" '
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {sub(/^[^=]*=/, ""); sub(/\r$/, ""); print; exit}
  ' "${3:-$XDG_CONFIG_HOME/$SETTINGS_NAME}"
}

# start_program [NAME=VALUE...]: starts $program with those variables set, its output added to
# tessaro.log; sets app_pid and calc, the calculator window once it is shown.
# shellcheck disable=SC2120 # the variables are the caller's choice, not the script's arguments
start_program() {
  # shellcheck disable=SC2154 # program is the script's
  xs_spawn env "$@" "$program" >>"$XS_WORK/tessaro.log" 2>&1
  app_pid=$XS_LAST_PID
  calc=$(xs_find_window "$CALC_TITLE" 90) || fail "the calculator window did not appear"
}

# Ctrl+T in the active calculator; sets table, the table window once it is shown.
open_table() {
  xdotool key ctrl+t
  table=$(xs_find_window "$TABLE_TITLE" 90) || fail "Ctrl+T showed no table"
}

# True once the process has ended (gone, or a zombie waiting to be reaped).
ended() {
  ! kill -0 "$1" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# Waits (bounded) until the process has ended and sets exit_code to its exit code.
# shellcheck disable=SC2034 # exit_code is read by the caller
await_exit() {
  exit_code=""
  xs_wait_for "$PATIENCE" ended "$1" || return 1
  exit_code=0
  wait "$1" 2>/dev/null || exit_code=$?
}

# A close as the user makes it: Ctrl+Q, the question answered Yes, the program gone.
exit_program() {
  xs_activate "$calc" || fail "the calculator could not be activated"
  xdotool key ctrl+q
  # shellcheck disable=SC2016 # expanded by eval
  xs_wait_for "$PATIENCE" eval '! xs_is_active "$calc"' || fail "Ctrl+Q showed no question"
  xdotool key y
  await_exit "$app_pid" || fail "the program did not end"
}
