#!/usr/bin/env bash
# The formula details window on a real X server (Xvfb 1280x1024 at 96 DPI, openbox), by the
# keyboard alone: a formula typed in the calculator, Ctrl+I opens the details beside it, grams
# typed there give the moles, Alt+Tab back to the calculator and more formula typed, Ctrl+I
# raises the details again with the moles computed anew from the same grams; Tab to the
# composition and Ctrl+C copies it exactly; Tab and Space open the isotope pattern, whose masses
# read as published and whose peaks copy; Escape closes the window, whose place the exit stores.
# Then the same path at QT_SCALE_FACTOR=2: the window doubles and reads the same.
#
#   details.sh PROGRAM [SCREENSHOT_DIR]
#
# SCREENSHOT_DIR receives details.png, the window at 1x, and isotopes.png, with its isotope pattern. Exits 0 when every check passed, 1 on the
# first failed check, 77 when the X tools are missing. E2E_KEEP=1 keeps the work folder.
# Conditions are handed to eval in single quotes.
# shellcheck disable=SC2016

# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

xs_usage 1 2 $# "$0 PROGRAM [SCREENSHOT_DIR]"
program=$1
shots=${2:-}
readonly DETAILS_TITLE='^Formula details$'
readonly SCREEN_W=1280 SCREEN_H=1024

# True when two frames "x y w h" share no pixel.
apart() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ $((ax + aw)) -le "$bx" ] || [ $((bx + bw)) -le "$ax" ] ||
    [ $((ay + ah)) -le "$by" ] || [ $((by + bh)) -le "$ay" ]
}

# True when the frame "x y w h" lies wholly on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<<"$1"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SCREEN_W" ] && [ $((y + h)) -le "$SCREEN_H" ]
}

# The focused field's whole text, copied with Ctrl+A Ctrl+C.
read_field() {
  clipboard_arm
  xdotool key ctrl+a ctrl+c
  clipboard_take "$XS_WORK/field"
  cat "$XS_WORK/field"
}

# Ctrl+I in the active calculator; sets details, the details window once it is active.
open_details() {
  xdotool key ctrl+i
  details=$(xs_find_window "$DETAILS_TITLE" 90) || fail "Ctrl+I showed no details window"
  wait_active "$details" "the details window"
}

# The details window's client size "width height" at each scale factor run.
declare -A client_size

