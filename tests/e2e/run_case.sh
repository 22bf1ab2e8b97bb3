#!/usr/bin/env bash
# Runs one end-to-end case on a virtual X server of its own, bare or with openbox, the root
# painted a colour that no picture of the program has; or on a weston of its own, headless or
# inside a virtual X server that carries its pointer and keyboard. Ends what it started by
# process id. The setups dpi192, factor2 and dpi144 run the scale cases on a large screen
# without a window manager: at 192 or 144 dpi with the desktop's Xft.dpi, or at 96 dpi for
# QT_SCALE_FACTOR; the setup screens on two screens side by side, the right one, the primary, at
# twice the scale by QT_SCREEN_SCALE_FACTORS. The setups monitors (bare) and monitors-wm (openbox)
# run the placement cases on two monitors, small and narrow on a screen smaller than the main
# window, at both sides or at one, and small-wm on the small one under openbox with margins. The
# setups atspi and atspi-wayland run the accessibility cases without a window manager or on a
# headless weston, with a session bus and an AT-SPI bus of their own, as a desktop session
# starts them. The setup silent-bus gives the program a session bus that takes connections and
# never answers; stopped-bus a session bus with the AT-SPI bus on it, stopped (SIGSTOP) before
# the program starts, its process id in SESSION_BUS_PID for the case to let it go on. The setup
# wine runs the Windows program under Wine, on the Wine desktop of a copy of the prefix that
# wine_prefix.sh made, from a copy of its runnable folder: PROGRAM is that folder, and in place
# of RENDER_CHART comes the folder holding wine_windows.exe and the prefix, wine-prefix. The
# setups wine-habits, wine-dpi144 and wine-dpi192 run the Windows habits' cases the same way,
# the last two with the display scaled to 150 % or 200 % (Wine's LogPixels 144 or 192).
# Usage: run_case.sh SETUP CASE PROGRAM RENDER_CHART, SETUP one of bare, wm, wayland,
#        wayland-nested, dpi192, factor2, dpi144, screens, monitors, monitors-wm, small,
#        small-wm, narrow, atspi, atspi-wayland, silent-bus, stopped-bus, wine, wine-habits,
#        wine-dpi144, wine-dpi192
set -euo pipefail
setup=$1
case=$2
program=$3
render_chart=$4
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
. "$source_dir/tools/virtual-display.sh"
. "$source_dir/tools/silent-bus.sh"
. "$here/processes.sh"
. "$here/session_bus.sh"
. "$here/desktops.sh"
. "$here/orca.sh"

keeper_pid=
wm_pid=
weston_pid=
bus_pid=
launcher_pid=
scratch=$(mktemp -d)
cleanup() {
  # The Wine server of the case's own prefix, and every process it serves.
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  stop_orca
  end_process "$launcher_pid"
  # A stopped process takes SIGTERM only once it goes on.
  [ -z "$bus_pid" ] || kill -CONT "$bus_pid" 2>/dev/null || true
  end_process "$bus_pid"
  end_process "$SILENT_BUS_PID"
  end_process "$weston_pid"
  end_process "$wm_pid"
  end_process "$keeper_pid"
  stop_desktop
  rm -rf "$scratch"
}
trap cleanup EXIT

# Weston with a runtime folder and socket of its own, its output the size of the X screen that
# a nested weston fills; --debug lets weston-screenshooter take pictures. Its own settings but
# for the fade of a closing window, which would keep the splash on the screen for a moment
# after the program has hidden it.
start_weston() {
  export XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=tm-e2e
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  printf '[shell]\nclose-animation=none\nstartup-animation=none\n' >"$scratch/weston.ini"
  weston --backend="$1" --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --config="$scratch/weston.ini" --debug --socket="$WAYLAND_DISPLAY" >"$scratch/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "weston did not start" >&2
  cat "$scratch/weston.log" >&2
  return 1
}

# An X server of its own, openbox on it for the setups "wm", "orca" and "*-wm", the root painted.
start_x() {
  own_display "$@"
  # The server resets itself, root colour and all, when its last client leaves; this client
  # stays.
  xprop -root -spy >/dev/null 2>&1 &
  keeper_pid=$!
  if [ "$setup" = wm ] || [ "$setup" = orca ] || [ "${setup%-wm}" != "$setup" ]; then
    # Openbox's own default settings, whatever the user's configuration says; on the small
    # screen with margins at the top and the left, as a panel leaves, so that the work area is
    # smaller than the screen.
    if [ "$setup" = small-wm ]; then
      mkdir "$scratch/openbox"
      sed -e '/<margins>/,/<\/margins>/{s|<top>0<|<top>30<|;s|<left>0<|<left>20<|}' \
        /etc/xdg/openbox/rc.xml >"$scratch/openbox/rc.xml"
    fi
    XDG_CONFIG_HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
      echo "openbox did not start" >&2
      cat "$scratch/openbox.log" >&2
      exit 1
    }
  fi
  xsetroot -solid '#ff00ff'
}

