#!/usr/bin/env bash
# Start-up, memory and idle use of the program beside two anchors, measured from outside on a
# virtual X display without a window manager: an empty Qt window (the floor) and the same main
# window made of Qt's stock widgets after a splash. The three start in turn, in the same rounds.
# Usage: bench/measure-startup.sh [BUILD]   (RUNS=7 rounds, IDLE=10 seconds idle)
# SILENT_BUS=1 gives the three a session bus that takes their connections and never answers
# (tools/silent_bus.py): Qt's own programs map their first window and never paint it, so each is
# given up after 5 s, and the rows compare the program's windows with their maps.
# The table says whether each bound is met; the exit code is 1 only when a program did not show
# its windows (with SILENT_BUS=1, only when this program did not).
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
idle=${IDLE:-10}
silent=${SILENT_BUS:-0}
here=$(cd "$(dirname "$0")" && pwd)
watch="$build/bench/startup/window_watch"
bare="$build/bench/startup/bare_window"
stock="$build/bench/startup/stock_window"
ours="$build/TiskaroMervane"
for program in "$watch" "$bare" "$stock" "$ours"; do
  [ -x "$program" ] || { echo "$program is missing: build first (make bench-startup)" >&2; exit 1; }
done

load() { cut -d' ' -f1 /proc/loadavg; }
load_start=$(load)

. "$here/../tools/virtual-display.sh"
. "$here/../tools/silent-bus.sh"
start_virtual_display
log=$(mktemp -d)
trap 'stop_virtual_display; [ -z "$SILENT_BUS_PID" ] || kill "$SILENT_BUS_PID"; rm -rf "$log"' EXIT
# A desktop session gives its programs a runtime folder; where none is set, the three get one of
# their own, as Qt warns at start without it. Empty, it holds no session bus.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$log/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

give_up=30
shown_by=(bare stock ours)
bus="the session bus of the environment"
if [ "$silent" = 1 ]; then
  start_silent_bus "$log/silent-bus"
  give_up=5
  shown_by=(ours)
  bus="a session bus that never answers"
fi

# start_one NAME PROGRAM WINDOWS [IDLE]: one start under the watcher, its line added to log NAME.
start_one() {
  "$watch" --windows "$3" --idle "${4:-0}" --give-up "$give_up" -- "$2" >>"$log/$1" \
    2>>"$log/stderr" || true
}

# A program linked a moment ago still has its pages waiting in the page cache, and those count
# as its own dirty memory until they are written out.
sync
# One start of each that is not counted, so that all meet warm file caches.
start_one warm-up "$bare" 1
start_one warm-up "$stock" 2
start_one warm-up "$ours" 2
for run in $(seq "$runs"); do
  start_one bare "$bare" 1 "$idle"
  start_one stock "$stock" 2 "$idle"
  start_one ours "$ours" 2 "$idle"
done
if (cd "$log" && grep -q "windows_ok=0" "${shown_by[@]}"); then
  echo "A program did not show its windows:" >&2
  cat "$log/bare" "$log/stock" "$log/ours" "$log/stderr" >&2
  exit 1
fi
load_end=$(load)

