#pragma once

#include <optional>
#include <string>

// QT_FONT_DPI asks for a larger or smaller text. Qt 6 would also make a device scale of it and
// scale every window once more around the text that the forms' Scaled rule has scaled already,
// so the setting is kept out of the toolkit while it starts and goes to the forms alone. It is
// put back afterwards for the programs this one starts.
class TextSizeSetting {
 public:
  TextSizeSetting();  // before the toolkit starts
  void Restore();     // once it has started
 private:
  std::optional<std::string> value_;
};

// The text size the Scaled rule follows: pixels per inch at the device scale.
int TextPixelsPerInch();
