#!/usr/bin/env bash
# The program loads its shared libraries from the system's folders only: a file named like one
# of them in the working folder, or in a FOLDER given (beside an unpacked program), is never
# opened. Each stand-in is empty, so the dynamic loader refuses to start a program that opens one.
# Usage: library_search.sh PROGRAM [FOLDER...]
set -u
program=$(readlink -f "$1")
shift
work=$(mktemp -d)
planted=()
trap 'rm -rf "$work" "${planted[@]}"' EXIT
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "FAIL: readelf lists no libraries that $program needs"; exit 1; }
for folder in "$work" "$@"; do
  mkdir -p "$folder"
  for library in $needed; do
    [ -e "$folder/$library" ] && continue
    : >"$folder/$library"
    planted+=("$folder/$library")
  done
done
output=$(cd "$work" && env -u LD_LIBRARY_PATH "$program" --version 2>&1)
code=$?
if [ "$code" -ne 0 ]; then
  echo "FAIL: with stand-ins in $work $*, --version exited with $code:"
  echo "$output"
  exit 1
fi
echo "ok: $(echo $needed | wc -w) libraries from the system's folders ($output)"
