#!/usr/bin/env bash
# Tessaro on the desktops people use today, on a real X server (Xvfb at 96 DPI with openbox):
#
#   sessions.sh MODE PROGRAM [SCREENSHOT_DIR]
#
#   scale     a run at 1x and one with QT_SCALE_FACTOR=2: client areas and the ink heights of the
#             result, a menu title and a group label double (within 15 %);
#   dark      a dark colour scheme (the desktop's kdeglobals, read by Qt's KDE theme): the info
#             panel's text keeps a contrast of at least 4.5:1 on its grey, the clear button's C
#             on the button in each of its pictures, and the formula details window turns dark
#             with readable text;
#   xwayland  a Wayland session (XDG_SESSION_TYPE=wayland, a headless weston) beside the X
#             server: the calculator lands on X and docks over the table;
#   wayland   natively on Wayland (QT_QPA_PLATFORM=wayland, headless weston): places stored
#             before survive a start and a close.
#
# SCREENSHOT_DIR receives calculator-2x.png and table-2x.png (scale), calculator-dark.png,
# details-dark.png, isotopes-dark.png and table-dark.png (dark). Exits 0 when every check passed,
# 1 on the first failed check, 77 when the tools are missing. E2E_KEEP=1 keeps the work folder.
# Conditions are handed to eval in single quotes, and screen points ("x y") split on purpose.
# shellcheck disable=SC2016,SC2046

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 2 3 $# "$0 scale|dark|xwayland|wayland PROGRAM [SCREENSHOT_DIR]"
mode=$1
program=$2
shots=${3:-}

case "$mode" in
  xwayland | wayland) xs_require weston ;;
esac
xs_session sessions xdotool xprop xwininfo import convert
# The program chooses its window system itself.
unset QT_QPA_PLATFORM

# --- measuring -------------------------------------------------------------------------------

snap() { import -window root "$XS_WORK/screen.png" || fail "could not read the screen"; }

# Height of the ink in a rectangle of the last screen snap: the rows holding any pixel that
# differs from the rectangle's top-left colour.
ink_height() {
  local x=$1 y=$2 w=$3 h=$4
  convert "$XS_WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -fuzz 25% -trim \
    -format '%h %w' info: 2>/dev/null | awk '{print ($2 > 1 ? $1 : 0)}'
}

# The contrast ratio of the strongest ink in a rectangle of the last snap against the rectangle's
# most common colour, its background, with both colours: "RATIO INK BACKGROUND".
ink_contrast() {
  local x=$1 y=$2 w=$3 h=$4
  convert "$XS_WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- | awk '
    function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function lum(r, g, b) { return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b) }
    /^#/ { next }
    { split($2, c, /[(),]/); l[$3] = lum(c[2], c[3], c[4]); seen[$3]++ }
    END {
      for (k in seen) if (seen[k] > most) { most = seen[k]; bgname = k }
      bg = l[bgname]
      for (k in l) {
        r = (l[k] > bg ? (l[k] + 0.05) / (bg + 0.05) : (bg + 0.05) / (l[k] + 0.05))
        if (r > best) { best = r; ink = k }
      }
      printf "%.2f %s %s\n", best, ink, bgname
    }'
}

# Relative luminance (0 black .. 1 white) of a screen pixel of the last snap.
luminance_at() {
  convert "$XS_WORK/screen.png" -crop "1x1+$1+$2" -depth 8 txt:- | awk '
    function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    /^#/ { next } { split($2, c, /[(),]/); printf "%.3f\n", 0.2126 * lin(c[2]) + 0.7152 * lin(c[3]) + 0.0722 * lin(c[4]) }'
}

# True when b / a lies within 2 +- 15 %.
doubled() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > 0 && b / a >= 1.7 && b / a <= 2.3) }'; }

# --- the program -----------------------------------------------------------------------------

# start_with NAME=VALUE...: the program started with those variables, its calculator active.
start_with() {
  start_program "$@"
  make_active "$calc" "the calculator"
}

stop_program() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  xs_wait_for "$PATIENCE" xs_no_window "$CALC_TITLE" || fail "the calculator did not go away"
}

# Menu bar height of a window whose face below the menu bar is face_px high.
menu_height() {
  local h
  read -r _ h < <(xs_client_size "$1")
  echo $((h - $2))
}

# ink_shown X Y W H: true once a snap taken now shows ink in the rectangle; an unpainted window
# shows the black screen behind it.
ink_shown() {
  import -window root "$XS_WORK/screen.png" 2>/dev/null && [ "$(ink_height "$@")" -gt 3 ]
}

