#include <QtCore/QLocale>
#include <QtGui/QImage>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "controls/control_widget.h"
#include "graphics/qt_graphics.h"
#include "vcl/comctrls.h"
#include "vcl/control_fixture.h"

namespace vt = vcl::testing;

namespace {

// A one-digit day in a month of 31 days: a few steps down run round to the 31st, and no typed day
// needs cutting back.
constexpr TDate kMotherBorn{1980, 8, 7};

class DateTimePickerTest : public ControlTest {
 protected:
  void SetUp() override { UseLocale("ru_RU"); }
  void TearDown() override { QLocale::setDefault(saved_); }

  // The picker takes the locale it is created in.
  void UseLocale(const char* name) { QLocale::setDefault(QLocale(name)); }

  // Pickers in one test add to the same changes_. The handler is set after SetDate, so the
  // starting date is not counted.
  TDateTimePicker* NewPicker(int left = 86, int width = 137) {
    auto* picker = Place<TDateTimePicker>(left, 60, width, 21);
    picker->SetDate(kMotherBorn);
    picker->OnChange = [this, picker](TObject* sender) {
      EXPECT_EQ(sender, picker);
      ++changes_;
    };
    return picker;
  }

  TDateTimePicker* FocusedPicker() {
    TDateTimePicker* picker = NewPicker();
    ShowForm();
    picker->SetFocus();
    vt::ProcessEvents();
    return picker;
  }

  static QDateEdit* Edit(const TDateTimePicker* picker) {
    return static_cast<QDateEdit*>(WidgetOf(*picker));
  }
  static QString Text(const TDateTimePicker* picker) { return Edit(picker)->text(); }
  // The line edit is a child that QDateEdit makes for itself, so it is looked up by type.
  static QLineEdit* Line(const TDateTimePicker* picker) {
    return Edit(picker)->findChild<QLineEdit*>();
  }

  // A point of the form over the character at index `at` of the field's text; past the text's
  // end, a point of the empty part of the field left of the spin buttons.
  QPoint OverCharacter(const TDateTimePicker* picker, int at) {
    QLineEdit* line = Line(picker);
    const int middle = line->height() / 2;
    // cursorPositionAt gives the gap nearest to a point, so the scan ends once x passes the middle
    // of the wanted character, and x - 1 is still over that character. For an index past the end
    // the scan stops near the right edge of the line instead.
    int x = 0;
    while (x < line->width() - 3 && line->cursorPositionAt(QPoint(x, middle)) <= at) ++x;
    return line->mapTo(WidgetOf(Form()), QPoint(x - 1, middle));
  }

  void Click(QPoint at) {
    vt::Press(Form(), at.x(), at.y());
    vt::Release(Form(), at.x(), at.y());
    vt::ProcessEvents();
  }

  // The whole text shows: wherever the cursor stands, the field shows every pixel of the text
  // as a field wide enough for any date does, in either direction of writing.
  bool TextFits(const TDateTimePicker* picker) {
    if (!wide_) wide_ = Place<TDateTimePicker>(0, 0, 1000, 21);
    Edit(wide_)->setLocale(Edit(picker)->locale());
    Edit(wide_)->setDisplayFormat(Edit(picker)->displayFormat());
    Edit(wide_)->setDate(Edit(picker)->date());
    const QImage text = Ink(Line(wide_)->grab().toImage());
    QLineEdit* line = Line(picker);
    for (qsizetype at : {qsizetype{0}, line->text().size()}) {
      line->setCursorPosition(static_cast<int>(at));
      if (!Contains(line->grab().toImage(), text)) return false;
    }
    return true;
  }

  // The part of the picture that differs from its background, the colour of its right end.
  static QImage Ink(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
  }

  static bool Contains(const QImage& image, const QImage& part) {
    for (int y = 0; y + part.height() <= image.height(); ++y)
      for (int x = 0; x + part.width() <= image.width(); ++x)
        if (image.copy(x, y, part.width(), part.height()) == part) return true;
    return false;
  }

  int changes_ = 0;

