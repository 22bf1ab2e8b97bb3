#!/usr/bin/env bash
# The program's own options, answered before any display is needed: --version and --help on
# standard output with exit code 0, in the locale's language; an unknown option refused on
# standard error with the usage and exit code 2; Qt's own options handed on to Qt.
# Usage: options.sh PROGRAM
set -u
program=$1
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0
# the manual lies under the prefix the program is installed in, bin/ beside share/
manual="$(cd "$(dirname "$(readlink -f "$program")")/.." && pwd)/share/doc/tiskaromervane/readme.txt"

run() {  # locale argument...
  local locale=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG="$locale" \
    "$program" "$@" >"$out" 2>"$err"
}

expect() {  # name code expected-stdout expected-stderr locale argument...
  local name=$1 code=$2 stdout=$3 stderr=$4
  shift 4
  run "$@"
  local got=$?
  if [ "$got" -ne "$code" ] || [ "$(cat "$out")" != "$stdout" ] || [ "$(cat "$err")" != "$stderr" ]
  then
    echo "FAIL $name: exit code $got (want $code)"
    echo "--- standard output:"; cat "$out"
    echo "--- standard error:"; cat "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

usage_en="Usage: TiskaroMervane [OPTION]
Boy or girl: the answer from the parents' birth months and the month of conception.

  --help     show this help and exit
  --version  show the version and exit

Qt's options (-platform, -display, -style and others) are handed to Qt.
Manual (in Russian): $manual"
usage_ru="Использование: TiskaroMervane [ПАРАМЕТР]
Мальчик или девочка: ответ по месяцам рождения родителей и месяцу зачатия.

  --help     показать эту справку и выйти
  --version  показать версию и выйти

Параметры Qt (-platform, -display, -style и другие) передаются Qt.
Руководство: $manual"

expect version 0 "Tiskaro Mervane 1.0" "" C.UTF-8 --version
expect version_russian 0 "Tiskaro Mervane 1.0" "" ru_RU.UTF-8 --version
expect help_english 0 "$usage_en" "" en_GB.UTF-8 --help
expect help_c_locale 0 "$usage_en" "" C --help
expect help_russian 0 "$usage_ru" "" ru_RU.UTF-8 --help
expect help_after_qt_option 0 "$usage_en" "" C -style Fusion --help
expect unknown_english 2 "" "TiskaroMervane: unknown option '--bogus'
$usage_en" C --bogus
expect unknown_russian 2 "" "TiskaroMervane: неизвестный параметр «-x»
$usage_ru" ru_RU.UTF-8 -x
expect stray_argument 2 "" "TiskaroMervane: unknown option 'file.txt'
$usage_en" C file.txt

# Qt's options reach Qt: a platform named on the command line is the one Qt fails to find,
# with the message of a start without a display (exit code 1), not the refusal of an option.
for qt_options in "-platform bogus" "--platform bogus" "-style=Fusion -platform bogus" \
  "-reverse -style Fusion -platform bogus" "-qwindowgeometry 10x10+0+0 -platform bogus"; do
  # shellcheck disable=SC2086
  run C $qt_options
  code=$?
  if [ "$code" -ne 1 ] || ! grep -q "«bogus»" "$err"; then
    echo "FAIL qt options '$qt_options': exit code $code:"
    cat "$err"
    failures=$((failures + 1))
  else
    echo "ok   qt options '$qt_options'"
  fi
done
[ "$failures" -eq 0 ]
