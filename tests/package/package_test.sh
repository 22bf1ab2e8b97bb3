#!/usr/bin/env bash
# Builds the Debian package and checks it: its fields and dependencies, the files it carries,
# lintian, appstreamcli and desktop-file-validate on what it installs, and its contents unpacked
# into a temporary folder, started on a virtual display, showing the main window.
# Usage: package_test.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$2
. "$(dirname "$0")/common.sh"

"$cmake" --build "$build" --target package >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  echo "FAIL: make package"
  exit 1
}
deb="$build/tiskaromervane_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tiskaromervane ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture: $(field Architecture)"
depends=", $(field Depends),"
for needed in "fonts-liberation2 | fonts-liberation | fonts-dejavu-core" qt6-qpa-plugins \
  "libqt6widgets6 (>= *)" "libqt6gui6 (>= *)" "libjpeg62-turbo (>= *)" "libc6 (>= *)"; do
  # shellcheck disable=SC2254
  case "$depends" in *", "$needed","*) ;; *) fail "Depends lacks '$needed': $depends" ;; esac
done
[ "$(field Recommends)" = "xdg-utils, qt6-wayland" ] || fail "Recommends: $(field Recommends)"
echo "Depends: $(field Depends)"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$scratch/files"
for file in usr/bin/TiskaroMervane usr/share/applications/ru.tiskaro.TiskaroMervane.desktop \
  usr/share/metainfo/ru.tiskaro.TiskaroMervane.metainfo.xml \
  usr/share/icons/hicolor/32x32/apps/TiskaroMervane.png \
  usr/share/icons/hicolor/128x128/apps/TiskaroMervane.png \
  usr/share/man/man1/TiskaroMervane.1.gz usr/share/man/ru/man1/TiskaroMervane.1.gz \
  usr/share/doc/tiskaromervane/copyright usr/share/doc/tiskaromervane/changelog.gz \
  usr/share/doc/tiskaromervane/readme.txt; do
  grep -qx "$file" "$scratch/files" || fail "the package lacks /$file"
done
outside=$(grep -v '^usr/' "$scratch/files")
[ -z "$outside" ] || fail "files outside /usr: $outside"

lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || {
  cat "$scratch/lintian.log"
  fail "lintian"
}

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/ru.tiskaro.TiskaroMervane.metainfo.xml" \
  >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log"; fail "appstreamcli validate"; }
entry="$root/usr/share/applications/ru.tiskaro.TiskaroMervane.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
for key in "Name[ru]" "Comment[ru]" StartupWMClass; do
  awk -F= -v key="$key" '$1 == key && $2 != "" { found = 1 } END { exit !found }' "$entry" ||
    fail "the menu entry has no $key"
done
for gz in usr/share/doc/tiskaromervane/changelog.gz usr/share/man/man1/TiskaroMervane.1.gz; do
  kind=$(file -b "$root/$gz")
  case "$kind" in
    *"max compression"*) case "$kind" in *was*|*modified*) fail "$gz keeps a name or time: $kind" ;; esac ;;
    *) fail "$gz is not gzip -9: $kind" ;;
  esac
done
manual="$root/usr/share/doc/tiskaromervane/readme.txt"
help=$(env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$root/usr/bin/TiskaroMervane" --help)
grep -qxF "Manual (in Russian): $manual" <<<"$help" || fail "--help does not name $manual"
[ -s "$manual" ] || fail "no manual at $manual"
bash "$(dirname "$0")/../program/library_search.sh" "$root/usr/bin/TiskaroMervane" "$root/usr/bin" \
  "$root/usr/lib" || fail "the unpacked program looks for libraries outside the system's folders"

own_display || exit 1
start_and_see "$root/usr/bin/TiskaroMervane" ||
  fail "the unpacked program shows no 492x301 window"

[ "$failures" -eq 0 ] || exit 1
echo "tiskaromervane_1.0: fields, files, lintian, appstreamcli, menu entry and start all pass"
