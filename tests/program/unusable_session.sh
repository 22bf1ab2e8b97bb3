#!/usr/bin/env bash
# Started in a session it cannot draw in (Wayland asked for where no compositor answers but an X
# display does, no fonts at all, an 8-bit screen), the program says in one line what it tried
# and ends with exit code 1; on 15- and 16-bit screens it shows its main window and says nothing.
# Usage: unusable_session.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/virtual-display.sh"
scratch=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0

runtime="$scratch/runtime"
mkdir -m 0700 "$runtime"
cat >"$scratch/nofonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$scratch/cache</cachedir></fontconfig>
CONF

server() {  # screen: an X server of its own, named by DISPLAY
  own_display -screen 0 "$1" -dpi 96 || exit 1
  servers+=("$VIRTUAL_DISPLAY_PID")
}
server 1024x768x24 && x24=$DISPLAY
server 1024x768x8 && x8=$DISPLAY
server 1024x768x15 && x15=$DISPLAY
server 1024x768x16 && x16=$DISPLAY

start() {  # environment...: the program in the session given, standard error into a file
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" "$@" "$program" >/dev/null 2>"$scratch/said" &
  pid=$!
}

refused() {  # name expected-line environment...
  local name=$1 expected=$2
  shift 2
  start "$@"
  local code=0
  timeout 20 tail --pid="$pid" -f /dev/null || { kill "$pid"; code=timeout; }
  [ "$code" = timeout ] || { wait "$pid"; code=$?; }
  if [ "$code" != 1 ] || [ "$(cat "$scratch/said")" != "$expected" ]; then
    echo "FAIL $name: exit code $code, standard error:"
    cat "$scratch/said"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$scratch/said")"
  fi
}

shows_main_window() {  # name environment...
  local name=$1 shown=
  shift
  start "$@"
  for _ in $(seq 150); do
    for window in $(env "$@" xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      env "$@" xwininfo -id "$window" | grep -q 'Width: 492' && shown=yes
    done
    [ -n "$shown" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -z "$shown" ] || [ -s "$scratch/said" ]; then
    echo "FAIL $name: main window shown: ${shown:-no}; standard error:"
    cat "$scratch/said"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

refused wayland_without_compositor \
  "Tiskaromervane: нет композитора Wayland: не удалось подключиться к $runtime/wayland-0 (платформа «wayland»)" \
  DISPLAY="$x24" QT_QPA_PLATFORM=wayland
refused wayland_named_socket \
  "Tiskaromervane: нет композитора Wayland: не удалось подключиться к $runtime/tm-none (платформа «wayland»)" \
  DISPLAY="$x24" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tm-none
refused no_fonts \
  "Tiskaromervane: нет шрифтов: fontconfig не нашёл ни одного по настройкам FONTCONFIG_FILE=$scratch/nofonts.conf" \
  DISPLAY="$x24" FONTCONFIG_FILE="$scratch/nofonts.conf"
refused screen_8_bits \
  "Tiskaromervane: экран $x8 глубиной 8 бит: программа рисует только на экранах от 15 бит" \
  DISPLAY="$x8"
shows_main_window screen_15_bits DISPLAY="$x15"
shows_main_window screen_16_bits DISPLAY="$x16"
[ "$failures" -eq 0 ]
