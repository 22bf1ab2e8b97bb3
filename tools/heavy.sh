#!/usr/bin/env bash
# The heavy runs: the whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# the soak test, valgrind's memcheck over the window tests, each fuzz target for a set time, and
# the Debian package's round trip through apt-get (installed into this machine, then removed).
# Prints one line per run and ends non-zero when any of them found a fault.
# Usage: tools/heavy.sh [BUILD]   (BUILD is built already; FUZZ_SECONDS=60 per fuzz target)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
fuzz_seconds=${FUZZ_SECONDS:-60}
jobs=$(nproc)
logs="$build/heavy"
mkdir -p "$logs"
"$root/tools/setup.sh" build run test heavy || exit 1

sanitized() {
  "$root/tools/sanitized.sh" "$build" "$jobs"
}

soak() {
  cmake --build "$build" --target test_soak && QT_QPA_PLATFORM=offscreen "$build/tests/test_soak"
}

# One valgrind run per test suite: each suite in a process of its own, as under ctest.
memcheck() {
  local program="$build/tests/test_ui" failed=0 suite
  for suite in $(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests | grep -v '^ ' |
    cut -d' ' -f1); do
    echo "-- $suite"
    QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
      --show-leak-kinds=definite --errors-for-leak-kinds=definite --error-exitcode=1 \
      --num-callers=40 "$program" --gtest_filter="${suite}*" || failed=1
  done
  return "$failed"
}

package() {
  cmake --build "$build" --target package && bash "$root/tests/package/round_trip.sh" "$build"
}

fuzz() {
  BUILD="$build-fuzz" "$root/tools/fuzz.sh" "$fuzz_seconds"
}

summary=()
failed=0
for run in sanitized soak memcheck fuzz package; do
  echo "== $run (log: $logs/$run.log)"
  start=$SECONDS
  if "$run" >"$logs/$run.log" 2>&1; then verdict=pass; else verdict=FAIL failed=1; fi
  summary+=("$(printf '%-10s %-5s %5ss' "$run" "$verdict" "$((SECONDS - start))")")
  [ "$verdict" = pass ] || tail -40 "$logs/$run.log"
done

echo
grep "picks in" "$logs/soak.log" || true
tail -n 6 "$logs/fuzz.log"
echo
printf '%s\n' "${summary[@]}"
exit "$failed"
