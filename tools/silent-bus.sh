# Sourced by scripts that need a session bus that does not answer: start_silent_bus PATH starts
# silent_bus.py (beside this file) on the unix socket PATH, exports DBUS_SESSION_BUS_ADDRESS for
# it and leaves its process id in SILENT_BUS_PID, for the caller to end.
silent_bus_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SILENT_BUS_PID=

start_silent_bus() {
  python3 "$silent_bus_here/silent_bus.py" "$1" &
  SILENT_BUS_PID=$!
  for _ in $(seq 100); do
    [ -S "$1" ] && break
    sleep 0.05
  done
  [ -S "$1" ] || { echo "the silent bus did not start" >&2; return 1; }
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$1"
}
