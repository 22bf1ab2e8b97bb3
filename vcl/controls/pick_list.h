#pragma once

// The widget of the pick-only list (TComboBox), for the library's own .cpp files.

#include <QComboBox>
#include <QElapsedTimer>
#include <QRect>
#include <QString>

class QStyleOptionComboBox;
class QStylePainter;

// The field is painted flat in the control's colour; the style paints it as a shaded button.
// A letter picks the next entry that begins with it, as the system's list does.
class PickList : public QComboBox {
 public:
  PickList();

  // Where the entry shown is painted: from the left of the field, a pixel in, as the style
  // paints the label, one line tall in the middle.
  QRect ShownLine() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TypeLetter(QChar letter);
  int Find(const QString& beginning, int start) const;
  void Pick(int index);
  QRect EditField(const QStyleOptionComboBox& option) const;
  void DrawFocusInField(QStylePainter& painter, const QStyleOptionComboBox& option) const;

  QString typed_;
  QElapsedTimer sinceTyped_;
};