# The rectangle of the result box txtMW (1635, 750, 1530 x 285 twips in Frame1 at 15, -90) inside
# its border, at the given scale.
result_box() {
  local scale=$1 inset=$((3 * $1)) cx cy mb
  read -r cx cy < <(xs_client_origin "$calc")
  mb=$(menu_height "$calc" "$(px 1125 "$scale")")
  echo "$((cx + $(px 1650 "$scale") + inset)) $((cy + mb + $(px 660 "$scale") + inset))" \
    "$(($(px 1530 "$scale") - 2 * inset)) $(($(px 285 "$scale") - 2 * inset))"
}

# The rectangle of hydrogen's button (435 x 420 twips at 360, 360 on the table's face), at the
# given scale: once the table is painted, its bevel and ground stand out.
hydrogen_button() {
  local scale=$1 tx ty tmb
  read -r tx ty < <(xs_client_origin "$table")
  tmb=$(menu_height "$table" "$(px 4710 "$scale")")
  echo "$((tx + $(px 360 "$scale"))) $((ty + tmb + $(px 360 "$scale")))" \
    "$(px 435 "$scale") $(px 420 "$scale")"
}

# Ctrl+T, then waits until the table is the active window and painted.
open_table_painted() {
  local scale=$1
  open_table
  wait_active "$table" "the table"
  xs_wait_for "$PATIENCE" eval 'ink_shown $(hydrogen_button "$scale")' ||
    fail "the table was not painted"
}

# Measures one run at the given scale into the variables <what>_<scale>.
measure() {
  local scale=$1 cx cy cw ch mb tx ty th tmb
  start_with QT_SCALE_FACTOR="$scale"
  xdotool type --delay 40 "H2O"
  xdotool key Return
  xs_wait_for "$PATIENCE" eval 'ink_shown $(result_box "$scale")' ||
    fail "H2O and Enter showed no result at ${scale}x"
  read -r cx cy < <(xs_client_origin "$calc")
  read -r cw ch < <(xs_client_size "$calc")
  mb=$(menu_height "$calc" "$(px 1125 "$scale")")
  [ "$scale" = 2 ] && screenshot "$calc" calculator-2x.png
  open_table_painted "$scale"
  read -r tx ty < <(xs_client_origin "$table")
  read -r tw th < <(xs_client_size "$table")
  tmb=$(menu_height "$table" "$(px 4710 "$scale")")
  snap
  eval "result_$scale=$(ink_height $(result_box "$scale"))"
  # The menu titles "Actions" and "Help" on the calculator's menu bar.
  eval "menu_$scale=$(ink_height $((cx + 2 * scale)) $((cy + 2 * scale)) $((90 * scale)) \
    $((mb - 4 * scale)))"
  # The group label "I A" at 495, 135 twips on the table's face.
  eval "group_$scale=$(ink_height $((tx + $(px 465 "$scale"))) $((ty + tmb + $(px 105 "$scale"))) \
    $((24 * scale)) $((14 * scale)))"
  eval "calc_size_$scale='$cw $ch' table_size_$scale='$tw $th'"
  [ "$scale" = 2 ] && screenshot "$table" table-2x.png
  stop_program
}

run_scale() {
  step "the same windows at 1x and at QT_SCALE_FACTOR=2"
  measure 1
  measure 2
  local what one two w1 h1 w2 h2
  for what in calc_size table_size; do
    eval "one=\$${what}_1 two=\$${what}_2"
    read -r w1 h1 <<<"$one"
    read -r w2 h2 <<<"$two"
    if ! doubled "$w1" "$w2" || ! doubled "$h1" "$h2"; then
      fail "$what: $one at 1x, $two at 2x"
    fi
    pass "$what doubles: $one -> $two"
  done
  for what in result menu group; do
    eval "one=\$${what}_1 two=\$${what}_2"
    [ "$one" -gt 3 ] || fail "$what: no text found at 1x ($one px)"
    doubled "$one" "$two" || fail "$what: ink $one px high at 1x, $two px at 2x"
    pass "$what text doubles: ink $one px -> $two px"
  done
}

