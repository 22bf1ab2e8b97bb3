#!/usr/bin/env bash
# The icon from 32 x 32 up shows the whole head in its round: no opaque pixel lies on the rim of
# the round's upper half, where a crown cut off by the round would touch it. The smaller sizes
# give every pixel to the face and may cut the crown, which is not seen there.
# Usage: icon_round.sh ICON_FOLDER
set -u
folder=$1
failures=0
for size in 32 48 64 128 256; do
  file="$folder/TiskaroMervane-$size.png"
  if ! identify -format '%w x %h %A' "$file" 2>/dev/null | grep -qxE "$size x $size (True|Blend)"; then
    echo "FAIL $file is no $size x $size picture with transparency"
    failures=$((failures + 1))
    continue
  fi
  # the rim is as wide as the soft edge of the round, which grows with the size
  rim=$((size > 64 ? size / 64 : 1))
  # the alpha channel as plain numbers, one pixel after another, row by row
  touching=$(convert "$file" -alpha extract -compress none pgm:- |
    awk -v size="$size" -v rim="$rim" '
    NR > 3 { for (i = 1; i <= NF; i++) {
      x = n % size; y = int(n / size); n++
      dx = x + 0.5 - size / 2; dy = y + 0.5 - size / 2
      if (dy < 0 && sqrt(dx * dx + dy * dy) >= size / 2 - rim && $i >= 64) opaque++
    } }
    END { print opaque + 0 }')
  if [ "$touching" -ne 0 ]; then
    echo "FAIL $size x $size: $touching opaque pixels on the rim of the upper half"
    failures=$((failures + 1))
  else
    echo "ok   $size x $size"
  fi
done
[ "$failures" -eq 0 ]
