#!/usr/bin/env bash
# Builds, for x86_64-w64-mingw32, the libraries the program and its tests link: Qt from Debian's
# source (with Debian's patches), libjpeg-turbo, GoogleTest and Google Benchmark. They go to a
# prefix in the user's cache, named after the source versions and this script, so a second run
# only finds it. Prints the prefix last.
# Usage: tools/windows-deps.sh (as root, or with sudo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../cmake/mingw-w64.cmake
jobs=$(nproc)
run=()
[ "$(id -u)" -eq 0 ] || run=(sudo)

step() { # NAME COMMAND...: runs a step and prints its wall and CPU time
  local name=$1 TIMEFORMAT
  shift
  echo "== $name"
  TIMEFORMAT="== $name: %1R s wall, %1U s user + %1S s system"
  time "$@"
}

# Prints a deb-src line for each of the release's deb sources that has none (apt folder in $1).
missing_deb_src() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  awk -v codename="$codename" '
    function add(type, uri, suite, comps, key) {
      if (type == "deb-src") { src[uri " " suite] = 1; return }
      if (type != "deb" || index(suite, codename) != 1) return
      key = uri " " suite
      if (!(key in bin)) { bin[key] = comps; signed[key] = signedby; order[n++] = key }
    }
    function flush(t, u, s, i, j, k, ts, us, ss) {
      if (enabled != "no") {
        t = split(types, ts, " "); u = split(uris, us, " "); s = split(suites, ss, " ")
        for (i = 1; i <= t; i++) for (j = 1; j <= u; j++) for (k = 1; k <= s; k++)
          add(ts[i], us[j], ss[k], comps)
      }
      types = uris = suites = comps = signedby = enabled = ""
    }
    FNR == 1 { flush() }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      field = tolower($1); sub(/^[^:]*:[ \t]*/, "")
      if (field == "types:") types = $0
      else if (field == "uris:") uris = $0
      else if (field == "suites:") suites = $0
      else if (field == "components:") comps = $0
      else if (field == "signed-by:") signedby = $0
      else if (field == "enabled:") enabled = tolower($0)
      next
    }
    /^[ \t]*deb(-src)?[ \t]/ {
      type = $1; i = 2; signedby = ""
      if ($2 ~ /^\[/) {
        while ($i !~ /\]$/) i++
        for (j = 2; j <= i; j++) if ($j ~ /signed-by=/) { signedby = $j; sub(/.*signed-by=/, "", signedby); sub(/\]$/, "", signedby) }
        i++
      }
      uri = $i; suite = $(i + 1); comps = ""
      for (j = i + 2; j <= NF && $j !~ /^#/; j++) comps = comps " " $j
      add(type, uri, suite, substr(comps, 2))
    }
    END {
      flush()
      for (i = 0; i < n; i++) if (!(order[i] in src))
        printf "deb-src %s%s %s\n", signed[order[i]] != "" ? "[signed-by=" signed[order[i]] "] " : "",
          order[i], bin[order[i]]
    }' /dev/null $(ls "$1"/sources.list "$1"/sources.list.d/*.list "$1"/sources.list.d/*.sources 2>/dev/null)
}

add_deb_src() {
  local lines
  lines=$(missing_deb_src /etc/apt)
  if [ -n "$lines" ]; then
    echo "Adding to /etc/apt/sources.list.d/tiskaromervane-src.list:"
    echo "$lines"
    echo "$lines" | "${run[@]}" tee -a /etc/apt/sources.list.d/tiskaromervane-src.list >/dev/null
    "${run[@]}" apt-get update -q
  fi
}

# The source packages' .dsc names carry the versions that apt-get source would fetch.
dsc_names() {
  for pkg in qt6-base libjpeg-turbo benchmark; do
    apt-get source --print-uris "$pkg" | grep -o "[^/' ]*\.dsc" | head -1
  done
  dpkg-query -W -f='googletest ${Version}\n' googletest
}

fetch() {
  for pkg in qt6-base libjpeg-turbo benchmark; do apt-get source -q "$pkg" >/dev/null; done
}

cmake_build() { # SOURCE NAME CMAKE-OPTION...: configures, builds and installs a CMake project
  local src=$1 name=$2
  shift 2
  cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
  cmake --build "$work/build-$name" -j "$jobs" >/dev/null
  cmake --install "$work/build-$name" >/dev/null
}

qt() {
  mkdir -p "$work/build-qt"
  # The +dfsg source has no tablet headers (src/3rdparty/wintab); the program takes no tablet input.
  (cd "$work/build-qt" && "$work"/qt6-base-*/configure -prefix "$prefix" -release -shared \
    -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests -no-opengl \
    -dbus-runtime -no-feature-sql -no-feature-network -no-feature-printsupport \
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan -no-feature-tabletevent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion -qt-freetype \
    -no-fontconfig -no-icu -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1) ||
    { tail -40 "$work/build-qt/configure.log"; return 1; }
  cmake --build "$work/build-qt" -j "$jobs" >/dev/null
  cmake --install "$work/build-qt" >/dev/null
}

all() {
  step "install the cross toolchain and Wine" "$here/setup.sh" build windows
  step "add deb-src entries" add_deb_src
  key=$( (dsc_names && cat "$0" "$toolchain") | sha256sum | cut -c1-12)
  prefix=${XDG_CACHE_HOME:-$HOME/.cache}/tiskaromervane/windows-$key
  if [ -f "$prefix/.complete" ]; then
    echo "== cached"
    return
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  rm -rf "$prefix"
  (cd "$work" && step "fetch the sources" fetch)
  step "Qt" qt
  step "libjpeg-turbo" cmake_build "$(echo "$work"/libjpeg-turbo-*/)" jpeg -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DENABLE_STATIC=OFF
  step "GoogleTest" cmake_build /usr/src/googletest gtest
  step "Google Benchmark" cmake_build "$(echo "$work"/benchmark-*/)" benchmark \
    -DGIT_VERSION=1.7.1 -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF
  touch "$prefix/.complete"
}

step "all" all
echo "Prefix: $prefix"
echo "Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTM_WINDOWS_PREFIX=$prefix ..."