 private:
  TDateTimePicker* wide_ = nullptr;
  // Default construction copies the default locale of that moment, before SetUp changes it, which
  // is what TearDown puts back.
  QLocale saved_;
};

struct LocaleText {
  const char* locale;
  const char* text;
};

// The long date without its weekday; where the widest date of the year cannot fit in it, the
// short date with the year in four digits.
TEST_F(DateTimePickerTest, ShowsTheLongDateOfTheLocaleWithoutWeekdayOrTheShort) {
  const std::vector<LocaleText> cases = {
      {"ru_RU", "7 августа 1980 г."},  // month in the genitive
      {"en_US", "August 7, 1980"},     {"de_DE", "7. August 1980"},
      {"hu_HU", "1980. augusztus 7."},  // the weekday stands last, after ", "
      {"ja_JP", "1980年8月7日"},        // the weekday stands last, after the day's sign
      {"es_ES", "7/8/1980"},            // "7 de agosto de 1980"
      {"pt_BR", "07/08/1980"},          // "7 de agosto de 1980"
      {"eu_ES", "1980/8/7"},            // "1980(e)ko abuztuakren 7(a)"
      {"sah_RU", "1980/8/7"},           // "1980 сыл Атырдьых ыйын 7 күнэ"
      {"mn_MN", "1980.08.07"},  // "1980 оны наймдугаар сарын 7 гараг"
  };
  ShowForm();
  for (const LocaleText& c : cases) {
    SCOPED_TRACE(c.locale);
    UseLocale(c.locale);
    TDateTimePicker* picker = NewPicker();
    vt::ProcessEvents();
    EXPECT_EQ(Text(picker).toStdString(), c.text);
  }
}

// Day 28 of each month is the widest date of the year; one failure names its locale and the
// dates it cuts.
TEST_F(DateTimePickerTest, EveryMonthFitsTheFieldInEveryLocale) {
  ShowForm();
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    QLocale::setDefault(locale);
    TDateTimePicker* picker = NewPicker();
    vt::ProcessEvents();
    std::string cut;
    for (int month = 1; month <= 12; ++month) {
      picker->SetDate(TDate{1988, month, 28});
      if (!TextFits(picker)) cut += " '" + Text(picker).toStdString() + "'";
    }
    EXPECT_EQ(cut, "") << locale.name().toStdString() << " cuts the dates";
    delete picker;
  }
  // The measure itself: a field too narrow for the text.
  UseLocale("ru_RU");
  EXPECT_FALSE(TextFits(NewPicker(10, 70)));
}

// One row can fire OnChange more than once, so changes is counted apart from the final date.
struct DateChange {
  const char* name;
  std::function<void()> change;
  TDate date;
  int changes;
};

TEST_F(DateTimePickerTest, EveryChangeByTheUserFiresOnChange) {
  auto keys = [](std::vector<vt::Key> keys) {
    // The keys are captured by value, as the returned function runs long after the call that made
    // it.
    return [keys] {
      for (vt::Key key : keys) vt::PressKey(key);
    };
  };
  auto type = [](std::vector<vt::Key> keys, const char* text) {
    return [keys, text] {
      for (vt::Key key : keys) vt::PressKey(key);
      vt::TypeText(text);
    };
  };
  // From the 7th, six steps down reach the 1st and the seventh gives the 31st, still in August. A
  // typed 15 goes to 1 and then 15, and a typed month 12 to January and then December, two changes
  // each. A year counts once, when its fourth digit completes it.
  const std::vector<DateChange> cases = {
      {"Up on the day", keys({vt::kUp}), {1980, 8, 8}, 1},
      {"Down on the day", keys({vt::kDown}), {1980, 8, 6}, 1},
      {"the day runs round in its month",
       keys({vt::kDown, vt::kDown, vt::kDown, vt::kDown, vt::kDown, vt::kDown, vt::kDown}),
       {1980, 8, 31},
       7},
      {"Up on the month", keys({vt::kRight, vt::kUp}), {1980, 9, 7}, 1},
      {"Down on the year", keys({vt::kRight, vt::kRight, vt::kDown}), {1979, 8, 7}, 1},
      {"digits for the day", type({}, "15"), {1980, 8, 15}, 2},
      {"digits for the year", type({vt::kRight, vt::kRight}, "1975"), {1975, 8, 7}, 1},
      {"a digit for a named month", type({vt::kRight}, "3"), {1980, 3, 7}, 1},
      {"two digits for a named month", type({vt::kRight}, "12"), {1980, 12, 7}, 2},
  };
  TDateTimePicker* picker = FocusedPicker();
  for (const DateChange& c : cases) {
    SCOPED_TRACE(c.name);
    picker->SetDate(kMotherBorn);
    picker->SetFocus();
    // Two steps left reach the day from whichever of the three fields the row before ended in.
    vt::PressKey(vt::kLeft);
    vt::PressKey(vt::kLeft);
    changes_ = 0;
    c.change();
    EXPECT_EQ(picker->Date(), c.date);
    EXPECT_EQ(changes_, c.changes);
  }
}

