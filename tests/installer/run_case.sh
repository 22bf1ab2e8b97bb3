#!/usr/bin/env bash
# Runs one case of the setup program in a Wine prefix made for it, on a virtual X server of its
# own with the root painted; ends that prefix's Wine processes and the server by their own
# handles, and removes the prefix.
# Usage: run_case.sh CASE BUILD_DIR VERSION [OPTION...], the options the X server's screen.
set -euo pipefail
case=$1 build_dir=$2 version=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
. "$source_dir/tools/virtual-display.sh"

folder=$(mktemp -d -t tm-installer-XXXXXX)
export WINEPREFIX=$folder/prefix
export WINEDEBUG=-all
# No desktop entries of Wine's own; no offer to install .NET or the HTML engine.
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree,mshtml='
holder=
finish() {
  wineserver -k 2>/dev/null || true
  [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
  stop_virtual_display
  rm -rf "$folder"
}
trap finish EXIT

own_display "$@"
# The server resets itself, root colour and all, when its last client leaves: this one stays.
xprop -root -spy >/dev/null 2>&1 &
holder=$!
xsetroot -solid '#ff00ff'
wineboot -i >/dev/null 2>&1
# A program that crashes ends its case instead of waiting behind Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
wineserver -w
/usr/bin/python3 "$here/installer_cases.py" "$case" "$build_dir" "$version" "$source_dir" "$folder"
