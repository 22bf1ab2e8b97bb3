#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there: the program with its
# libraries found, a menu entry that desktop-file-validate accepts and that starts the program
# with its icon, the icon as PNG in every size of its folders, the software-centre entry, the
# manual and the manual pages.
# Usage: install_test.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || {
  cat "$prefix/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

program="$prefix/bin/TiskaroMervane"
[ -f "$program" ] && [ -x "$program" ] || fail "no program at bin/TiskaroMervane"
missing=$(ldd "$program" 2>&1 | grep 'not found')
[ -z "$missing" ] || fail "the installed program lacks libraries: $missing"

entry="$prefix/share/applications/ru.tiskaro.TiskaroMervane.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Type)" = Application ] || fail "the entry's Type is '$(value Type)'"
  [ "$(value Exec)" = TiskaroMervane ] || fail "the entry starts '$(value Exec)'"
  [ "$(value Icon)" = TiskaroMervane ] || fail "the entry's icon is '$(value Icon)'"
  [ "$(value Name)" = "Tiskaro Mervane" ] || fail "the entry's name is '$(value Name)'"
else
  fail "no menu entry at share/applications/ru.tiskaro.TiskaroMervane.desktop"
fi

for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/TiskaroMervane.png"
  if [ -f "$icon" ]; then
    shape=$(identify -format '%m %wx%h' "$icon" 2>/dev/null)
    [ "$shape" = "PNG ${size}x${size}" ] || fail "the ${size}x${size} icon is '$shape'"
  else
    fail "no icon at share/icons/hicolor/${size}x${size}/apps/TiskaroMervane.png"
  fi
done

for file in share/metainfo/ru.tiskaro.TiskaroMervane.metainfo.xml \
  share/doc/tiskaromervane/readme.txt share/man/man1/TiskaroMervane.1.gz \
  share/man/ru/man1/TiskaroMervane.1.gz; do
  [ -s "$prefix/$file" ] || fail "no $file"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed: bin/TiskaroMervane, the menu entry, the icon in eight sizes, the" \
  "software-centre entry, the manual and the manual pages"
