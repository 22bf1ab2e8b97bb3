# Sourced, after processes.sh and session_bus.sh, by scripts that run the screen reader Orca on an X server of
# their own that already has a window manager: start_orca SCRATCH gives the session a fresh home and runtime folder in
# SCRATCH, a session bus, the AT-SPI bus, a speech-dispatcher that speaks into a file instead of
# a sound card, and Orca in Russian, its debug log (ORCA_LOG) written line by line; it exports
# HOME, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS, LANG and ORCA_LOG for the program and the
# case. stop_orca ends all of it by process id. Orca refuses to start while another Orca of the
# same user runs: cases that use it need a RESOURCE_LOCK.

orca_bus_pid=
orca_launcher_pid=
orca_pid=
orca_scratch=
orca_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

start_orca() {
  start_orca_session "$1" || return 1
  launch_orca
}

# All but Orca itself, for a program that starts before Orca.
start_orca_session() {
  orca_scratch=$1
  export ORCA_SCRATCH=$1 ORCA_LOG="$1/orca.log"
  export HOME="$orca_scratch/home" XDG_RUNTIME_DIR="$orca_scratch/orca-runtime"
  mkdir -m 0700 "$HOME" "$XDG_RUNTIME_DIR"
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME LC_ALL LANGUAGE
  export LANG=ru_RU.UTF-8

  start_session_bus "$orca_scratch/orca-bus" || return 1
  orca_bus_pid=$session_bus_pid
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$orca_scratch/at-spi.log" 2>&1 &
  orca_launcher_pid=$!
  # Asked for its address before it owns its name, the session bus would start a second one.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
      break
    sleep 0.05
  done

  # One output module, which writes each text into a file; the sound card is never opened.
  local speechd="$HOME/.config/speech-dispatcher"
  mkdir -p "$speechd/modules"
  cat >"$speechd/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultLanguage "ru"
AddModule "text-file" "sd_generic" "text-file.conf"
DefaultModule "text-file"
EOF
  cat >"$speechd/modules/text-file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$orca_scratch/speech.txt'"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
EOF
}

launch_orca() {
  # Orca turns accessibility on itself (org.a11y.Status IsEnabled); its own default settings
  # speak, use the desktop layout and ask nothing on the first start.
  /usr/bin/python3 "$orca_here/orca_main.py" "$ORCA_LOG" >"$orca_scratch/orca.out" 2>&1 &
  orca_pid=$!
  echo "$orca_pid" >"$orca_scratch/orca.pid"
  for _ in $(seq 300); do
    grep -q 'ORCA: Starting ATSPI registry' "$ORCA_LOG" 2>/dev/null && return 0
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "Orca did not start" >&2
  cat "$orca_scratch/orca.out" "$orca_scratch/at-spi.log" >&2
  tail -n 30 "$ORCA_LOG" >&2 2>/dev/null || true
  return 1
}

stop_orca() {
  local speechd_pid=
  # A case may have started Orca itself (orca_cases.py, after the program).
  [ -n "$orca_pid" ] || [ -z "$orca_scratch" ] || orca_pid=$(cat "$orca_scratch/orca.pid" 2>/dev/null) || true
  if [ -n "$orca_pid" ]; then
    kill "$orca_pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$orca_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    orca_pid=
  fi
  # Orca started it, and it outlives Orca for a while.
  if [ -n "$orca_scratch" ]; then
    speechd_pid=$(cat "$orca_scratch/orca-runtime/speech-dispatcher/pid/speech-dispatcher.pid" \
      2>/dev/null) || true
  fi
  if [ -n "$speechd_pid" ]; then
    kill "$speechd_pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$speechd_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  local pid
  for pid in "$orca_launcher_pid" "$orca_bus_pid"; do end_process "$pid"; done
  orca_launcher_pid=
  orca_bus_pid=
}
