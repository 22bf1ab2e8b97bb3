#include <QAccessible>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/control_widget.h"
#include "dfm/class_registry.h"
#include "dfm/property_table.h"
#include "graphics/qt_graphics.h"
#include "kernel/dispatch.h"
#include "vcl/comctrls.h"

namespace {

// The field's years: each has four digits, so that four typed digits always make one.
constexpr int kFirstYear = 1000;
constexpr int kLastYear = 9999;
// The editor's blank on either side of its text, and its cursor.
constexpr int kTextMargin = 2;
constexpr int kCursorWidth = 1;

// One piece of a date format: a field ("dddd", "MMMM"), a quoted literal, or one other character.
std::vector<QString> FormatPieces(const QString& format) {
  std::vector<QString> pieces;
  for (qsizetype i = 0; i < format.size();) {
    qsizetype end = i + 1;
    if (format[i] == u'\'') {
      while (end < format.size() && format[end] != u'\'') ++end;
      end = std::min(end + 1, format.size());
    } else if (format[i].isLetter() && format[i].unicode() < 128) {
      while (end < format.size() && format[end] == format[i]) ++end;
    }
    pieces.push_back(format.mid(i, end - i));
    i = end;
  }
  return pieces;
}

bool IsWeekday(const QString& piece) {
  return piece.startsWith(u"ddd");
}

// Blanks and commas join the weekday to the date; a full stop after a number belongs to it.
bool IsSeparator(const QString& piece) {
  static constexpr char16_t kCommas[] = u",\u060C\u1363\u3001\uFF0C";  // also Arabic, Ethiopic, CJK
  return piece.size() == 1 && (piece[0].isSpace() || QStringView(kCommas).contains(piece[0]));
}

// The locale's date of that length without its weekday, which does not fit the field: the
// weekday goes with the separators that join it to the rest. The year has its four digits.
QString DateFormat(const QLocale& locale, QLocale::FormatType length) {
  std::vector<QString> pieces = FormatPieces(locale.dateFormat(length));
  for (std::size_t i = 0; i < pieces.size();) {
    if (pieces[i] == u"yy") pieces[i] = QStringLiteral("yyyy");
    if (!IsWeekday(pieces[i])) {
      ++i;
      continue;
    }
    pieces.erase(pieces.begin() + i);
    if (i == 0) {
      while (!pieces.empty() && IsSeparator(pieces.front())) pieces.erase(pieces.begin());
    } else {
      while (i > 0 && IsSeparator(pieces[i - 1])) pieces.erase(pieces.begin() + --i);
    }
  }
  QString format;
  for (const QString& piece : pieces) format += piece;
  return format;
}

// The system's picker in up-down mode: each field changes on its own, by the spin buttons,
// Up and Down, or digits; Left and Right go from field to field, Tab leaves the control. A click
// selects the field under it; the text itself is never edited freely.
class DateField : public QDateEdit {
 public:
  // The locale is the user's, not the window's, also for the names of the months.
  DateField() {
    setLocale(QLocale());
    setDisplayFormat(DateFormat(locale(), QLocale::LongFormat));
    setCalendarPopup(false);
    setWrapping(true);  // a field runs round within its own range, as the system's does
    setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);
  }

