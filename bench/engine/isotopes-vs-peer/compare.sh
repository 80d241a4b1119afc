#!/usr/bin/env bash
# Tessaro's isotope patterns against the npm package isotopic-distribution, in one run: the times
# of both on the benchmark's formulas, then their peaks on generated formulas (unit resolution on
# 300, fine structure on 100). Not part of the test suite: npm install needs the network.
#   compare.sh [build folder, default ./build of the checkout]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" -j2 --target bench_engine isotope_peaks >/dev/null
(cd "$here" && npm install --no-audit --no-fund --silent)

echo "== times (ours: Google Benchmark; peer: node, same formulas and settings)"
"$build/bench/engine/bench_engine" --benchmark_filter='^BM_Pattern/(water|copper|insulin|poly)' \
    --benchmark_min_time=0.5 --benchmark_format=json >"$work/ours.json" 2>/dev/null
node "$here/peer.js" time "$work/ours.json"

echo "== peaks (masses within 1e-4 Da, intensities within 0.1 point)"
node "$here/peer.js" generate 300 >"$work/unit.txt"
"$build/bench/engine/isotope_peaks" <"$work/unit.txt" >"$work/unit.tsv"
node "$here/peer.js" compare "$work/unit.txt" "$work/unit.tsv"
node "$here/peer.js" generate 100 fine >"$work/fine.txt"
"$build/bench/engine/isotope_peaks" --fine <"$work/fine.txt" >"$work/fine.tsv"
node "$here/peer.js" compare "$work/fine.txt" "$work/fine.tsv" fine