# The clear button Command2 (375 x 360 twips at 4050, 255 in Frame1 at 15, -90) in its first
# picture, under the pointer, and at rest once the pointer left it: the C against the button.
clear_button_reads() {
  local cx cy mb before="" reading ratio ink bg picture
  read -r cx cy < <(xs_client_origin "$calc")
  mb=$(menu_height "$calc" "$(px 1125)")
  clear_x=$((cx + $(px 4065))) clear_y=$((cy + mb + $(px 165)))
  for picture in initial hover resting; do
    case "$picture" in
      hover) xdotool mousemove $((clear_x + 12)) $((clear_y + 12)) ;;
      resting) xdotool mousemove $((clear_x - 30)) $((clear_y + 12)) ;; # onto the formula box
    esac
    xs_wait_for "$PATIENCE" eval '[ "$(clear_button_reading)" != "$before" ]' ||
      fail "clear button: the $picture picture did not show"
    reading=$(clear_button_reading)
    read -r ratio ink bg <<<"$reading"
    # The two colours are the C and its ground, whichever covers more of the button.
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' ||
      fail "clear button, $picture: the C and its ground $ink and $bg, $ratio:1"
    pass "clear button, $picture: the C and its ground $ink and $bg, $ratio:1"
    # shellcheck disable=SC2034 # read by the condition handed to eval
    before=$reading
  done
  xdotool mousemove 1270 1010
}

# "RATIO INK BACKGROUND" inside the clear button's border, where its picture and face show.
clear_button_reading() {
  snap
  ink_contrast $((clear_x + 4)) $((clear_y + 4)) $(($(px 375) - 8)) $(($(px 360) - 8))
}

# The formula details of the dark run's formula: Ctrl+I, grams typed; the window takes the
# desktop's dark ground and its text reads on it; Escape closes it again.
details_dark() {
  local details dx dy dw dh ratio ink bg face
  make_active "$calc" "the calculator"
  xdotool key ctrl+i
  details=$(xs_find_window '^Formula details$' 90) || fail "Ctrl+I showed no details window"
  wait_active "$details" "the details window"
  xdotool type --delay 40 "10"
  sleep 0.5
  read -r dx dy < <(xs_client_origin "$details")
  read -r dw dh < <(xs_client_size "$details")
  snap
  face=$(luminance_at $((dx + 2)) $((dy + 2)))
  awk -v l="$face" 'BEGIN { exit !(l < 0.1) }' || fail "the details are not dark: luminance $face"
  read -r ratio ink bg < <(ink_contrast "$dx" "$dy" "$dw" "$dh")
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "details: $ink on $bg, $ratio:1"
  pass "the details are dark (luminance $face), their text $ink on $bg, $ratio:1"
  screenshot "$details" details-dark.png
  # Alt+I opens the isotope pattern; the plot paints on the desktop's dark ground too.
  xdotool key alt+i
  sleep 0.5
  read -r dw dh < <(xs_client_size "$details")
  snap
  read -r ratio ink bg < <(ink_contrast "$dx" "$dy" "$dw" "$dh")
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "isotope pattern: $ink on $bg, $ratio:1"
  pass "the isotope pattern's text $ink on $bg, $ratio:1"
  screenshot "$details" isotopes-dark.png
  xdotool key Escape
  xs_wait_for "$PATIENCE" xs_no_window '^Formula details$' || fail "Escape left the details open"
  make_active "$calc" "the calculator after the details"
}

run_dark() {
  step "a dark colour scheme: the info panel keeps readable text"
  # Qt's KDE theme reads the desktop's colours from kdeglobals.
  cat >"$XDG_CONFIG_HOME/kdeglobals" <<'EOF'
[Colors:Window]
BackgroundNormal=43,43,43
ForegroundNormal=240,240,240
[Colors:View]
BackgroundNormal=30,30,30
ForegroundNormal=240,240,240
[Colors:Button]
BackgroundNormal=50,50,50
ForegroundNormal=240,240,240
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=255,255,255
[General]
widgetStyle=Fusion
EOF
  start_with XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
  xdotool type --delay 40 "CuSO4.5H2O"
  xdotool key Return
  screenshot "$calc" calculator-dark.png
  clear_button_reads
  details_dark
  open_table_painted 1
  local tx ty tmb ratio ink bg
  read -r tx ty < <(xs_client_origin "$table")
  tmb=$(menu_height "$table" "$(px 4710)")
  snap
  # Some bare face at the table's lower left shows the desktop's window colour.
  local face
  face=$(luminance_at $((tx + 4)) $((ty + tmb + $(px 4650))))
  awk -v l="$face" 'BEGIN { exit !(l < 0.1) }' || fail "the scheme did not take: window luminance $face"
  pass "the table's face is dark (luminance $face)"
  # Captions and values of the panel at 1290, -90 on the face, in their default colour or their own.
  local name place
  for place in "english-name 60 330 1245 180" "hydrogen 1335 330 900 180" \
    "oxidation-states 60 975 1245 180" "latin-name 60 180 1245 180" "atomic-number 60 645 1245 180"; do
    read -r name x y w h <<<"$place"
    read -r ratio ink bg < <(ink_contrast $((tx + $(px $((1290 + x))))) $((ty + tmb + $(px $((y - 90))))) \
      "$(px "$w")" "$(px "$h")")
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$name: $ink on $bg, $ratio:1"
    pass "$name: $ink on $bg, $ratio:1"
  done
  screenshot "$table" table-dark.png
  stop_program
}

