# shellcheck shell=bash
# Shared helpers for driving Tessaro on a real X server: a private Xvfb at 96 DPI with openbox,
# bounded waits for windows, frame-aware geometry and cleanup of every process started here.
# Sourced by the scripts in tests/e2e and tests/a11y and by bench/app/desktop-bench.sh; not run on
# its own.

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
