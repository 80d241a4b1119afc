#!/usr/bin/env bash
# Times tessaro-mw on 1,000,000 lines of common formulas (and some input errors) read from a
# file and written to a file, with --composition, with --grams, whose amount column should
# cost at most half again the plain lines (the ratio is shown), and with --isotopes, the isotope
# pattern of every formula (its ratio to the plain lines is shown too). Each figure is the median of RUNS
# runs in wall-clock seconds. With a second program (an older build, say), both run side by side in the
# same run on the plain lines and their outputs must be byte for byte the same. Reported, not asserted; not run by
# CTest.
#
#   bench/cli/cli-bench.sh [PROGRAM] [BASELINE_PROGRAM] [RUNS]
#   (default: build-rel/src/cli/tessaro-mw, no baseline, 5 runs)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-"$root/build-rel/src/cli/tessaro-mw"}
baseline=${2:-}
runs=${3:-5}
[ -x "$program" ] || { echo "no program at $program (build the tessaro-mw target first)" >&2; exit 2; }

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

LC_ALL=C
export LC_ALL
for mode in plain composition grams isotopes; do
  options=()
  [ "$mode" = composition ] && options=(--composition)
  [ "$mode" = grams ] && options=(--grams 100)
  [ "$mode" = isotopes ] && options=(--isotopes)
  now=$(median "$work/now.$mode" "$program" "${options[@]}")
  line="$mode: $now s"
  [ "$mode" = plain ] && plain=$now
  if [ "$mode" = grams ] || [ "$mode" = isotopes ]; then
    line="$line ($(awk -v a="$now" -v b="$plain" 'BEGIN { printf "%.2f", a / b }')x plain)"
  fi
  if [ -n "$baseline" ] && [ "$mode" = plain ]; then
    before=$(median "$work/before.$mode" "$baseline" "${options[@]}")
    if cmp -s "$work/now.$mode" "$work/before.$mode"; then same="identical output"; else same="OUTPUT DIFFERS"; fi
    line="$mode: $now s, baseline $before s ($(awk -v a="$before" -v b="$now" 'BEGIN { printf "%.1f", a / b }')x), $same"
  fi
  echo "1,000,000 lines, $line"
done
