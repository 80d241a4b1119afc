#!/usr/bin/env bash
# Takes the pictures under docs/ from a real run of the program: builds tessaro, then runs the
# end-to-end tests (tests/e2e/desktop.sh, contrast.sh, details.sh, sessions.sh at 2x and in a
# dark colour scheme, and languages.sh in Czech and German), which save them as they go.
#
#   scripts/screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tessaro measure_contrast -j"$(nproc)"
bash "$here/tests/e2e/desktop.sh" "$build/src/app/tessaro" "$here" "$here/docs"
bash "$here/tests/e2e/contrast.sh" "$build/src/app/tessaro" "$build/tests/e2e/measure_contrast" \
  "$here/docs"
bash "$here/tests/e2e/details.sh" "$build/src/app/tessaro" "$here/docs"
bash "$here/tests/e2e/sessions.sh" scale "$build/src/app/tessaro" "$here/docs"
bash "$here/tests/e2e/sessions.sh" dark "$build/src/app/tessaro" "$here/docs"
bash "$here/tests/e2e/languages.sh" windows "$build/src/app/tessaro" "$here" "$here/docs"
