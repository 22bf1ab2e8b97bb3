#!/usr/bin/env bash
# The mutant run (tools/mutants.py) in a scratch folder of its own, removed afterwards; its log
# is kept when a mutant survives or the run stops.
# Usage: tools/mutants.sh [JOBS [NAME ...]]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-$(nproc)}
shift || true
scratch=$(mktemp -d)
status=0
python3 "$repo/tools/mutants.py" "$repo" "$scratch" "$jobs" "$@" || status=$?
if [ "$status" -eq 0 ]; then
  rm -rf "$scratch"
else
  echo "The run's log: $scratch/mutants.log"
fi
exit "$status"
