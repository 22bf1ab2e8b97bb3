/*
 * Converts the library's colours and fonts to Qt's and measures text with the converted font.
 * InstallSystemColors hands over a resolver that turns a system colour's index into RGB from Qt's
 * palette. ToQColor gets plain RGB through ColorToRGB before splitting it into channels.
 */
#include "graphics/qt_graphics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include "kernel/qt_bridge.h"

QColor ToQColor(TColor color) {
  // Must come before the split: clBtnFace ($FF00000F) taken as it stands would give red 15, green
  // 0, blue 0.
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QFont ToQFont(const TFont& font) {
  QFont result;
  result.setFamilies(FamiliesOfFace(font.Name()));
  result.setPixelSize(font.PixelHeight());
  result.setBold(font.Style() & fsBold);
  result.setItalic(font.Style() & fsItalic);
  result.setUnderline(font.Style() & fsUnderline);
  result.setStrikeOut(font.Style() & fsStrikeOut);
  return result;
}

TPoint TextExtent(const TFont& font, const std::string& text) {
  const QFontMetrics metrics(ToQFont(font));
  // The height is the font's, whatever the text, so an empty string measures 0 wide but a full
  // line high.
  return Point(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height());
}

void InstallSystemColors() {
  SetSystemColorResolver([](int index) {
    // Fetched on each call, so a changed palette shows at the next lookup.
    const QPalette palette = QApplication::palette();
    auto color = [](const QColor& c) { return RGBToColor(c.red(), c.green(), c.blue()); };
    switch (index) {
      case SystemColorIndex(clBtnFace):
        return color(palette.color(QPalette::Button));
      case SystemColorIndex(clBtnShadow):
        return color(palette.color(QPalette::Dark));
      case SystemColorIndex(clBtnHighlight):
        return color(palette.color(QPalette::Light));
      case SystemColorIndex(clWindowText):
        return color(palette.color(QPalette::WindowText));
      case SystemColorIndex(clWindow):
        return color(palette.color(QPalette::Base));
      case SystemColorIndex(clInfoBk):
        return color(palette.color(QPalette::ToolTipBase));
      default:
        // Indexes without a case above, such as clInactiveBorder's 11, get the classic value.
        return ClassicSystemColor(index);
    }
  });
}
