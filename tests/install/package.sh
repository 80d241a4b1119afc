#!/usr/bin/env bash
# Builds the Debian package from this build tree with CPack, unpacks it into a temporary root and
# checks what it holds: control fields, every installed file, stripped programs, a working
# tessaro-mw; then runs lintian on it where lintian is installed.
# Usage: package.sh BUILD_DIR HELP_DOCUMENT VERSION APP_ID "ICON_SIZES" "HELP_LANGUAGES"
set -euo pipefail
build=$1 help_document=$2 version=$3 app_id=$4 icon_sizes=$5 help_languages=$6

for tool in cpack dpkg-deb dpkg-shlibdeps readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool not found (Debian packages cmake, dpkg-dev, binutils)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
}
shopt -s nullglob
packages=("$work"/out/tessaro_"$version"-*_"$(dpkg --print-architecture)".deb)
if [ ${#packages[@]} -ne 1 ]; then
  ls -l "$work/out"
  echo "FAIL: expected one package tessaro_${version}-*.deb"
  exit 1
fi
deb=${packages[0]}
echo "package: $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessaro ] || fail "Package is '$(field Package)'"
case $(field Version) in "$version"-*) ;; *) fail "Version is '$(field Version)'" ;; esac
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] || fail "Description has no long text"
depends=$(field Depends)
for dependency in libc6 libqt6core6 libqt6widgets6 libqt6printsupport6 fonts-wine fonts-liberation; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -Eq "^ *$dependency( |$)" ||
    fail "Depends lacks $dependency: $depends"
done

# Qt's translations of its own dialogs are recommended, for the translated program.
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"

# Every file lies under /usr.
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./usr/' -e '^\./$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

root=$work/root
dpkg-deb -x "$deb" "$root"

expect_file() {
  [ -f "$root/$1" ] && [ ! -L "$root/$1" ] || fail "missing file /$1"
}
expect_file usr/bin/tessaro-mw
expect_file usr/lib/tessaro/tessaro
expect_file usr/lib/tessaro/plugins/tessaro-print.so
expect_file usr/lib/tessaro/Tessaro.rtf
for language in $help_languages; do
  expect_file "usr/lib/tessaro/Tessaro.$language.rtf"
done
expect_file "usr/share/applications/$app_id.desktop"
expect_file "usr/share/metainfo/$app_id.metainfo.xml"
for size in $icon_sizes; do
  expect_file "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
expect_file usr/share/man/man1/tessaro.1.gz
expect_file usr/share/man/man1/tessaro-mw.1.gz
expect_file usr/share/doc/tessaro/copyright
expect_file usr/share/doc/tessaro/changelog.Debian.gz

# The launcher link is relative and leads to the program, beside which the help window finds
# its document.
link=$(readlink "$root/usr/bin/tessaro" || true)
case $link in
  /* | "") fail "/usr/bin/tessaro is not a relative link: '$link'" ;;
  *)
    target=$(cd "$root/usr/bin" && realpath -m "$link")
    [ "$target" = "$root/usr/lib/tessaro/tessaro" ] || fail "/usr/bin/tessaro leads to $target"
    ;;
esac
cmp -s "$root/usr/lib/tessaro/Tessaro.rtf" "$help_document" ||
  fail "Tessaro.rtf differs from the source"
for language in $help_languages; do
  guide=Tessaro.$language.rtf
  cmp -s "$root/usr/lib/tessaro/$guide" "$(dirname "$help_document")/$guide" ||
    fail "$guide differs from the source"
done

# The copyright file is machine-readable (DEP-5) and names the licence.
head -n 1 "$root/usr/share/doc/tessaro/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
grep -q '^License: Expat$' "$root/usr/share/doc/tessaro/copyright" || fail "copyright names no licence"
# The changelog's latest entry is this package's version.
entry=$(gzip -dc "$root/usr/share/doc/tessaro/changelog.Debian.gz" | head -n 1)
[ "$entry" = "tessaro ($(field Version)) unstable; urgency=medium" ] ||
  fail "changelog starts with '$entry'"

# Stripped programs: no symbol table, no compiler notes.
for program in usr/bin/tessaro-mw usr/lib/tessaro/tessaro usr/lib/tessaro/plugins/tessaro-print.so; do
  sections=$(readelf -S --wide "$root/$program")
  for section in .symtab .debug_info .comment; do
    if printf '%s\n' "$sections" | grep -Fq " $section "; then
      fail "/$program keeps $section"
    fi
  done
done

# The unpacked command-line program runs.
output=$("$root/usr/bin/tessaro-mw" --version) || fail "tessaro-mw --version exits $?"
[ "$output" = "tessaro-mw $version" ] || fail "tessaro-mw --version says '$output'"
[ "$("$root/usr/bin/tessaro-mw" H2O)" = 18.01534 ] || fail "tessaro-mw H2O"

if command -v lintian >/dev/null; then
  # Errors and warnings fail; informational and experimental tags are listed.
  status=0
  lintian --display-info --display-experimental --fail-on error,warning "$deb" \
    >"$work/lintian.log" 2>&1 || status=$?
  grep -v 'root privileges' "$work/lintian.log" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit $status)"
else
  echo "lintian not installed: not run (Debian package lintian)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
