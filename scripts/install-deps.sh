#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tessaro need, only where missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  locales
  fonts-liberation fonts-wine
  poppler-utils
  e2fsprogs libnss-wrapper
  xvfb xdotool xclip openbox x11-utils imagemagick
  weston qt6-wayland
  dbus dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream
  groff-base
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Comma-decimal locales let the tests check the user's decimal separator, and the program's
# Czech and German texts be seen in the locales their users have.
missing_locales=()
for name in de_DE cs_CZ; do
  locale -a 2>/dev/null | grep -qi "^$name.utf8\$" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -gt 0 ] && [ "$(id -u)" -eq 0 ] && [ -f /etc/locale.gen ]; then
  for name in "${missing_locales[@]}"; do
    sed -i "s/^# *$name.UTF-8 UTF-8/$name.UTF-8 UTF-8/" /etc/locale.gen
  done
  locale-gen >/dev/null 2>&1 ||
    echo "warning: could not generate ${missing_locales[*]/%/.UTF-8}" >&2
fi
