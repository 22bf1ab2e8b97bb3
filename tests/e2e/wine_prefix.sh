#!/usr/bin/env bash
# Makes the Wine prefix that each Wine case starts from a copy of: a fresh prefix, every program
# of it on one Wine desktop of 1024 x 768 painted magenta, as no picture of the program is, no
# crash dialog, and a stand-in mail program registered for "mailto:".
# Usage: wine_prefix.sh PREFIX MAIL_STUB
set -euo pipefail
prefix=$1
mail_stub=$2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree,mshtml='
# The locale of the program's users from the first process on, which sets the prefix's own.
export LANG=ru_RU.UTF-8 LC_ALL=
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$prefix"
wineboot -i
mkdir -p "$prefix/drive_c/tm-e2e"
cp "$mail_stub" "$prefix/drive_c/tm-e2e/mail_stub.exe"
# Every program of the prefix opens on the desktop "Default" rather than as X windows of its own:
# the cases find the windows on it by their pictures and by wine_windows.exe.
settings=$(mktemp --suffix=.reg)
trap 'rm -f "$settings"' EXIT
cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Control Panel\Colors]
"Background"="255 0 255"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CLASSES_ROOT\mailto\shell\open\command]
@="\"C:\\tm-e2e\\mail_stub.exe\" \"%1\""
REG
wine regedit /S "$(winepath -w "$settings")"
wineserver -w
