#!/usr/bin/env bash
# Draws all of the program's pictures into ui/ (main, logo, about, icon) from the scripts and
# scenes in tools/pictures. Every random choice has a fixed seed: the same sources and tools give
# the same files, byte for byte.
# Usage: tools/make-pictures.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
"$here/setup.sh" pictures

# Pillow and numpy come as Debian packages: take the first python3 on the path that has them.
python=
for candidate in $(type -a -p python3); do
  if "$candidate" -c 'import PIL, numpy' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "No python3 with Pillow and numpy; run tools/setup.sh pictures" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$here/pictures/build.py" "$repo" "$work"
echo "Pictures written under $repo/ui"