# median NAME KEY [SCALE]: the median of KEY's values in the log NAME, divided by SCALE; a
# negative value is one never seen (a window never painted) and does not count.
median() {
  grep -oE "(^| )$2=[0-9.]*( |$)" "$log/$1" | cut -d= -f2 | sort -g |
    awk -v scale="${3:-1}" '{ v[NR] = $1 / scale }
      END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
            else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# medians KEY FORMAT [SCALE]: the medians of KEY for the empty window, the stock program and
# ours, each in FORMAT; "-" where a program has no such value.
medians() {
  for name in bare stock ours; do
    local value
    value=$(median "$name" "$1" "${3:-1}")
    if [ "$value" = "-" ]; then echo -n "- "; else printf "$2 " "$value"; fi
  done
}

line() { printf "%-40s %9s %9s %9s  %-25s %-18s %s\n" "$@"; }

# row NAME "EMPTY STOCK OURS" ANCHOR [BOUND]: a row of the table. ANCHOR (bare or stock) is what
# the ratio divides ours by. BOUND is "times F" (ours <= F x anchor), "plus A" (ours <= anchor +
# A) or "below A" (ours < A, for a bound of 0); a row without one has no bound.
row() {
  local name=$1 empty stock ours cells ratio text met
  read -r empty stock ours <<<"$2"
  cells=$(awk -v empty="$empty" -v stock="$stock" -v ours="$ours" -v anchor="$3" \
    -v bound="${4:-}" 'BEGIN {
    a = anchor == "bare" ? empty : stock; label = anchor == "bare" ? "empty" : "stock"
    ratio = (a != "-" && ours != "-" && a > 0) ? sprintf("%.2f x %s", ours / a, label) : "-"
    if (anchor == "bare" && stock != "-" && empty > 0)
      ratio = ratio sprintf(" (stock %.2f)", stock / empty)
    split(bound, b, " "); kind = b[1]; text = "-"; met = "-"
    if (kind == "times") text = b[2] == 1 ? "<= " label : sprintf("<= %s x %s", b[2], label)
    if (kind == "plus") text = sprintf("<= %s + %s", label, b[2])
    if (kind == "below") text = "0 (met below " b[2] ")"
    if (kind == "below" && ours != "-") met = ours < b[2] ? "met" : "not met"
    else if (kind != "" && ours != "-" && a != "-") {
      limit = kind == "times" ? b[2] * a : a + b[2]
      met = ours <= limit ? "met" : "not met"
    }
    printf "%s\t%s\t%s", ratio, text, met }')
  IFS=$'\t' read -r ratio text met <<<"$cells"
  line "$name" "$empty" "$stock" "$ours" "$ratio" "$text" "$met"
}

echo
echo "Medians of $runs rounds, each starting the three programs in turn; $(nproc) cores; load"
echo "average (1 min) $load_start at the start, $load_end at the end; Xvfb $DISPLAY, no window manager;"
echo "on $bus."
line "measure" "empty Qt" "stock" "Tiskaro" "ratio ours/anchor" "bound" "met?"
line "" "window" "widgets" "Mervane" "" "" ""
line "" "" "+ splash" "" "" "" ""
row "first window mapped (ms)" "$(medians window1_mapped_ms %.1f)" bare
row "first window painted (ms)" "$(medians window1_painted_ms %.1f)" bare "times 0.9"
row "main window mapped (ms from start)" "$(medians window2_mapped_ms %.1f)" stock
row "main window painted (ms from start)" "$(medians window2_painted_ms %.1f)" stock
row "splash gone -> main window painted (ms)" \
  "$(medians first_unmapped_to_second_painted_ms %.2f)" stock "plus 2"
# The empty window has no splash: its only window is its main window.
row "own memory during the splash (MiB)" \
  "- $(medians window1_alone_private_dirty_kb %.2f 1024 | cut -d' ' -f2-)" stock "times 1"
row "own memory 2 s after main window (MiB)" "$(medians settled_private_dirty_kb %.2f 1024)" \
  stock "times 1"
row "threads 2 s after main window" "$(medians settled_threads %.0f)" stock "times 1"
row "peak resident memory (MiB)" "$(medians peak_rss_kb %.1f 1024)" stock
row "pages read from disk by first paint" "$(medians first_painted_major_faults %.0f)" bare
row "pages read from disk, then by main paint" "$(medians next_painted_major_faults %.0f)" stock
row "CPU over ${idle} s idle (ms)" "$(medians idle_cpu_ms %.3f)" stock "below 1"
echo
echo "Times run from just before the fork to the X server's MapNotify and first DAMAGE event"
echo "of each top-level window, as they reach the watcher (sub-millisecond latency). The first"
echo "window is the splash for the stock program and ours; the empty program has no splash, and"
echo "its only window stands for the main window in the rows read 2 s after it. Own memory is"
echo "Private_Dirty of /proc/PID/smaps_rollup (heap and written pages, not the libraries' pages"
echo "that other programs share), read while the splash was the only window and 2 s after the"
echo "main window's first paint; threads are the entries of /proc/PID/task then. Peak memory is"
echo "the kernel's maxrss at the end. Idle CPU is the scheduler's time of all threads"
echo "(/proc/PID/task/*/schedstat) over ${idle} s from that 2-s reading on; its bound"
echo "is 0, counted as met below 1 ms. The ratio divides ours by the anchor it names (empty: the"
echo "empty window, stock: the stock program), in brackets the stock program's ratio to the empty"
echo "window; a bound is checked on the medians, in the ratio's anchor. Pages read from disk"
echo "are the kernel's major faults (/proc/PID/stat) when the watcher sees the first paint, and"
echo "those between it and the main window's: where the kernel puts pages out of its cache after"
echo "a few idle seconds, these reads of the libraries' pages can weigh more than the programs."
if [ -s "$log/stderr" ]; then
  echo "The programs wrote to standard error (each distinct line once):"
  sort -u "$log/stderr" | sed 's/^/  /'
fi
