#!/usr/bin/env bash
# The AT-SPI check of Tessaro: a private Xvfb with openbox and a private session bus (whose AT-SPI
# bus and registry D-Bus starts on demand), then atspi_check.py against the program.
#
#   atspi.sh PROGRAM
#
# Exits with the check's code, or 77 (skipped) where Xvfb, openbox, dbus-run-session, xdotool or
# the Debian python3-pyatspi module is missing.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/xsession.sh
source "$here/../e2e/xsession.sh"

if [ $# -ne 1 ]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
program=$1

xs_require Xvfb openbox dbus-run-session xdotool xprop xdpyinfo import
# Debian's module, for Debian's python, whatever python comes first on the PATH.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  xs_log "skipped: python3-pyatspi is not installed"
  exit "$XS_SKIP"
fi

XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-a11y.XXXXXX")
trap xs_cleanup EXIT
trap 'exit 1' INT TERM

xs_start_x || exit "$XS_SKIP"
xs_start_wm || exit 1
# Settings of the run stay in the work folder.
export XDG_CONFIG_HOME="$XS_WORK/config" A11Y_WORK="$XS_WORK"
mkdir -p "$XDG_CONFIG_HOME"
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$program"
status=$?
if [ "$status" -ne 0 ] && [ -s "$XS_WORK/tessaro.log" ]; then
  echo "program output:"
  sed 's/^/  | /' "$XS_WORK/tessaro.log"
fi
exit "$status"
