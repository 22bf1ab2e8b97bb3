#!/usr/bin/env bash
# Start-up, memory and idle use of the program beside a bare Qt program (the floor), measured
# from outside on a virtual X display without a window manager, the two started in turn.
# Usage: bench/measure-startup.sh [BUILD]   (RUNS=7 starts of each, IDLE=10 seconds idle)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
idle=${IDLE:-10}
here=$(cd "$(dirname "$0")" && pwd)
watch="$build/bench/startup/window_watch"
bare="$build/bench/startup/bare_window"
ours="$build/TiskaroMervane"
for program in "$watch" "$bare" "$ours"; do
  [ -x "$program" ] || { echo "$program is missing: build first (make bench-startup)" >&2; exit 1; }
done

. "$here/../tools/virtual-display.sh"
start_virtual_display
log=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$log"' EXIT

# A program linked a moment ago still has its pages waiting in the page cache, and those count
# as its own dirty memory until they are written out.
sync
# One start of each that is not counted, so that both meet warm file caches.
"$watch" --windows 1 -- "$bare" >/dev/null 2>&1
"$watch" --windows 2 -- "$ours" >/dev/null 2>&1
for run in $(seq "$runs"); do
  "$watch" --windows 1 --idle "$idle" -- "$bare" >>"$log/bare" 2>>"$log/stderr"
  "$watch" --windows 2 --idle "$idle" -- "$ours" >>"$log/ours" 2>>"$log/stderr"
done
if grep -q "windows_ok=0" "$log/bare" "$log/ours"; then
  echo "A program did not show its windows:" >&2
  cat "$log/bare" "$log/ours" "$log/stderr" >&2
  exit 1
fi

# median FILE KEY [SCALE]: the median of KEY's values, divided by SCALE.
median() {
  grep -oE "(^| )$2=[-0-9.]*" "$1" | cut -d= -f2 | sort -g |
    awk -v scale="${3:-1}" '{ v[NR] = $1 / scale }
      END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
            else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

row() {  # name bare ours goal
  awk -v name="$1" -v bare="$2" -v ours="$3" -v goal="$4" 'BEGIN {
    ratio = (bare != "-" && bare > 0) ? sprintf("%.2f", ours / bare) : "-"
    printf "%-40s %10s %10s %7s   %s\n", name, bare, ours, ratio, goal }'
}

bare_paint=$(median "$log/bare" window1_painted_ms)
ours_paint=$(median "$log/ours" window1_painted_ms)
bare_rss=$(median "$log/bare" peak_rss_kb 1024)
ours_rss=$(median "$log/ours" peak_rss_kb 1024)
bare_own=$(median "$log/bare" private_dirty_kb 1024)
ours_own=$(median "$log/ours" private_dirty_kb 1024)
ours_splash_own=$(median "$log/ours" window1_alone_private_dirty_kb 1024)

echo
echo "Medians of $runs starts each, alternating; $(nproc) cores; Xvfb $DISPLAY, no window manager."
printf "%-40s %10s %10s %7s   %s\n" "measure" "bare Qt" "ours" "ratio" "goal"
row "first window mapped (ms)" "$(median "$log/bare" window1_mapped_ms)" \
  "$(median "$log/ours" window1_mapped_ms)" ""
row "first window painted (ms)" "$bare_paint" "$ours_paint" "ours <= 1.2 x bare"
row "peak resident memory (MiB)" "$(printf %.1f "$bare_rss")" "$(printf %.1f "$ours_rss")" \
  "ours <= 1.2 x bare"
row "own memory, Private_Dirty (MiB)" "$(printf %.2f "$bare_own")" "$(printf %.2f "$ours_own")" \
  "ours <= 1.2 x bare"
row "own memory with the splash alone (MiB)" "-" "$(printf %.2f "$ours_splash_own")" ""
row "splash end to main window painted (ms)" "-" \
  "$(median "$log/ours" first_unmapped_to_second_painted_ms)" "< 50"
row "main window painted (ms from start)" "-" "$(median "$log/ours" window2_painted_ms)" ""
row "CPU over ${idle} s idle (ms)" "$(median "$log/bare" idle_cpu_ms)" \
  "$(median "$log/ours" idle_cpu_ms)" "ours < 5"
echo
echo "Times run from just before the fork to the X server's MapNotify and first DAMAGE event"
echo "of each top-level window, as they reach the watcher (sub-millisecond latency). The first"
echo "window is the splash for ours. Peak memory is the kernel's maxrss at the end; own memory is"
echo "Private_Dirty of /proc/PID/smaps_rollup (heap and written pages, not the libraries' pages"
echo "that other programs share) just before the end, and for ours also while the splash was the"
echo "only window; idle CPU is the scheduler's time of all threads (/proc/PID/task/*/schedstat)"
echo "from the main window's first paint on."
if [ -s "$log/stderr" ]; then
  echo "The programs wrote to standard error (each distinct line once):"
  sort -u "$log/stderr" | sed 's/^/  /'
fi
