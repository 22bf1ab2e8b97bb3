#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window after a pick of "Январь" with the start dates,
# on a virtual display, its cut corners transparent.
# Usage: tools/screenshot.sh [BUILD_DIR]   (after make build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=${1:-$top/build}
program="$build/TiskaroMervane"
out="$top/docs/screenshot.png"
[ -x "$program" ] || {
  echo "No program at $program: run make build first." >&2
  exit 1
}
. "$here/virtual-display.sh"

keeper=
pid=
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$keeper" ] || kill "$keeper" 2>/dev/null || true
  stop_virtual_display || true
}
trap finish EXIT
start_virtual_display
# The server would reset its root colour when its last client leaves; this client stays.
xprop -root -spy >/dev/null 2>&1 &
keeper=$!
xsetroot -solid '#ff00ff'

# The program speaks Russian; its dates follow the locale.
LANG=ru_RU.UTF-8 LC_ALL= "$program" >/dev/null 2>&1 &
pid=$!
window=
for _ in $(seq 600); do
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Width: 492' && window=$id
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || {
  echo "The main window did not show." >&2
  exit 1
}
geometry() { xwininfo -id "$window" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd+; }

shot() { import -window root -crop "492x301+$(geometry)" +repage -depth 8 ppm:-; }
# Once the window has the focus, the month list has it: Down picks the first month. Then wait
# for the window to change and settle.
for _ in $(seq 100); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
  sleep 0.1
done
before=$(shot | md5sum)
xdotool key Down
previous=$before
for _ in $(seq 100); do
  sleep 0.2
  current=$(shot | md5sum)
  [ "$current" != "$before" ] && [ "$current" = "$previous" ] && break
  previous=$current
done
shot | convert ppm:- -transparent '#ff00ff' "$out"
echo "Screenshot: $out"
