#!/usr/bin/env bash
# Times tessaro-mw on 1,000,000 lines of common formulas (and some input errors) read from a
# file and written to a file: the plain mass lines, beside the line floor (bench/cli/line_floor,
# which only reads each line, looks at its bytes and writes a short answer; the plain lines
# should cost at most twice that), with --composition (at most twice the plain lines), with
# --grams, whose amount column should cost at most half again the plain lines, and with
# --isotopes, the isotope pattern of every formula. Each ratio to the plain lines is shown. Each
# figure is the median of RUNS runs in wall-clock seconds, in the C locale and then in
# de_DE.UTF-8 (a decimal comma). With a second program (an older build, say), both run side by
# side in the same run on the plain and composition lines, and their outputs must be byte for
# byte the same. Reported, not asserted; not run by CTest.
#
#   bench/cli/cli-bench.sh [PROGRAM] [BASELINE_PROGRAM] [RUNS] [FLOOR_PROGRAM]
#   (default: build-rel/src/cli/tessaro-mw, no baseline, 5 runs, line_floor beside PROGRAM)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-"$root/build-rel/src/cli/tessaro-mw"}
baseline=${2:-}
runs=${3:-5}
floor=${4:-"$(dirname "$program")/../../bench/cli/line_floor"}
[ -x "$program" ] || { echo "no program at $program (build the tessaro-mw target first)" >&2; exit 2; }
[ -x "$floor" ] || { echo "no line floor at $floor (build the line_floor target first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-cli-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The same million lines every time: a fixed linear congruential sequence picks the formulas.
awk 'BEGIN {
  n = split("H2O NaCl CuSO4.5H2O Ca(OH)2 K4[Fe(CN)6] Fe2(SO4)3 C6H12O6 2H2O.NaCl H2,5O Ku C12H22O11 (NH4)2SO4", f, " ");
  f[n + 1] = "CuSO4 5H2O"; f[n + 2] = ""; n += 2;
  x = 12345;
  for (i = 0; i < 1000000; ++i) { x = (x * 1103515245 + 12345) % 2147483648; print f[int(x / 65536) % n + 1] }
}' >"$work/lines.txt"

# Median wall-clock seconds of RUNS runs of "$@" < lines > out.
median() {
  local out=$1; shift
  local times=()
  for ((r = 0; r < runs; ++r)); do
    local start end
    start=$(date +%s%N)
    "$@" <"$work/lines.txt" >"$out" || [ $? -eq 1 ]
    end=$(date +%s%N)
    times+=("$(( (end - start) / 1000000 ))")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%.3f", a[int((NR + 1) / 2)] / 1000 }'
}

# The script's own arithmetic reads and writes points; only the programs run in each locale.
LC_ALL=C
export LC_ALL
for locale in C de_DE.UTF-8; do
  echo "locale $locale"
  floorTime=$(median "$work/floor" env LC_ALL="$locale" "$floor")
  for mode in plain composition grams isotopes; do
    options=()
    [ "$mode" = composition ] && options=(--composition)
    [ "$mode" = grams ] && options=(--grams 100)
    [ "$mode" = isotopes ] && options=(--isotopes)
    now=$(median "$work/now.$mode" env LC_ALL="$locale" "$program" "${options[@]}")
    line="$mode: $now s"
    if [ "$mode" = plain ]; then
      plain=$now
      line="$line ($(awk -v a="$now" -v b="$floorTime" 'BEGIN { printf "%.2f", a / b }')x the line floor, $floorTime s)"
    else
      line="$line ($(awk -v a="$now" -v b="$plain" 'BEGIN { printf "%.2f", a / b }')x plain)"
    fi
    if [ -n "$baseline" ] && { [ "$mode" = plain ] || [ "$mode" = composition ]; }; then
      before=$(median "$work/before.$mode" env LC_ALL="$locale" "$baseline" "${options[@]}")
      if cmp -s "$work/now.$mode" "$work/before.$mode"; then same="identical output"; else same="OUTPUT DIFFERS"; fi
      line="$line, baseline $before s ($(awk -v a="$before" -v b="$now" 'BEGIN { printf "%.1f", a / b }')x), $same"
    fi
    echo "1,000,000 lines, $line"
  done
done
