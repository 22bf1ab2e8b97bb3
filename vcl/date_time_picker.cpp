#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "vcl/comctrls.h"
#include "vcl/dispatch.h"
#include "vcl/form_reader.h"
#include "vcl/qt_bridge.h"
#include "vcl/sysutils.h"

namespace {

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

// The locale's long date without its weekday, which does not fit the field: the weekday goes
// with the separators that join it to the rest.
QString LongDateFormat(const QLocale& locale) {
  std::vector<QString> pieces = FormatPieces(locale.dateFormat(QLocale::LongFormat));
  for (std::size_t i = 0; i < pieces.size();) {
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
// Up and Down, or digits; Left and Right go from field to field, Tab leaves the control.
class DateField : public QDateEdit {
 public:
  // The locale is the user's, not the window's, also for the names of the months.
  DateField() {
    setLocale(QLocale());
    setDisplayFormat(LongDateFormat(locale()));
    setCalendarPopup(false);
    setWrapping(true);  // a field runs round within its own range, as the system's does
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
  }

 protected:
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

  void keyPressEvent(QKeyEvent* event) override {
    const bool afterOne = monthAfterOne_;
    monthAfterOne_ = false;
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      SelectField(currentSectionIndex() + (key == Qt::Key_Right ? 1 : -1));
    } else if (IsDigit(*event) && MonthNamed() && currentSection() == MonthSection) {
      TypeMonthDigit(event->text()[0].digitValue(), afterOne);
    } else if (IsDigit(*event) || key == Qt::Key_Up || key == Qt::Key_Down ||
               key == Qt::Key_PageUp || key == Qt::Key_PageDown || !EditsFreely(*event)) {
      QDateEdit::keyPressEvent(event);
    }
  }

  // A click selects the field it lands in, so that digits replace it.
  void mousePressEvent(QMouseEvent* event) override {
    QDateEdit::mousePressEvent(event);
    setSelectedSection(currentSection());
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

  void SelectField(int index) {
    index = std::clamp(index, 0, sectionCount() - 1);
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
  }

  bool MonthNamed() const {
    const QString month = sectionText(MonthSection);
    return !month.isEmpty() && !month[0].isDigit();
  }

  // A named month takes its number: 1 to 9 at once, 10 to 12 as a 1 followed by 0 to 2.
  void TypeMonthDigit(int digit, bool afterOne) {
    const int month = afterOne && digit <= 2 ? 10 + digit : digit;
    monthAfterOne_ = month == 1;
    if (month == 0) return;
    const QDate shown = date();
    const int day = std::min(shown.day(), QDate(shown.year(), month, 1).daysInMonth());
    setDate(QDate(shown.year(), month, day));
    setSelectedSection(MonthSection);
  }

  bool monthAfterOne_ = false;
};

DateField* FieldOf(const TDateTimePicker& picker) {
  return static_cast<DateField*>(picker.Widget());
}

// 'YYYY-MM-DD', a real day of the calendar.
std::optional<TDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t length, int& value) {
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, value);
    return error == std::errc() && end == first + length;
  };
  TDate date;
  if (!number(0, 4, date.Year) || !number(5, 2, date.Month) || !number(8, 2, date.Day))
    return std::nullopt;
  if (!QDate::isValid(date.Year, date.Month, date.Day)) return std::nullopt;
  return date;
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner, new DateField) {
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

bool TDateTimePicker::ReadProperty(const DfmProperty& property, FormReader& reader) {
  const std::string& name = property.name;
  if (SameText(name, "Date")) {
    const std::string text = reader.String(property);
    const std::optional<TDate> date = ParseDate(text);
    if (!date) reader.Fail(property.value, "bad date '" + text + "' for Date, not 'YYYY-MM-DD'");
    SetDate(*date);
  } else if (SameText(name, "Kind")) {
    reader.Choice<TDateTimeKind>(property, {{"dtkDate", dtkDate}});
  } else if (SameText(name, "DateMode")) {
    reader.Choice<TDTDateMode>(property, {{"dmUpDown", dmUpDown}});
  } else if (SameText(name, "DateFormat")) {
    reader.Choice<TDTDateFormat>(property, {{"dfLong", dfLong}});
  } else if (SameText(name, "ParseInput")) {
    if (reader.Boolean(property)) reader.Fail(property.value, "bad value 'True' for ParseInput");
  } else if (SameText(name, "OnChange")) {
    OnChange = reader.NotifyHandler(property);
  } else {
    return TWinControl::ReadProperty(property, reader);
  }
  return true;
}
