/*
 * Holds a font's attributes and calls OnChange, if set, after each setter, even for an equal
 * value, and once for a whole Assign.
 */
#include "vcl/font.h"

void TFont::SetName(const std::string& name) {
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  height_ = height;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

void TFont::Assign(const TFont& source) {
  name_ = source.name_;
  height_ = source.height_;
  style_ = source.style_;
  color_ = source.color_;
  Changed();
}

void TFont::Changed() {
  if (OnChange) OnChange();
}
