#!/bin/bash
# format_check.sh ROOT: every C++ source is laid out as clang-format lays it out (.clang-format).
cd "$1" || exit 1
mapfile -t files < <(find TiskaroMervane.cpp engine ui vcl tests bench \( -name '*.cpp' -o -name '*.h' \) | sort)
[ ${#files[@]} -gt 50 ] || { echo "only ${#files[@]} sources found under $1"; exit 1; }
clang-format --dry-run -Werror "${files[@]}"