# A session bus, and on it the AT-SPI bus that the program and the client find through it.
start_accessibility_buses() {
  start_session_bus "$scratch/bus" || return 1
  bus_pid=$session_bus_pid
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
  launcher_pid=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "the AT-SPI bus did not start" >&2
  cat "$scratch/bus.log" "$scratch/at-spi.log" >&2
  return 1
}

cases=cases.py
python=python3
case "$setup" in
  wayland)
    unset DISPLAY
    start_weston headless-backend.so
    cases=wayland_cases.py
    ;;
  wayland-nested)
    own_display -screen 0 1280x1024x24 -dpi 96
    start_weston x11-backend.so
    cases=wayland_cases.py
    ;;
  dpi192 | dpi144)
    start_x -screen 0 2560x1600x24 -dpi "${setup#dpi}" -noreset
    # What a desktop set to that many dots per inch tells its programs.
    echo "Xft.dpi: ${setup#dpi}" | xrdb -merge
    cases=scale_cases.py
    ;;
  factor2)
    start_x -screen 0 2560x1600x24 -dpi 96 -noreset
    cases=scale_cases.py
    ;;
  screens)
    # One X screen holding two monitors: 1024 x 768 at the origin and 1280 x 1024 to its right,
    # a quarter of its height lower.
    start_x -screen 0 2304x1280x24 -dpi 96 -noreset
    xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null
    xrandr --setmonitor '*right' 1280/338x1024/270+1024+256 none >/dev/null
    cases=scale_cases.py
    ;;
  monitors | monitors-wm)
    # Two monitors side by side on one X screen, both at the top: the primary one, 1024 x 768,
    # at the origin, and 1280 x 1024 to its right.
    start_x -screen 0 2304x1024x24 -dpi 96 -noreset
    xrandr --setmonitor '*left' 1024/270x768/203+0+0 screen >/dev/null
    xrandr --setmonitor right 1280/338x1024/270+1024+0 none >/dev/null
    cases=placement_cases.py
    ;;
  small | small-wm)
    start_x -screen 0 400x300x24 -dpi 96
    cases=placement_cases.py
    ;;
  narrow)
    start_x -screen 0 480x768x24 -dpi 96
    cases=placement_cases.py
    ;;
  atspi | atspi-wayland)
    if [ "$setup" = atspi ]; then
      start_x
    else
      unset DISPLAY
      start_weston headless-backend.so
    fi
    start_accessibility_buses
    cases=accessibility_cases.py
    # pyatspi comes with the system's Python.
    python=/usr/bin/python3
    ;;
  orca)
    start_x
    start_orca_session "$scratch"
    # One case starts the program before the screen reader, and the screen reader itself.
    [ "$case" = started_before ] || launch_orca
    cases=orca_cases.py
    python=/usr/bin/python3
    ;;
  silent-bus | stopped-bus)
    start_x
    if [ "$setup" = silent-bus ]; then
      start_silent_bus "$scratch/silent-bus"
    else
      # The registry of accessible programs is started by the first client that asks for it, and
      # one started while the session bus is stopped waits for that bus.
      start_accessibility_buses
      kill -STOP "$bus_pid"
      export SESSION_BUS_PID=$bus_pid
    fi
    cases=bus_cases.py
    python=/usr/bin/python3
    ;;
  mutter-wayland | mutter-x11 | kwin-wayland | kwin-x11 | sway | xfwm4)
    start_desktop "$setup" "$scratch" "$(dirname "$render_chart")/backdrop"
    cases=desktop_cases.py
    ;;
  wine | wine-habits | wine-dpi144 | wine-dpi192)
    [ -f "$program/TiskaroMervane.exe" ] || {
      echo "no TiskaroMervane.exe in $program: make windows puts it there" >&2
      exit 1
    }
    start_x -screen 0 1024x768x24 -dpi 96
    cp -a "$render_chart/wine-prefix" "$scratch/prefix"
    cp -a "$program" "$scratch/program"
    program=$scratch/program/TiskaroMervane.exe
    # Wine takes the locale of its formats from the first process, the server's: the users'.
    export WINEPREFIX=$scratch/prefix WINEDEBUG=-all LANG=ru_RU.UTF-8 LC_ALL=
    export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree,mshtml='
    # The prefix's server started here, away from every pipe of the case and of ctest, which
    # would wait for it; it stays until the cleanup ends it.
    wineserver -p </dev/null >/dev/null 2>&1
    cases=wine_cases.py
    if [ "$setup" != wine ]; then
      cases=wine_habits.py
      # The display's scaling, which Wine reads of the user's desktop settings.
      dpi=${setup#wine-dpi}
      [ "$dpi" = "$setup" ] ||
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
          >/dev/null 2>&1
    fi
    ;;
  *)
    start_x
    ;;
esac

status=0
"$python" "$here/$cases" "$case" "$setup" "$program" "$render_chart" "$source_dir" || status=$?
if [ "$status" -ne 0 ] && [ -n "$weston_pid" ]; then
  echo "weston's output:"
  cat "$scratch/weston.log"
fi
exit "$status"