start_weston() {
  export WAYLAND_DISPLAY=tessaro-wayland
  xs_spawn weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$XS_WORK/weston.log" 2>&1
  xs_wait_for "$PATIENCE" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || {
    cat "$XS_WORK/weston.log"
    fail "weston did not open its socket"
  }
  pass "a headless Wayland compositor runs beside the X server ($WAYLAND_DISPLAY)"
}

run_xwayland() {
  step "a Wayland session with an X server: the calculator runs on X and docks"
  start_weston
  start_with XDG_SESSION_TYPE=wayland
  pass "the calculator window is on the X server"
  open_table
  xs_activate "$table" || fail "the table did not become active"
  local x y
  read -r x y < <(xs_client_origin "$table")
  local tmb
  tmb=$(menu_height "$table" "$(px 4710)")
  # The docking toggle chkOnTop: 420 x 420 twips at 8610, 4290 on the table face.
  hover $((x + $(px 8820))) $((y + tmb + $(px 4500)))
  wait_active "$table" "the table, with the pointer over the docking toggle,"
  xdotool click 1
  local want tx ty
  read -r tx ty < <(xs_outer_corner "$table")
  want="$((tx + 88)) $((ty + 29))"
  xs_wait_for "$PATIENCE" eval '[ "$(xs_outer_corner "$calc")" = "$want" ]' ||
    fail "docking: calculator at $(xs_outer_corner "$calc"), expected $want"
  pass "docked: the calculator's outer corner at the table's corner + (88, 29)"
  xs_wait_for "$PATIENCE" eval 'xprop -id "$calc" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
    fail "the docked calculator is not kept above"
  pass "the docked calculator is kept above"
  stop_program
}

# True once weston has put the calculator's window on its screen: the program's Wayland log has
# the window titled "Tessaro" and, after that, a surface entering an output.
shown_on_wayland() {
  awk '/xdg_toplevel@[0-9]+\.set_title\("Tessaro"\)/ {titled = 1}
    titled && /wl_surface@[0-9]+\.enter\(wl_output@/ {found = 1; exit}
    END {exit !found}' "$XS_WORK/tessaro.log"
}

run_wayland() {
  step "natively on Wayland: the stored places survive a start and a close"
  start_weston
  # Places as an earlier run on X left them; no "auto" yet, which every close writes.
  cat >"$XDG_CONFIG_HOME/$SETTINGS_NAME" <<'EOF'
[profile]
CLeft=1500
CTop=2250
TLeft=3000
TTop=4500
EOF
  cp "$XDG_CONFIG_HOME/$SETTINGS_NAME" "$XS_WORK/stored.ini"
  # The program's Wayland requests and events are logged, to see its window shown.
  xs_spawn env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >>"$XS_WORK/tessaro.log" 2>&1
  app_pid=$XS_LAST_PID
  xs_wait_for "$PATIENCE" shown_on_wayland || fail "the calculator was not shown on Wayland"
  kill -0 "$app_pid" 2>/dev/null || fail "the program did not keep running on Wayland"
  xs_no_window "$CALC_TITLE" || fail "the calculator appeared on X, not on Wayland"
  pass "the program runs natively on Wayland"
  # A close as the session ends it: the program closes its windows, which saves its settings.
  kill -TERM "$app_pid"
  local code=0
  wait "$app_pid" || code=$?
  [ "$code" = 0 ] || fail "the program ended with $code on a close"
  pass "the program closed"
  local key
  [ -n "$(setting profile auto)" ] ||
    fail "the close wrote no settings (no auto key)"
  pass "the close wrote the settings (auto=$(setting profile auto))"
  for key in profile/CLeft profile/CTop profile/TLeft profile/TTop; do
    local want got
    want=$(setting "${key%/*}" "${key#*/}" "$XS_WORK/stored.ini")
    got=$(setting "${key%/*}" "${key#*/}")
    [ "$got" = "$want" ] || fail "$key: stored $want, after the close $got"
    pass "$key still $got"
  done
}

case "$mode" in
  scale) run_scale ;;
  dark) run_dark ;;
  xwayland) run_xwayland ;;
  wayland) run_wayland ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "$checks checks passed"