TEST_F(DateTimePickerTest, SpinButtonChangesTheDay) {
  TDateTimePicker* picker = FocusedPicker();
  // The upper spin button, at the right end of the field.
  vt::Press(Form(), picker->Left() + picker->Width() - 6, picker->Top() + 5);
  vt::Release(Form(), picker->Left() + picker->Width() - 6, picker->Top() + 5);
  EXPECT_EQ(picker->Date(), (TDate{1980, 8, 8}));
  EXPECT_EQ(changes_, 1);
}

TEST_F(DateTimePickerTest, NoFreeTextAndNothingFromTheProgram) {
  TDateTimePicker* picker = FocusedPicker();
  picker->SetDate(TDate{1980, 3, 11});
  // Letters, a comma, a space and a backspace are tried in the day, the month and the year in
  // turn.
  for (int field = 0; field < 3; ++field) {
    vt::TypeText("abc, x\b");
    vt::PressKey(vt::kRight);
  }
  EXPECT_EQ(picker->Date(), (TDate{1980, 3, 11}));
  EXPECT_EQ(Text(picker).toStdString(), "11 марта 1980 г.");
  EXPECT_EQ(changes_, 0);
}

TEST_F(DateTimePickerTest, LeftAndRightGoFromFieldToField) {
  TDateTimePicker* picker = FocusedPicker();
  QDateEdit* edit = Edit(picker);
  struct Step {
    vt::Key key;
    QDateTimeEdit::Section field;
    const char* selected;
  };
  const std::vector<Step> steps = {
      {vt::kLeft, QDateTimeEdit::DaySection, "7"},  // stays on the first
      {vt::kRight, QDateTimeEdit::MonthSection, "августа"},
      {vt::kRight, QDateTimeEdit::YearSection, "1980"},
      {vt::kRight, QDateTimeEdit::YearSection, "1980"},  // stays on the last
      {vt::kLeft, QDateTimeEdit::MonthSection, "августа"},
  };
  for (const Step& step : steps) {
    vt::PressKey(step.key);
    EXPECT_EQ(edit->currentSection(), step.field);
    // A field is entered with its whole text selected, so a digit typed next replaces it.
    EXPECT_EQ(edit->findChild<QLineEdit*>()->selectedText().toStdString(), step.selected);
  }
  EXPECT_EQ(picker->Date(), kMotherBorn);
}

struct ClickThenKeys {
  const char* name;
  int at;  // index of a character of "7 августа 1980 г."; past its end: right of the text
  std::function<void()> keys;
  TDate date;
  int changes;
};

TEST_F(DateTimePickerTest, AClickSelectsTheFieldUnderIt) {
  const auto type = [](const char* text) { return [text] { vt::TypeText(text); }; };
  // In "7 августа 1980 г." index 0 is the day, 4 lies in the month at 2 to 8 and 12 in the year at
  // 10 to 13; 40 is past the 17 characters.
  const std::vector<ClickThenKeys> cases = {
      {"the day, then digits", 0, type("15"), {1980, 8, 15}, 2},
      {"the month, then a digit", 4, type("3"), {1980, 3, 7}, 1},
      {"the year, then four digits", 12, type("1975"), {1975, 8, 7}, 1},
      {"right of the text: the year", 40, [] { vt::PressKey(vt::kUp); }, {1981, 8, 7}, 1},
      {"the year, then Home and digits for the day",
       12,
       [] {
         vt::PressKey(vt::kHome);
         vt::TypeText("15");
       },
       {1980, 8, 15},
       2},
  };
  TDateTimePicker* picker = NewPicker(86);
  TDateTimePicker* other = NewPicker(230);
  ShowForm();
  for (const ClickThenKeys& c : cases) {
    SCOPED_TRACE(c.name);
    picker->SetDate(kMotherBorn);
    other->SetFocus();  // the click brings the focus too
    vt::ProcessEvents();
    Click(OverCharacter(picker, c.at));
    changes_ = 0;
    c.keys();
    EXPECT_EQ(picker->Date(), c.date);
    EXPECT_EQ(changes_, c.changes);
    // The spin buttons still work on the field chosen.
    vt::PressKey(vt::kDown);
    // Which field moves depends on the row, so any other date will do.
    EXPECT_NE(picker->Date(), c.date);
  }
}