 protected:
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool digit = IsDigit(*event);
    if (!digit) EndTyping();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      SelectField(currentSectionIndex() + (key == Qt::Key_Right ? 1 : -1));
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
      SelectField(key == Qt::Key_Home ? 0 : sectionCount() - 1);
    } else if (digit && (currentSection() == DaySection || currentSection() == MonthSection)) {
      TypeDigit(event->text()[0].digitValue());
    } else if (digit) {
      // The year's digits show as the locale writes them while they are typed, as after.
      QKeyEvent local(event->type(), key, event->modifiers(),
                      locale().toString(event->text()[0].digitValue()));
      QDateEdit::keyPressEvent(&local);
    } else if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
               key == Qt::Key_PageDown || !EditsFreely(*event)) {
      QDateEdit::keyPressEvent(event);
    }
  }

  // On the spin buttons: the field chosen stays selected, so that digits replace it.
  void mousePressEvent(QMouseEvent* event) override {
    EndTyping();
    QDateEdit::mousePressEvent(event);
    setSelectedSection(currentSection());
  }

  // The wheel turns the field under the pointer, which takes the focus and shows it.
  void wheelEvent(QWheelEvent* event) override {
    EndTyping();
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    QDateEdit::wheelEvent(event);
  }

  void resizeEvent(QResizeEvent* event) override {
    QDateEdit::resizeEvent(event);
    ChooseFormat();
  }

  void changeEvent(QEvent* event) override {
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ChooseFormat();
  }

  void focusInEvent(QFocusEvent* event) override {
    EndTyping();
    QDateEdit::focusInEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    EndTyping();
    QDateEdit::focusOutEvent(event);
  }

  // The mouse on the text: a press of any button selects the field under the pointer; nothing
  // places a text cursor, drags a selection or pastes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != lineEdit()) return QDateEdit::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        EndTyping();
        SelectField(FieldAt(
            lineEdit()->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint())));
        return true;
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        return true;
      case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
      default:
        return QDateEdit::eventFilter(watched, event);
    }
  }

 private:
  static bool IsDigit(const QKeyEvent& event) {
    return event.text().size() == 1 && event.text()[0].isDigit();
  }

  // Keys that would edit the text freely: other characters, deleting, the clipboard, undo. And
  // Tab, which comes here only when no other control can take the focus: it changes nothing.
  static bool EditsFreely(const QKeyEvent& event) {
    const int key = event.key();
    const bool printable = !event.text().isEmpty() && event.text()[0].isPrint();
    return printable || key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Undo) ||
           event.matches(QKeySequence::Redo);
  }

  // The long date where the widest date of the year shows whole in the text, else the short.
  void ChooseFormat() {
    const QString longDate = DateFormat(locale(), QLocale::LongFormat);
    const QString format = Fits(longDate) ? longDate : DateFormat(locale(), QLocale::ShortFormat);
    if (format != displayFormat()) setDisplayFormat(format);
  }

  // Day 28 of each month and the cursor after it, within the editor's margins; in every year of
  // one digit, of which the widest is at least as wide as any other year.
  bool Fits(const QString& format) const {
    const QFontMetrics metrics(lineEdit()->font());
    const int room = lineEdit()->contentsRect().width() - 2 * kTextMargin - kCursorWidth;
    for (int month = 1; month <= 12; ++month)
      for (int digit = 1; digit <= 9; ++digit)
        if (metrics.horizontalAdvance(locale().toString(QDate(digit * 1111, month, 28), format)) >
            room)
          return false;
    return true;
  }

  void SelectField(int index) {
    index = std::clamp(index, 0, sectionCount() - 1);
    setSelectedSection(sectionAt(index));
    // After a date that shortened the text, the first call may only bring the editor's idea of
    // where its fields stand up to date.
    if (currentSectionIndex() != index) setSelectedSection(sectionAt(index));
  }

  // The field whose text holds the position of the text, or lies nearest to it.
  int FieldAt(int position) const {
    const QString text = lineEdit()->text();
    int nearest = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    qsizetype from = 0;
    for (int i = 0; i < sectionCount(); ++i) {
      const QString field = sectionText(sectionAt(i));
      const qsizetype start = text.indexOf(field, from);
      if (field.isEmpty() || start < 0) continue;
      from = start + field.size();
      const qsizetype distance = std::max<qsizetype>({start - position, position - from, 0});
      if (distance < nearestDistance) {
        nearest = i;
        nearestDistance = static_cast<int>(distance);
      }
    }
    return nearest;
  }

  // Day and month take one or two digits. A first digit that can begin a two-digit number
  // waits for a second; a number past the field's end becomes its last value (31 in February
  // becomes the 28th or 29th), so that a day never changes the month.
  void TypeDigit(int digit) {
    const Section section = currentSection();
    const QDate shown = date();
    const int widest = section == DaySection ? 31 : 12;
    const int number = firstDigit_ >= 0 ? firstDigit_ * 10 + digit : digit;
    firstDigit_ = firstDigit_ < 0 && digit * 10 <= widest ? digit : -1;
    if (number == 0) return;
    if (section == DaySection)
      setDate(DayInMonth(shown.year(), shown.month(), number));
    else
      setDate(DayInMonth(shown.year(), std::min(number, 12), shown.day()));
    setSelectedSection(section);
    TellTyped();
  }

  // Assistive technology hears of steps from the editor itself, but not of digits typed.
  void TellTyped() {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(this);
    if (!field || !field->valueInterface()) return;
    QAccessibleValueChangeEvent event(this, field->valueInterface()->currentValue());
    QAccessible::updateAccessibility(&event);
  }

  // Whatever was being typed into a field is done: another key, a click, the focus going.
  void EndTyping() {
    CompleteYear();
    firstDigit_ = -1;
  }

  // A year typed in fewer than four digits, once the user goes on, is the latest year up to
  // this one that ends in them (85 is 1985), so that the field never shows one year while
  // holding another.
  void CompleteYear() {
    const QString typed = sectionText(YearSection);
    if (typed.isEmpty() || typed.size() >= 4) return;
    bool isNumber = false;
    const int digits = locale().toInt(typed, &isNumber);
    if (!isNumber) return;
    int modulus = 1;
    for (qsizetype i = 0; i < typed.size(); ++i) modulus *= 10;
    const int thisYear = QDate::currentDate().year();
    const int year = std::clamp(thisYear - ((thisYear - digits) % modulus + modulus) % modulus,
                                minimumDate().year(), maximumDate().year());
    setDate(DayInMonth(year, date().month(), date().day()));
  }

  // The day, or the month's last day where the month is shorter.
  static QDate DayInMonth(int year, int month, int day) {
    return QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
  }

  int firstDigit_ = -1;  // the first of two digits typed into the day or the month
};

