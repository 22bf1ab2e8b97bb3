/*
 * Picks the text resolution: a positive QT_FONT_DPI, saved before it is unset, outranks the
 * primary screen's logical DPI.
 */
#include "forms/text_size.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr char kFontDpi[] = "QT_FONT_DPI";
int requestedPixelsPerInch = 0;  // 0: the screen's
}  // namespace

TextSizeSetting::TextSizeSetting() {
  // An unset or non-numeric variable reads as 0, which selects the screen's value.
  requestedPixelsPerInch = qEnvironmentVariableIntValue(kFontDpi);
  if (qEnvironmentVariableIsSet(kFontDpi)) value_ = qgetenv(kFontDpi).toStdString();
  qunsetenv(kFontDpi);
}

void TextSizeSetting::Restore() {
  if (value_) qputenv(kFontDpi, QByteArray::fromStdString(*value_));
}

int TextPixelsPerInch() {
  if (requestedPixelsPerInch > 0) return requestedPixelsPerInch;
  return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}