struct TypedDay {
  const char* name;
  TDate from;
  const char* typed;
  TDate date;
  const char* text;
};

// Typing a day never changes the month or the year.
TEST_F(DateTimePickerTest, ATypedDayStaysInItsMonth) {
  // A number past the end of the month is cut to its last day: 31 becomes 29 in February 1980 and
  // 30 in April, and 29 becomes 28 in February 1981. In 45 the 4 cannot begin a two-digit day, so
  // the 5 starts the day afresh.
  const std::vector<TypedDay> cases = {
      {"31 in February of a leap year", {1980, 2, 7}, "31", {1980, 2, 29}, "29 февраля 1980 г."},
      {"30 in February", {1980, 2, 7}, "30", {1980, 2, 29}, "29 февраля 1980 г."},
      {"29 in February of another year", {1981, 2, 7}, "29", {1981, 2, 28}, "28 февраля 1981 г."},
      {"31 in April", {1980, 4, 7}, "31", {1980, 4, 30}, "30 апреля 1980 г."},
      {"a leading zero", {1980, 8, 7}, "05", {1980, 8, 5}, "5 августа 1980 г."},
      {"a digit that can start no day", {1980, 8, 7}, "45", {1980, 8, 5}, "5 августа 1980 г."},
  };
  TDateTimePicker* picker = FocusedPicker();
  for (const TypedDay& c : cases) {
    SCOPED_TRACE(c.name);
    picker->SetDate(c.from);
    vt::PressKey(vt::kHome);
    vt::TypeText(c.typed);
    EXPECT_EQ(picker->Date(), c.date);
    EXPECT_EQ(Text(picker).toStdString(), c.text);
  }
}

struct TypedYear {
  const char* name;
  const char* typed;
  std::function<void()> leave;
  TDate date;
  const char* text;
};

// What the field shows is the date it holds, also after a year typed in part.
TEST_F(DateTimePickerTest, AYearTypedInPartIsCompleted) {
  TDateTimePicker* other = NewPicker(86);
  TDateTimePicker* picker = NewPicker(262);
  ShowForm();
  const auto key = [](vt::Key key) { return [key] { vt::PressKey(key); }; };
  // Two digits are completed to a year of the same century, 85 to 1985, by whatever ends the
  // typing. Up first completes the year and then adds one, giving 1986. Four digits are complete
  // by themselves, so the last row has nothing to do on leaving.
  const std::vector<TypedYear> cases = {
      {"two digits, then Left", "85", key(vt::kLeft), {1985, 3, 31}, "31 марта 1985 г."},
      {"two digits, then the next control",
       "85",
       [other] { other->SetFocus(); },
       {1985, 3, 31},
       "31 марта 1985 г."},
      {"two digits, then Up", "85", key(vt::kUp), {1986, 3, 31}, "31 марта 1986 г."},
      {"four digits of an early year", "1752", [] {}, {1752, 3, 31}, "31 марта 1752 г."},
  };
  for (const TypedYear& c : cases) {
    SCOPED_TRACE(c.name);
    picker->SetDate(TDate{1980, 3, 31});
    picker->SetFocus();
    vt::ProcessEvents();
    // End goes to the year; typed in the day field, the digits would change the day instead.
    vt::PressKey(vt::kEnd);
    vt::TypeText(c.typed);
    c.leave();
    vt::ProcessEvents();
    EXPECT_EQ(picker->Date(), c.date);
    EXPECT_EQ(Text(picker).toStdString(), c.text);
  }
}

struct LocaleDigits {
  const char* locale;
  const char* typed;  // into the year
  const char* whileTyping;
  const char* afterTab;
  int year;
};

// A locale with digits of its own shows them throughout, also while a year is typed in Latin
// digits.
TEST_F(DateTimePickerTest, TypedDigitsShowAsTheLocaleWritesThem) {
  const std::vector<LocaleDigits> cases = {
      {"ar_EG", "1975", "٧ أغسطس ١٩٧٥", "٧ أغسطس ١٩٧٥", 1975},
      {"ar_EG", "85", "٧ أغسطس ٨٥", "٧ أغسطس ١٩٨٥", 1985},
      {"fa_IR", "1975", "۷ اوت ۱۹۷۵", "۷ اوت ۱۹۷۵", 1975},
      {"fa_IR", "85", "۷ اوت ۸۵", "۷ اوت ۱۹۸۵", 1985},
  };
  for (const LocaleDigits& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
    UseLocale(c.locale);
    TDateTimePicker* picker = NewPicker(86);
    TDateTimePicker* next = NewPicker(230);
    ShowForm();
    picker->SetFocus();
    vt::ProcessEvents();
    vt::PressKey(vt::kEnd);
    vt::TypeText(c.typed);
    EXPECT_EQ(Text(picker).toStdString(), c.whileTyping);
    vt::PressKey(vt::kTab);
    EXPECT_TRUE(vt::HasFocus(*next));
    EXPECT_EQ(Text(picker).toStdString(), c.afterTab);
    EXPECT_EQ(picker->Date(), (TDate{c.year, 8, 7}));
    delete picker;
    delete next;
  }
}