DateField* FieldOf(const TDateTimePicker& picker) {
  return static_cast<DateField*>(WidgetOf(picker));
}

// 'YYYY-MM-DD' in digits; whether that is a day of the calendar is left to the caller.
std::optional<TDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t length, int& value) {
    const std::string_view digits = text.substr(at, length);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return true;
  };
  TDate date;
  if (!number(0, 4, date.Year) || !number(5, 2, date.Month) || !number(8, 2, date.Day))
    return std::nullopt;
  return date;
}

void ReadDate(TDateTimePicker& picker, const DfmProperty& property, FormReader& reader) {
  const std::string text = reader.String(property);
  const std::optional<TDate> date = ParseDate(text);
  // The field would hold another day in place of one outside its years, whether or not the
  // calendar has that day (it has no year 0).
  if (date && date->Year < kFirstYear)
    reader.Fail(property.value, "bad date '" + text + "' for Date, not in the years " +
                                    std::to_string(kFirstYear) + " to " +
                                    std::to_string(kLastYear));
  if (!date || !QDate::isValid(date->Year, date->Month, date->Day))
    reader.Fail(property.value, "bad date '" + text + "' for Date, not 'YYYY-MM-DD'");
  picker.SetDate(*date);
}

}  // namespace

[[maybe_unused]] const bool registered = RegisterControlClass<TDateTimePicker>("TDateTimePicker");

TDateTimePicker::TDateTimePicker(TComponent* AOwner)
    : TWinControl(AOwner, ControlWidgetOf(new DateField)) {
  SetTabStop(true);
  SetColor(clWindow);
  QObject::connect(FieldOf(*this), &QDateEdit::dateChanged, [this] {
    if (OnChange) Dispatch([this] { OnChange(this); });
  });
}

TDate TDateTimePicker::Date() const {
  const QDate date = FieldOf(*this)->date();
  return TDate{date.year(), date.month(), date.day()};
}

void TDateTimePicker::SetDate(const TDate& date) {
  const QSignalBlocker quiet(FieldOf(*this));
  FieldOf(*this)->setDate(QDate(date.Year, date.Month, date.Day));
}

void TDateTimePicker::ColorChanged() {
  DateField* field = FieldOf(*this);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, ToQColor(Color()));
  field->setPalette(palette);
}

void TDateTimePicker::FontChanged() {
  TWinControl::FontChanged();
  DateField* field = FieldOf(*this);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Text, ToQColor(Font()->Color()));
  field->setPalette(palette);
}

const PropertyTable& TDateTimePicker::Properties() const {
  using P = PropertiesOf<TDateTimePicker>;
  static const PropertyTable table(
      &TWinControl::Properties(),
      {P::Read("Date", PropertyType::Date, ReadDate), P::Only("Kind", "dtkDate", dtkDate),
       P::Only("DateMode", "dmUpDown", dmUpDown), P::Only("DateFormat", "dfLong", dfLong),
       P::Read("ParseInput", PropertyType::Boolean,
               [](TDateTimePicker&, const DfmProperty& property, FormReader& reader) {
                 if (reader.Boolean(property))
                   reader.Fail(property.value, "bad value 'True' for ParseInput");
               }),
       P::Handler("OnChange", &TDateTimePicker::OnChange)});
  return table;
}
