#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers, then runs each for the given number
# of seconds (default 30) from its starting corpus.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
dir="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSARO_FUZZ=ON -DTESSARO_SANITIZE=ON -DTESSARO_BENCH=OFF >/dev/null
# Each fuzz/<folder>/fuzz_<name>.cpp is one target, starting from the inputs in fuzz/<folder>/corpus.
sources=$(ls "$here"/fuzz/*/fuzz_*.cpp)
for source in $sources; do
  cmake --build "$dir" -j"$(nproc)" --target "$(basename "$source" .cpp)"
done
# The settings target writes files for every input: in memory they cost no disk syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for source in $sources; do
  name=$(basename "$source" .cpp)
  target=$(find "$dir/fuzz" -type f -name "$name" -perm -u+x | head -n 1)
  [ -n "$target" ] || { echo "$name was not built"; exit 1; }
  corpus="$dir/corpus-$name"
  mkdir -p "$corpus"
  inputs="$(dirname "$source")/corpus"
  # A target may name libFuzzer flags of its own (one a line) in fuzz/<folder>/fuzz_<name>.flags
  # and a dictionary of tokens in fuzz/<folder>/fuzz_<name>.dict.
  flags=()
  if [ -f "${source%.cpp}.flags" ]; then mapfile -t flags <"${source%.cpp}.flags"; fi
  if [ -f "${source%.cpp}.dict" ]; then flags+=("-dict=${source%.cpp}.dict"); fi
  echo "-- $name for ${seconds}s"
  log="$dir/$name.log"
  if ! ASAN_OPTIONS=detect_leaks=0 "$target" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      "$corpus" "$inputs" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name found a failure"
    exit 1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|Done|DONE' "$log" || true
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  echo "largest input in the corpus: ${largest:-0} bytes"
done
