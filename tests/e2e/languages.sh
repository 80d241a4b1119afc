#!/usr/bin/env bash
# Tessaro under a Czech, a German and an English locale on a real X server, read through AT-SPI
# as a screen reader reads it: a private Xvfb with openbox and a private session bus (as
# tests/a11y/atspi.sh), then languages_check.py against the program.
#
#   languages.sh windows|help PROGRAM SOURCE_DIR [SCREENSHOT_DIR]
#
# "windows" checks the texts of the calculator, the exit question, the table and the colour
# dialog, and saves calculator-cs.png and table-de.png into SCREENSHOT_DIR when given; "help"
# checks the first line of the help window. The locales cs_CZ.UTF-8 and de_DE.UTF-8 are generated
# where they are missing and this runs as root. Exits 0 when every check passed, 1 when one failed
# (the work folder is then kept, with the program's output), or 77 (skipped) where the X tools,
# dbus-run-session or the Debian python3-pyatspi module are missing, or a locale is missing and
# cannot be generated.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

xs_usage 3 4 $# "$0 windows|help PROGRAM SOURCE_DIR [SCREENSHOT_DIR]"
mode=$1
program=$2
source_dir=$3
shots=${4:-}
case "$mode" in
windows | help) ;;
*)
  echo "usage: $0 windows|help PROGRAM SOURCE_DIR [SCREENSHOT_DIR]" >&2
  exit 2
  ;;
esac

# True when the C library has the locale; locale -a lists cs_CZ.UTF-8 as cs_CZ.utf8.
has_locale() {
  local wanted=${1/UTF-8/utf8}
  locale -a 2>/dev/null | grep -qixF "$wanted"
}

# Generates the locale where it is missing and may be generated, as scripts/install-deps.sh does.
generate_locale() {
  has_locale "$1" && return 0
  if [ "$(id -u)" -eq 0 ] && [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null; then
    if ! grep -q "^$1 UTF-8" /etc/locale.gen; then
      sed -i "s/^# *$1 UTF-8/$1 UTF-8/" /etc/locale.gen
      grep -q "^$1 UTF-8" /etc/locale.gen || echo "$1 UTF-8" >>/etc/locale.gen
    fi
    locale-gen >/dev/null 2>&1 || xs_log "locale-gen failed for $1"
  fi
  has_locale "$1"
}

# Debian's module, for Debian's python, whatever python comes first on the PATH.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: python3-pyatspi is not installed"
  exit "$XS_SKIP"
fi
xs_require Xvfb openbox xdpyinfo dbus-run-session xdotool xprop xwininfo import
for locale in cs_CZ.UTF-8 de_DE.UTF-8; do
  if ! generate_locale "$locale"; then
    echo "SKIPPED: the locale $locale is missing and cannot be generated here"
    exit "$XS_SKIP"
  fi
done
xs_session languages dbus-run-session xdotool xprop xwininfo import
# The check starts the program itself and keeps its output in the work folder.
export LANGUAGES_WORK="$XS_WORK"
dbus-run-session -- /usr/bin/python3 "$here/languages_check.py" "$mode" "$program" "$source_dir" \
  ${shots:+"$shots"}
status=$?
[ "$status" -eq 0 ] || fail "languages_check.py ended with $status"
