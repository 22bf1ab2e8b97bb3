#!/bin/bash
# build_rule.sh CMAKE BUILD_FOLDER TARGET [REASON]: builds TARGET; with a REASON the build must
# fail and say it, without one it must succeed.
cmake=$1 build=$2 target=$3 reason=$4
output=$("$cmake" --build "$build" --target "$target" 2>&1)
status=$?
if [ -z "$reason" ]; then
  [ $status -eq 0 ] && exit 0
  printf '%s\n%s: the build failed, and it should not\n' "$output" "$target"
  exit 1
fi
if [ $status -eq 0 ]; then
  echo "$target: built, and it should have been refused ($reason)"
  exit 1
fi
grep -qF -- "$reason" <<<"$output" && exit 0
printf '%s\n%s: refused, but not for "%s"\n' "$output" "$target" "$reason"
exit 1
