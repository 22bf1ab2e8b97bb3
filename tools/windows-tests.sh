#!/usr/bin/env bash
# The tests of the label windows: the libraries for Windows (tools/windows-deps.sh: found in the
# cache, or built), the cross build in build-mingw with its tests, and those run under Wine.
# Usage: tools/windows-tests.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

prefix=$(tools/windows-deps.sh | tee /dev/stderr | sed -n 's/^Prefix: //p')
cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DTM_WINDOWS_PREFIX="$prefix" -DBUILD_TESTING=ON
cmake --build build-mingw -j "$jobs"
ctest --test-dir build-mingw -L windows --output-on-failure -j "$jobs"
