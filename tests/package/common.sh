# Sourced by the package's and the build's tests: a scratch folder and a virtual display that go at exit,
# fail, and start_and_see, which starts a command and waits for the program's main window.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../tools/virtual-display.sh"
scratch=$(mktemp -d)
program_pid=
end_program() {
  [ -n "$program_pid" ] || return 0
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}
cleanup() {
  end_program
  stop_virtual_display
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# start_and_see COMMAND...: true once a visible window of the program's class, 492 x 301, shows
# on the display (own_display first) within ten seconds; the output goes to $scratch/program.log.
start_and_see() {
  "$@" >"$scratch/program.log" 2>&1 &
  program_pid=$!
  local window
  for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --class TiskaroMervane 2>/dev/null); do
      xdotool getwindowgeometry "$window" | grep -q 'Geometry: 492x301$' && return 0
    done
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$scratch/program.log"
  return 1
}
