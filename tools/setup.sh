#!/usr/bin/env bash
# Installs the Debian packages that the given roles need (build, run, test, pictures, windows).
# Usage: tools/setup.sh ROLE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
roles=("$@")
[ ${#roles[@]} -gt 0 ] || roles=(build run test)

wanted=()
for role in "${roles[@]}"; do
  while read -r pkg; do wanted+=("$pkg"); done < <(sed -n "s/^$role: *//p" "$here/packages.txt")
done

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
# The screen reader of the tests speaks the program's language only where its locale exists.
locale_missing=
if printf '%s\n' "${roles[@]}" | grep -qx test && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  locale_missing=ru_RU.UTF-8
fi
[ ${#missing[@]} -eq 0 ] && [ -z "$locale_missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  run=(sudo)
else
  echo "Please install these Debian packages first: ${missing[*]} ${locale_missing:+(and generate the locale $locale_missing)}" >&2
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${run[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ -n "$locale_missing" ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  echo "Generating the locale $locale_missing"
  "${run[@]}" sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${run[@]}" tee -a /etc/locale.gen >/dev/null
  "${run[@]}" locale-gen
fi
