#!/usr/bin/env bash
# The package's round trip on this machine: apt-get installs it with its dependencies, the
# program starts from its menu entry's Exec and shows its main window, and apt-get remove takes
# away every file it installed. Needs root (or sudo) and changes the machine's packages.
# Usage: round_trip.sh BUILD_DIR   (the package built already: make package)
set -uo pipefail
build=$1
. "$(dirname "$0")/common.sh"
deb=$(cd "$build" && ls "$PWD"/tiskaromervane_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: no package in $build (make package)"; exit 1; }
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo -n); fi
if dpkg-query -W -f='${Status}' tiskaromervane 2>/dev/null | grep -q 'install ok installed'; then
  echo "FAIL: tiskaromervane is installed already; remove it first"
  exit 1
fi
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "$deb" \
  >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; echo "FAIL: apt-get install"; exit 1; }
dpkg-query -L tiskaromervane | while read -r path; do [ -f "$path" ] && echo "$path"; done \
  >"$scratch/files"
echo "installed $(wc -l <"$scratch/files") files"

exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/ru.tiskaro.TiskaroMervane.desktop)
[ "$exec_line" = TiskaroMervane ] || fail "the menu entry's Exec is '$exec_line'"
manual=/usr/share/doc/tiskaromervane/readme.txt
help=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 TiskaroMervane --help)
grep -qxF "Manual (in Russian): $manual" <<<"$help" ||
  fail "the installed program's --help does not name $manual"
[ -s "$manual" ] || fail "no manual at $manual"

# As a desktop starts it: the Exec line, looked up on the PATH.
# shellcheck disable=SC2086
own_display || exit 1
start_and_see env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$scratch" $exec_line ||
  fail "the installed program shows no main window"
end_program

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q tiskaromervane \
  >"$scratch/remove.log" 2>&1 || { cat "$scratch/remove.log"; fail "apt-get remove"; }
left=$(while read -r path; do [ -e "$path" ] && echo "$path"; done <"$scratch/files")
[ -z "$left" ] || fail "apt-get remove left: $left"
[ ! -e /usr/share/doc/tiskaromervane ] || fail "apt-get remove left /usr/share/doc/tiskaromervane"

[ "$failures" -eq 0 ] || exit 1
echo "installed with apt-get, started from the menu entry, removed without a trace"
