#!/usr/bin/env bash
# The version is typed once, in project() of CMakeLists.txt. Every file made from a template
# states that version, and so does the program's --version. No template types the version
# itself, nor does the entry file, which takes it from a header: a second version typed by
# hand would go stale at the next release.
# Usage: version_test.sh VERSION PROGRAM ENTRY_FILE TEMPLATE MADE [TEMPLATE MADE ...]
set -u
version=$1
program=$2
entry=$3
shift 3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The line of each file that states its version, matched whole, the version its first group.
# The first such line counts: the changelog and the software-centre entry list older releases
# after the newest.
statement() {
  case $(basename "$1" .in) in
    readme.txt) echo '^Tiskaro Mervane (.*)$' ;;
    TiskaroMervane.1) echo '^\.TH .*"Tiskaro Mervane ([^"]*)".*$' ;;
    *.metainfo.xml) echo '^ *<release version="([^"]*)".*$' ;;
    changelog) echo '^tiskaromervane \(([^)]*)\) .*$' ;;
    about.dfm) echo "^ *Caption = 'version (.*)'\$" ;;
    version.h) echo '^#define TM_VERSION "(.*)"$' ;;
    TiskaroMervane.rc) echo '^ *VALUE "FileVersion", "(.*)"$' ;;
  esac
}
first_stated() {  # FILE PATTERN
  sed -n -E "s/$2/\1/p" "$1" | head -n 1
}
# The version typed as it is, but for the XML declaration's own version.
typed() {  # FILE
  grep -n -w -F -- "$version" "$1" | grep -v -E '^[0-9]+:<\?xml '
}

[ -n "$version" ] || fail "CMake passed no version"
while [ $# -ge 2 ]; do
  template=$1
  made=$2
  shift 2
  pattern=$(statement "$made")
  if [ -z "$pattern" ]; then
    fail "$made: no line is known to state its version"
    continue
  fi
  got=$(first_stated "$made" "$pattern")
  [ "$got" = "$version" ] || fail "$made states version '$got', not '$version'"
  got=$(first_stated "$template" "$pattern")
  [ "$got" = @PROJECT_VERSION@ ] || fail "$template states version '$got', not @PROJECT_VERSION@"
  hits=$(typed "$template") && fail "$template types the version $version itself:"$'\n'"$hits"
done
hits=$(typed "$entry") && fail "$entry types the version $version itself:"$'\n'"$hits"

got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$program" --version)
[ "$got" = "Tiskaro Mervane $version" ] || fail "--version says '$got'"

[ "$failures" -eq 0 ] || exit 1
echo "version $version: --version and every file made from a template"
