/*
 * Presents a date edit to assistive technology as a spin box that also offers a number and a
 * readable text. Qt reaches those two sides through interface_cast, and their calls read the
 * widget afresh, so no date is kept here that could go stale. The section under the cursor decides
 * what the number means, its limits and what setting it changes. For character positions,
 * ShownText combines the string, widget and line start supplied by the private overrides.
 */
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <algorithm>

#include "accessibility/accessibility.h"
#include "accessibility/accessibles.h"
#include "accessibility/shown_text.h"

namespace {

// A date field for assistive technology: its text is the date it shows; its value and the
// Increase and Decrease actions are those of the field that has the cursor, as for Up and Down.
class DateFieldAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public ShownText {
 public:
  explicit DateFieldAccessible(QDateEdit* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Field()->text();
    return QAccessibleWidget::text(t);
  }

  // The bases lie at different addresses within the object, so the pointer is cast to the exact
  // interface before it becomes void*: Qt casts it back without adjusting it.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<ShownText*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return Part(Field()->date()); }
  void setCurrentValue(const QVariant& value) override {
    const QDate shown = Field()->date();
    const int number = value.toInt();
    QDate date;
    switch (Field()->currentSection()) {
      case QDateTimeEdit::DaySection:
        date = QDate(shown.year(), shown.month(), number);
        break;
      // The day is kept where the new month has it, else it becomes the last: 31 January 2023 set
      // to month 2 gives 28 February.
      case QDateTimeEdit::MonthSection:
        date = QDate(shown.year(), number, std::min(shown.day(), DaysIn(shown.year(), number)));
        break;
      case QDateTimeEdit::YearSection:
        date = QDate(number, shown.month(), std::min(shown.day(), DaysIn(number, shown.month())));
        break;
      default:
        return;
    }
    // A number that makes no date leaves the field as it was: day 31 in April, or month 13, for
    // which DaysIn gives 0.
    if (date.isValid()) Field()->setDate(date);
  }
  QVariant minimumValue() const override {
    return Field()->currentSection() == QDateTimeEdit::YearSection ? Field()->minimumDate().year()
                                                                   : 1;
  }
  QVariant maximumValue() const override {
    const QDate shown = Field()->date();
    switch (Field()->currentSection()) {
      case QDateTimeEdit::DaySection:
        // Follows the month and year shown: 30 in April, 29 in February 2024.
        return shown.daysInMonth();
      case QDateTimeEdit::MonthSection:
        return 12;
      default:
        return Field()->maximumDate().year();
    }
  }
  QVariant minimumStepSize() const override { return 1; }

  // The text reads only: it changes field by field, never as free text. The chosen field is
  // its selection, as on the screen.
  int cursorPosition() const override { return Editor()->cursorPosition(); }
  // There is at most one selection, at index 0; any other index, or none selected, yields the
  // empty range 0 to 0.
  void selection(int index, int* start, int* end) const override {
    const bool selected = index == 0 && Editor()->hasSelectedText();
    *start = selected ? Editor()->selectionStart() : 0;
    *end = selected ? Editor()->selectionEnd() : 0;
  }
  int selectionCount() const override { return Editor()->hasSelectedText() ? 1 : 0; }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }
  void doAction(const QString& action) override {
    if (action == increaseAction())
      Field()->stepBy(1);
    else if (action == decreaseAction())
      Field()->stepBy(-1);
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == increaseAction()) return {QStringLiteral("Up")};
    if (action == decreaseAction()) return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  QDateEdit* Field() const { return static_cast<QDateEdit*>(widget()); }
  QLineEdit* Editor() const { return Field()->findChild<QLineEdit*>(); }

  QString Shown() const override { return Field()->text(); }
  const QWidget* Painter() const override { return Editor(); }
  // The line begins where the editor's cursor stands, less the text before the cursor.
  QRect Line() const override {
    const QRect cursor = Editor()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at x 30 after text 14 pixels wide, the line begins at x 16. The width stays
    // 0, since characterRect takes only the corner and height from it.
    const QFontMetrics metrics(Editor()->font());
    const int before = metrics.horizontalAdvance(Shown().left(Editor()->cursorPosition()));
    return QRect(cursor.x() - before, cursor.y(), 0, cursor.height());
  }

  int Part(const QDate& date) const {
    switch (Field()->currentSection()) {
      case QDateTimeEdit::DaySection:
        return date.day();
      case QDateTimeEdit::MonthSection:
        return date.month();
      default:
        return date.year();
    }
  }

  // Asks by the first of the month, which exists in every month, so a day too large for the new
  // month cannot spoil the answer.
  static int DaysIn(int year, int month) { return QDate(year, month, 1).daysInMonth(); }
};

}  // namespace

// Qt's cache owns the interface once the factory has returned it.
QAccessibleInterface* NewDateFieldAccessible(QDateEdit* field) {
  return new DateFieldAccessible(field);
}
