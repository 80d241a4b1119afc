#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
if [ -x "$here/build/src/app/tessaro" ]; then
  exec "$here/build/src/app/tessaro" "$@"
fi
exec "$here/build/src/cli/tessaro-mw" "$@"
