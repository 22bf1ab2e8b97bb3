#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, in the build's own Wine prefix, which the first
# run makes; the folders of the DLLs it loads go on Wine's search path.
# Usage: wine.sh PREFIX DLL-FOLDERS PROGRAM ARGUMENT...
#   DLL-FOLDERS: the folders, separated by colons, as this system names them.
set -euo pipefail
prefix=$1 folders=$2
shift 2

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No desktop entries of Wine's own; no offer to install .NET or the HTML engine; no link handed
# on to the host's browser by a test that leaves the system's ShellExecuteA in place.
export WINEDLLOVERRIDES='winemenubuilder.exe=d;winebrowser.exe=d;mscoree,mshtml='
WINEPATH=
IFS=: read -ra dirs <<<"$folders"
for dir in "${dirs[@]}"; do WINEPATH+="${WINEPATH:+;}Z:${dir//\//\\}"; done
export WINEPATH
# Wine hands the programs no variable of the toolkit's own, QT_..., but as WINEQT_... it does
# (is_special_env_var in Wine's ntdll): the tests' settings reach them so.
for name in $(compgen -e); do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done

# The tests start many at once: one makes the prefix while the others wait for it.
if [ ! -f "$prefix/.made" ]; then
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.made" ]; then
    rm -rf "$prefix"
    # What Wine says as it makes the prefix is shown only where making it fails.
    wineboot -i >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; exit 1; }
    # A program that crashes ends its test instead of waiting behind Wine's crash dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    # Wine 8 makes a prefix that says Windows 7; Qt 6 runs on Windows 10 and later.
    wine winecfg -v win10 >/dev/null
    wineserver -w
    touch "$prefix/.made"
  fi
  exec 9>&-
fi
exec wine "$@"
