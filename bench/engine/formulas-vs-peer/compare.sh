#!/usr/bin/env bash
# Tessaro's molar masses against the npm package mf-parser, in one run: both times per formula on
# bench_engine's common formulas and their ratio, after a check that both give the same masses.
# Not part of the test suite: npm install needs the network.
#   compare.sh [build folder, default ./build of the checkout] [repetitions, default 5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../../build}
repetitions=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" -j2 --target bench_engine tessaro-mw >/dev/null
(cd "$here" && npm install --no-audit --no-fund --silent)

# Our masses of the same formulas, from the command line, for the peer's check.
LC_ALL=C "$build/src/cli/tessaro-mw" 'H2O' 'NaCl' 'CuSO4.5H2O' 'Ca(OH)2' 'K4[Fe(CN)6]' \
    'Fe2(SO4)3' 'C6H12O6' '2H2O.NaCl' 'H2,5O' 'CuSO4 5H2O' >"$work/masses.txt"
"$build/bench/engine/bench_engine" --benchmark_filter='^BM_CommonFormula$' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$work/ours.json" 2>/dev/null
node "$here/peer.js" "$work/ours.json" "$work/masses.txt"
