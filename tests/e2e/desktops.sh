# Sourced after tools/virtual-display.sh, processes.sh and session_bus.sh. start_desktop NAME SCRATCH
# [BACKDROP] starts one of the desktops' compositors or window managers (mutter-wayland,
# mutter-x11, kwin-wayland, kwin-x11, sway, xfwm4) on a 1280x1024 X server of its own, with its own HOME, XDG_RUNTIME_DIR
# and session bus in SCRATCH, and returns once the screen shows DESKTOP_COLOUR.
# The Wayland compositors run nested in that X server, so that xdotool there is their pointer
# and keyboard and `import -window root` there shows their output. sway paints the colour
# itself; the others draw black (KWin, xfwm4) or a gradient (mutter), so BACKDROP, the backdrop
# program, shows it below every window. Once the colour shows, the desktop needs no further
# settling. stop_desktop ends what start_desktop started, by process id.
#
# A client gets DISPLAY, HOME, DBUS_SESSION_BUS_ADDRESS and QT_QPA_PLATFORM=xcb when
# DESKTOP_PLATFORM is xcb; when it is wayland, WAYLAND_DISPLAY, XDG_RUNTIME_DIR, HOME,
# DBUS_SESSION_BUS_ADDRESS, QT_QPA_PLATFORM=wayland and no DISPLAY (which stays set here for
# xdotool and import). "${desktop_client[@]}" COMMAND... & runs a command so, its process id in
# $!.

DESKTOP_COLOUR='#ff00ff'
desktop_pid=
desktop_bus_pid=
backdrop_pid=

# Waits up to 30 s for a command to succeed while the desktop runs.
desktop_wait() {
  local what=$1
  shift
  for _ in $(seq 300); do
    "$@" && return 0
    kill -0 "$desktop_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$what" >&2
  cat "$desktop_log" >&2
  return 1
}

desktop_has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
desktop_has_socket() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || [ -S "$WAYLAND_DISPLAY" ]; }
# All the screen but its edges, where mutter draws its pointer, of the one colour: on Wayland
# the compositor's window on the X server is mapped, the size of the screen, and drawn.
desktop_shows_colour() {
  [ "$(import -window root -crop 1200x944+40+40 +repage -depth 8 \
    -format '%k #%[hex:p{0,0}]' info:- 2>/dev/null)" = "1 ${DESKTOP_COLOUR^^}" ]
}

start_desktop() {
  local name=$1 scratch=$2 backdrop=${3:-}
  desktop_log="$scratch/desktop.log"
  # -noreset: a client that leaves (the first readiness check) would reset the server under the
  # next one to connect.
  own_display -screen 0 1280x1024x24 -dpi 96 -noreset || return 1
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME WAYLAND_DISPLAY
  mkdir -p "$HOME/.config"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  start_session_bus "$scratch/bus" || return 1
  desktop_bus_pid=$session_bus_pid

  DESKTOP_PLATFORM=wayland
  case "$name" in
    mutter-*)
      # Its animations stay on: with MUTTER_DEBUG_DISABLE_ANIMATIONS a minimised window never
      # shows again.
      if [ "$name" = mutter-wayland ]; then
        WAYLAND_DISPLAY=tm-mutter
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 \
          mutter --nested --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" \
          >"$desktop_log" 2>&1 &
      else
        DESKTOP_PLATFORM=xcb
        mutter --x11 --replace --sm-disable \
          >"$desktop_log" 2>&1 &
      fi
      desktop_pid=$!
      ;;
    kwin-*)
      printf '[KDE]\nAnimationDurationFactor=0\n' >"$HOME/.config/kdeglobals"
      if [ "$name" = kwin-wayland ]; then
        WAYLAND_DISPLAY=tm-kwin
        # The installed binary carries a file capability that exec refuses here; a copy has none.
        cp /usr/bin/kwin_wayland "$scratch/kwin_wayland"
        # Its OpenGL needs what Xvfb lacks; it would try and fall back to this.
        printf '[Compositing]\nBackend=QPainter\n' >"$HOME/.config/kwinrc"
        "$scratch/kwin_wayland" --x11-display "$DISPLAY" --width 1280 --height 1024 \
          --socket "$WAYLAND_DISPLAY" --no-lockscreen --no-kactivities >"$desktop_log" 2>&1 &
      else
        DESKTOP_PLATFORM=xcb
        kwin_x11 --replace >"$desktop_log" 2>&1 &
      fi
      desktop_pid=$!
      ;;
    sway)
      # sway refuses to run as root. It gets a runtime folder of its own, and the client, as
      # root, reaches its socket by the full path.
      local runtime="$scratch/sway-runtime"
      chmod o+x "$scratch"
      mkdir -m 0700 "$runtime"
      chown 65534:65534 "$runtime"
      WAYLAND_DISPLAY="$runtime/wayland-1"
      cat >"$scratch/sway.conf" <<EOF
output * resolution 1280x1024 bg $DESKTOP_COLOUR solid_color
focus_follows_mouse no
xwayland disable
EOF
      XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
        setpriv --reuid=65534 --regid=65534 --clear-groups \
        sway --config "$scratch/sway.conf" >"$desktop_log" 2>&1 &
      desktop_pid=$!
      export SWAYSOCK="$runtime/sway-ipc.65534.$desktop_pid.sock"
      ;;
    xfwm4)
      DESKTOP_PLATFORM=xcb
      xfwm4 --replace --sm-client-disable >"$desktop_log" 2>&1 &
      desktop_pid=$!
      ;;
    *)
      echo "no desktop $name" >&2
      return 1
      ;;
  esac
  if [ "$DESKTOP_PLATFORM" = wayland ]; then
    export WAYLAND_DISPLAY
    desktop_wait "$name made no socket" desktop_has_socket || return 1
  else
    desktop_wait "$name did not take the screen" desktop_has_wm || return 1
  fi
  export DESKTOP_PLATFORM
  desktop_client=(env QT_QPA_PLATFORM=xcb)
  [ "$DESKTOP_PLATFORM" = xcb ] || desktop_client=(env -u DISPLAY QT_QPA_PLATFORM=wayland)
  if [ "$name" != sway ]; then
    "${desktop_client[@]}" "$backdrop" "$DESKTOP_COLOUR" >"$scratch/backdrop.log" 2>&1 &
    backdrop_pid=$!
  fi
  desktop_wait "$name did not show $DESKTOP_COLOUR" desktop_shows_colour
}

stop_desktop() {
  local pid
  for pid in "$backdrop_pid" "$desktop_pid" "$desktop_bus_pid"; do end_process "$pid"; done
  backdrop_pid='' desktop_pid='' desktop_bus_pid=''
  stop_virtual_display || true
}
