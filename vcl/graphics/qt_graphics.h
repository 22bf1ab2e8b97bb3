#pragma once

// Colours and fonts as Qt draws them, for the library's own .cpp files. Only declarations: the Qt
// types are complete where these are defined and called.

#include "vcl/font.h"
#include "vcl/graphics.h"

class QColor;
class QFont;

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

// Answers the system colours from the toolkit's palette where it has the role.
void InstallSystemColors();