TEST_F(DateTimePickerTest, TheWheelTakesTheFocusToTheFieldItTurns) {
  TDateTimePicker* focused = NewPicker(86);
  TDateTimePicker* turned = NewPicker(262);
  ShowForm();
  focused->SetFocus();
  vt::ProcessEvents();
  // One notch up over the picker without the focus: it must take the focus and turn its day from 7
  // to 8.
  vt::Wheel(Form(), turned->Left() + 20, turned->Top() + 10, 1);
  vt::ProcessEvents();
  EXPECT_TRUE(vt::HasFocus(*turned));
  EXPECT_FALSE(vt::HasFocus(*focused));
  EXPECT_EQ(turned->Date(), (TDate{1980, 8, 8}));
}

TEST_F(DateTimePickerTest, TabLeavesForTheNextControl) {
  TDateTimePicker* mother = NewPicker(262);
  TDateTimePicker* father = NewPicker(86);
  // The tab order runs against the positions: mother stands on the right but comes first.
  mother->SetTabOrder(0);
  father->SetTabOrder(1);
  ShowForm();
  mother->SetFocus();
  vt::ProcessEvents();
  // Tab goes on to the next control at once, without stepping through the month and the year.
  vt::PressKey(vt::kTab);
  EXPECT_TRUE(vt::HasFocus(*father));
  vt::PressKey(vt::kBacktab);
  EXPECT_TRUE(vt::HasFocus(*mother));
  EXPECT_EQ(Edit(mother)->currentSection(), QDateTimeEdit::YearSection);  // entered from behind
  EXPECT_EQ(changes_, 0);
}

TEST_F(DateTimePickerTest, FieldShowsTheControlsColour) {
  TDateTimePicker* picker = NewPicker();
  picker->SetColor(clTeal);
  ShowForm();
  QLineEdit* line = Edit(picker)->findChild<QLineEdit*>();
  const QImage image = line->grab().toImage();
  // A point at the right end of the line, beyond the text, where the background shows.
  EXPECT_EQ(image.pixelColor(line->width() - 2, line->height() / 2), ToQColor(clTeal));
}

TEST_F(DateTimePickerTest, ReadsItsDescription) {
  CountingForm& form = Form();
  form.Read(R"(object f: TForm
  object dtp: TDateTimePicker
    Left = 86
    Top = 60
    Width = 137
    Height = 21
    Date = '1980-03-11'
    Kind = dtkDate
    DateMode = dmUpDown
    DateFormat = dfLong
    ParseInput = False
    OnChange = Changed
  end
end
)");
  auto* read = dynamic_cast<TDateTimePicker*>(form.FindComponent("dtp"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Date(), (TDate{1980, 3, 11}));
  // Setting the date from the description is not a change by the user.
  EXPECT_EQ(form.changes, 0);
  ShowForm();
  read->SetFocus();
  vt::PressKey(vt::kUp);
  EXPECT_EQ(form.changes, 1);
}

// The field's years are those of four digits; its first and last days are read as written.
TEST_F(DateTimePickerTest, ReadsTheFirstAndLastDayOfTheField) {
  for (const auto& [text, date] :
       {std::pair{"1000-01-01", TDate{1000, 1, 1}}, std::pair{"9999-12-31", TDate{9999, 12, 31}}}) {
    SCOPED_TRACE(text);
    // A new form for each row, so that FindComponent cannot find the picker of the row before.
    CountingForm form;
    form.Read(std::string("object f: TForm\n  object dtp: TDateTimePicker\n    Date = '") + text +
              "'\n  end\nend\n");
    EXPECT_EQ(dynamic_cast<TDateTimePicker*>(form.FindComponent("dtp"))->Date(), date);
  }
}

}  // namespace
