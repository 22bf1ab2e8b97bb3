# Sourced by scripts that need a session bus of their own. start_session_bus PREFIX starts one,
# its address written to PREFIX-address and its messages to PREFIX.log, exports
# DBUS_SESSION_BUS_ADDRESS and leaves its process id in session_bus_pid.

session_bus_pid=

start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1-address" 2>"$1.log" \
    >/dev/null &
  session_bus_pid=$!
  for _ in $(seq 100); do
    [ -s "$1-address" ] && break
    sleep 0.05
  done
  [ -s "$1-address" ] || { echo "no session bus" >&2; return 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1-address")
  export DBUS_SESSION_BUS_ADDRESS
}
