#pragma once

#include <functional>
#include <string>

#include "vcl/graphics.h"

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // TFontStyle bits

// Height < 0 is the character height in pixels, as the forms give it (8 points = -11).
class TFont {
 public:
  const std::string& Name() const { return name_; }
  int Height() const { return height_; }
  TFontStyles Style() const { return style_; }
  TColor Color() const { return color_; }

  void SetName(const std::string& name);
  void SetHeight(int height);
  void SetStyle(TFontStyles style);
  void SetColor(TColor color);
  void Assign(const TFont& source);

  // The character height in pixels.
  int PixelHeight() const { return height_ < 0 ? -height_ : height_; }

  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
};

// The width and height in pixels of a line of text in this font.
TPoint TextExtent(const TFont& font, const std::string& text);
