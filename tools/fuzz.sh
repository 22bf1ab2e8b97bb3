#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a set time, starting from the
# program's own form descriptions and pictures and the regression fixtures of tests/vcl/data.
# A crash stops its target and is kept under BUILD/fuzz-findings; make it a regression test.
# Usage: tools/fuzz.sh [SECONDS per target, default 60]   (BUILD=build-fuzz)
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build-fuzz}
targets=(dfm_parser form_reader jpeg bmp)

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DTM_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

seeds() {
  case $1 in
    dfm_parser | form_reader) ls "$root"/ui/*.dfm{,.in} "$root"/tests/vcl/data/*.dfm ;;
    jpeg) ls "$root"/ui/*/*.jpg "$root"/tests/vcl/data/*.jpg ;;
    bmp) ls "$root"/ui/*/*.bmp "$root"/tests/vcl/data/*.bmp ;;
  esac 2>/dev/null || true
}

findings="$build/fuzz-findings"
mkdir -p "$findings"
report=()
failed=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  seeds "$target" | while read -r seed; do cp "$seed" "$corpus/"; done
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/$target-")
  case $target in dfm_parser | form_reader) options+=(-dict="$root/tests/fuzz/dfm.dict") ;; esac
  log="$build/fuzz-$target.log"
  before=$(ls "$findings" | grep -c "^$target-" || true)
  "$build/tests/fuzz/fuzz_$target" "${options[@]}" "$corpus" >"$log" 2>&1 || true
  after=$(ls "$findings" | grep -c "^$target-" || true)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  per_second=$(grep -oE 'exec/s: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  report+=("$(printf '%-12s %8ss %12s %10s %8s %9s' "$target" "$seconds" "${runs:-?}" \
    "${per_second:-?}" "$(ls "$corpus" | wc -l)" "$((after - before))")")
  if [ "$after" -gt "$before" ]; then
    failed=1
    echo "fuzz_$target found a fault; its log is $log:" >&2
    grep -E "ERROR|SUMMARY|Test unit written" "$log" >&2 || true
  fi
done

printf '%-12s %9s %12s %10s %8s %9s\n' target time executions exec/s corpus findings
printf '%s\n' "${report[@]}"
exit "$failed"
