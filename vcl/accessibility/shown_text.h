#pragma once

#include <QAccessible>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>

// The text a control shows, for assistive technology: it reads only, and a screen reader finds
// each character where it is painted, from where the text begins in the widget and its font.
class ShownText : public QAccessibleTextInterface {
 public:
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return {};
    const QWidget* widget = Painter();
    const QFontMetrics metrics(widget->font());
    const QRect line = Line();
    const QRect rect(line.x() + metrics.horizontalAdvance(shown.left(offset)), line.y(),
                     metrics.horizontalAdvance(shown.mid(offset, 1)), line.height());
    return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset)
      if (characterRect(offset).contains(point)) return offset;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }

 protected:
  virtual QString Shown() const = 0;
  // The widget that paints the text, and where its line begins in it, as tall as the line.
  virtual const QWidget* Painter() const = 0;
  virtual QRect Line() const = 0;
};
