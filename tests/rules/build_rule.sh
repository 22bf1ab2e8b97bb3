#!/bin/bash
# build_rule.sh CMAKE BUILD_FOLDER TARGET [HEADER]: builds TARGET; with a HEADER the build must
# fail, and a line of the compiler's that names HEADER must say why; without one it must succeed.
# The compiler's exit and the header it names judge, not its wording.
cmake=$1 build=$2 target=$3 header=$4
output=$("$cmake" --build "$build" --target "$target" 2>&1)
status=$?
if [ -z "$header" ]; then
  [ $status -eq 0 ] && exit 0
  printf '%s\n%s: the build failed, and it should not\n' "$output" "$target"
  exit 1
fi
if [ $status -eq 0 ]; then
  echo "$target: built, and it should have been refused for including $header"
  exit 1
fi
grep -i 'error' <<<"$output" | grep -qF -- "$header" && exit 0
printf '%s\n%s: refused, but not for including %s\n' "$output" "$target" "$header"
exit 1
