#!/usr/bin/env bash
# The AT-SPI check of Tessaro: a private Xvfb with openbox and a private session bus (whose AT-SPI
# bus and registry D-Bus starts on demand), then atspi_check.py against the program.
#
#   atspi.sh PROGRAM
#
# Exits 0 when the check passed, 1 when it failed (the work folder is then kept, with the program's
# output), or 77 (skipped) where Xvfb, openbox, dbus-run-session, xdotool or the Debian
# python3-pyatspi module is missing.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/xsession.sh
source "$here/../e2e/xsession.sh"

xs_usage 1 1 $# "$0 PROGRAM"
program=$1

# Debian's module, for Debian's python, whatever python comes first on the PATH.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  xs_log "skipped: python3-pyatspi is not installed"
  exit "$XS_SKIP"
fi
xs_session a11y dbus-run-session xdotool xprop import
# The check starts the program itself and keeps its output in the work folder.
export A11Y_WORK="$XS_WORK"
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$program"
status=$?
[ "$status" -eq 0 ] || fail "atspi_check.py ended with $status"
