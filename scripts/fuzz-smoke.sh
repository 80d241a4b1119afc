#!/usr/bin/env bash
# Builds the libFuzzer targets with the sanitizers and runs each for the given number of seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
CC=clang CXX=clang++ "$here/scripts/build.sh" "$here/build-fuzz" \
  -DTESSARO_FUZZ=ON -DTESSARO_SANITIZE=ON -DTESSARO_BENCH=OFF
for target in "$here"/build-fuzz/fuzz/*/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$here/build-fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="$here/fuzz/$(basename "$(dirname "$target")")/corpus"
  echo "-- $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$seconds" -print_final_stats=1 \
    "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) 2>&1 | grep -E 'stat::|Done|ERROR|SUMMARY' || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$name failed"; exit 1; }
done
