#!/usr/bin/env bash
# Starts the program on the user's display; with none, on a virtual one, saving a screenshot.
set -euo pipefail
build=${1:-build}
program="$build/TiskaroMervane"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found: running the program on a virtual display instead."
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual-display.sh"
start_virtual_display
trap stop_virtual_display EXIT
"$program" &
pid=$!
sleep 4
mkdir -p out
shot="$(pwd)/out/screenshot.png"
import -window root "$shot"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "Screenshot: $shot"
