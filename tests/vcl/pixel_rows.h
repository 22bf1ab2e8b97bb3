#pragma once

// A bitmap as rows of letters, one per pixel, so a test can show the picture it expects.

#include <string>
#include <vector>

#include "vcl/graphics.h"

// '.' black, 'W' white, 'R' red, 'g' gray, 'N' navy, 'P' purple, 'G' green, '?' any other.
inline char PixelLetter(TColor color) {
  switch (color) {
    case clBlack:
      return '.';
    case clWhite:
      return 'W';
    case clRed:
      return 'R';
    case clGray:
      return 'g';
    case clNavy:
      return 'N';
    case clPurple:
      return 'P';
    case clGreen:
      return 'G';
    default:
      return '?';
  }
}

inline std::vector<std::string> PixelRows(const TBitmap& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) row += PixelLetter(bitmap.Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::string>;
