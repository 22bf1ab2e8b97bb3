#!/usr/bin/env bash
# The program alone configured as if xcb were not there (TM_X11 off) in a build folder of its
# own: it builds, links no xcb, answers --version, and shows its main window on a virtual X
# server, where it asks the window system through Qt alone.
# Usage: without_x11.sh CMAKE SOURCE_DIR BUILD_DIR
set -uo pipefail
cmake=$1
source_dir=$2
build=$3
. "$(dirname "$0")/../package/common.sh"

"$cmake" -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DTM_X11=OFF >"$scratch/configure.log" 2>&1 || {
  cat "$scratch/configure.log"
  echo "FAIL: configuring with TM_X11=OFF"
  exit 1
}
"$cmake" --build "$build" -j 5 --target TiskaroMervane >"$scratch/build.log" 2>&1 || {
  cat "$scratch/build.log"
  echo "FAIL: building TiskaroMervane with TM_X11=OFF"
  exit 1
}
program="$build/TiskaroMervane"

xcb=$(readelf -d "$program" | grep 'NEEDED.*libxcb')
[ -z "$xcb" ] || fail "the program links xcb: $xcb"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>&1) ||
  fail "--version ended with exit code $?: $version"
[ -n "$version" ] || fail "--version said nothing"

own_display || exit 1
start_and_see "$program" || fail "the program shows no 492x301 window"

[ "$failures" -eq 0 ] || exit 1
echo "without xcb: configured, built, no xcb linked, --version and its window shown"