# One run of the keyboard path at the given scale factor; sets client_size[scale].
run() {
  local scale=$1 moles
  rm -f "$XDG_CONFIG_HOME/$SETTINGS_NAME"
  start_program QT_SCALE_FACTOR="$scale"
  wait_active "$calc" "the calculator"
  xdotool type --delay 40 'CuSO4'

  step "${scale}x: Ctrl+I opens the details beside the calculator"
  open_details
  sleep 0.5
  local calc_frame details_frame
  calc_frame=$(frame_of "$calc")
  details_frame=$(frame_of "$details")
  apart "$calc_frame" "$details_frame" ||
    fail "the details ($details_frame) cover the calculator ($calc_frame)"
  on_screen "$details_frame" || fail "the details ($details_frame) leave the screen"
  pass "the details beside the calculator, on the screen ($details_frame)"

  step "${scale}x: grams typed give moles"
  # The focus starts in the grams field.
  xdotool type --delay 40 '100'
  xdotool key Tab
  moles=$(read_field)
  expect_eq "moles in 100 g of CuSO4" "0.6265601" "$moles"

  step "${scale}x: the formula grows in the calculator, the moles follow"
  xdotool key alt+Tab
  wait_active "$calc" "the calculator after Alt+Tab"
  xdotool type --delay 40 '.5H2O'
  open_details
  moles=$(read_field)
  expect_eq "moles in 100 g of CuSO4.5H2O" "0.4005154" "$moles"
  if [ "$scale" = 1 ]; then
    xdotool key shift+Tab
    [ "$(read_field)" = "100" ] || fail "the grams typed did not stay"
    pass "the grams typed stayed"
    xdotool key Tab
    screenshot "$details" details.png
  fi

  step "${scale}x: Tab to the composition, Ctrl+C"
  xdotool key Tab
  clipboard_arm
  xdotool key ctrl+c
  clipboard_take "$XS_WORK/composition"
  printf '%s\r\n' $'Symbol\tName\tCount\tMass (g/mol)\tMass %' \
    $'Cu\tCopper\t1\t63.54\t25.45' $'S\tSulfur\t1\t32.064\t12.84' \
    $'O\tOxygen\t9\t143.9946\t57.67' $'H\tHydrogen\t10\t10.0797\t4.04' \
    $'\tTotal\t21\t249.6783\t100.00' >"$XS_WORK/expected"
  cmp -s "$XS_WORK/expected" "$XS_WORK/composition" ||
    fail "the copied composition differs: $(diff <(od -c "$XS_WORK/expected") <(od -c "$XS_WORK/composition") | head -20)"
  pass "Ctrl+C copied the composition, tab-separated with CR LF ($(wc -c <"$XS_WORK/composition") bytes)"

  client_size[$scale]=$(xs_client_size "$details")
  local corner
  corner=$(xs_outer_corner "$details")

  step "${scale}x: the isotope pattern below the composition"
  # Tab from the composition to "Isotope pattern", Space opens it, Tab to the monoisotopic mass.
  xdotool key Tab space
  sleep 0.5
  xdotool key Tab
  # 63Cu 62.929598, 32S 31.972071, 16O 15.994915, 1H 1.007825 u (AME2020).
  expect_eq "monoisotopic mass of CuSO4.5H2O" "248.93415" "$(read_field)"
  xdotool key Tab
  expect_eq "nominal mass of CuSO4.5H2O" "249" "$(read_field)"
  # The plot, then the peaks; nothing selected, Ctrl+C copies them all.
  xdotool key Tab
  [ "$scale" = 1 ] && screenshot "$details" isotopes.png
  xdotool key Tab
  clipboard_arm
  xdotool key ctrl+c
  clipboard_take "$XS_WORK/peaks"
  # The lightest isotopologue is the largest peak: 65Cu, 34S and 18O put the rest at M+1 and up.
  printf '%s\r\n' $'m/z\tRelative intensity (%)' $'248.93415\t100.00' >"$XS_WORK/expected"
  cmp -s "$XS_WORK/expected" <(head -c "$(wc -c <"$XS_WORK/expected")" "$XS_WORK/peaks") ||
    fail "the copied peaks begin otherwise: $(head -3 "$XS_WORK/peaks" | od -c | head -5)"
  grep -q $'^250\.93[0-9]*\t[0-9]*\.[0-9][0-9]\r$' "$XS_WORK/peaks" ||
    fail "no peak at m/z 250.93 (65Cu) among the copied peaks"
  pass "the isotope pattern: masses, and $(grep -c $'\r$' "$XS_WORK/peaks") lines of peaks copied"

  step "${scale}x: Escape closes the details; the exit stores their place"
  xdotool key Escape
  xs_wait_for "$PATIENCE" xs_no_window "$DETAILS_TITLE" || fail "Escape left the details open"
  pass "Escape closed the details"
  exit_program
  [ "$exit_code" = 0 ] || fail "the program ended with $exit_code"
  if [ "$scale" = 1 ]; then
    local x y
    read -r x y <<<"$corner"
    expect_eq "stored left edge" "$((x * 15))" "$(setting profile DLeft)"
    expect_eq "stored top edge" "$((y * 15))" "$(setting profile DTop)"
  fi
}

xs_session details xdotool xclip xprop xwininfo import
# The pointer parked in a corner, away from every window, for the whole keyboard path.
xdotool mousemove 1270 1010
run 1
run 2
read -r w1 h1 <<<"${client_size[1]}"
read -r w2 h2 <<<"${client_size[2]}"
for pair in "$w1 $w2 width" "$h1 $h2 height"; do
  read -r one two what <<<"$pair"
  awk -v a="$one" -v b="$two" 'BEGIN { exit !(b / a >= 1.7 && b / a <= 2.3) }' ||
    fail "the details' $what: $one px at 1x, $two px at 2x"
  pass "the details' $what doubles: $one -> $two px"
done
echo "$checks checks passed"
