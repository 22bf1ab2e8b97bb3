#pragma once

#include <string>

#include "vcl/font.h"
#include "vcl/graphics.h"
#include "vcl/types.h"

// What a painted control may draw on its parent; coordinates are the control's own,
// and nothing reaches outside the control.
class TControlPainter {
 public:
  virtual ~TControlPainter() = default;
  virtual void DrawBitmap(int x, int y, const TBitmap& bitmap) = 0;
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  // Draws the text with the top-left corner of its line box at (x, y), in the font's colour.
  virtual void TextOut(int x, int y, const std::string& text, const TFont& font) = 0;
  // A horizontal or vertical line from (x1, y1) up to but not including (x2, y2).
  virtual void Line(int x1, int y1, int x2, int y2, TColor color) = 0;
};
