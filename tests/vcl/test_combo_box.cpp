/*
 * Drives a drop-down list through its field, its open popup, the keyboard and the wheel, and
 * checks the chosen entry, the number of OnChange calls and the painted pixels. The fixture fills
 * the list with the twelve months, shows it and gives it the focus; its helpers act as the user or
 * measure the picture. Selection by the user must report a change, selection by the program must
 * not. The picture tests grab the widget and compare images, count text pixels or work out a
 * contrast.
 */
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/control_widget.h"
#include "graphics/qt_graphics.h"
#include "vcl/control_fixture.h"
#include "vcl/stdctrls.h"

namespace vt = vcl::testing;

namespace {

// Tests rely on the positions: "м" begins entries 2 and 4, "и" 5 and 6, "о" only 9, and no month
// begins with "щ". Twelve entries are also more than the eight that the list shows at first.
const std::vector<std::string> kMonths = {"Январь",   "Февраль", "Март",   "Апрель",
                                          "Май",      "Июнь",    "Июль",   "Август",
                                          "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

class ComboBoxTest : public ControlTest {
 protected:
  // The handler counts into changes_, which the tests reset after preparing a selection.
  void SetUp() override {
    combo_ = Place<TComboBox>(177, 110, 145, 21);
    combo_->SetItems(kMonths);
    combo_->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, combo_);
      ++changes_;
    };
    ShowForm();
    combo_->SetFocus();
    vt::ProcessEvents();
  }

  QComboBox* List() const { return static_cast<QComboBox*>(WidgetOf(*combo_)); }

  // Opens the list as the user does, with a click on the field.
  void Open() {
    // 40 pixels right and 10 down from the field's corner, inside its 145 by 21 pixels.
    vt::Press(Form(), 177 + 40, 110 + 10);
    vt::Release(Form(), 177 + 40, 110 + 10);
    vt::ProcessEvents();
    // A failed ASSERT leaves only this helper; callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_TRUE(List()->view()->isVisible());
  }

  // The popup is a window of its own, so the events go straight to its viewport and not through
  // the form. The entry must be scrolled into view, as its place is taken from visualRect().
  void ClickEntry(int row) {
    QWidget* viewport = List()->view()->viewport();
    const QPoint at = List()->view()->visualRect(List()->model()->index(row, 0)).center();
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The button is named as the cause but no longer as held, as Qt reports a release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    for (QMouseEvent* event : {&move, &press, &release}) QApplication::sendEvent(viewport, event);
    vt::ProcessEvents();
  }

  // A letter key as a Russian keyboard gives it; the testing API types ASCII only.
  void TypeLetter(char16_t letter) {
    // The key code is that of the capital, the text the letter as typed: "м" is sent with the code
    // of "М".
    const QString text(QChar{letter});
    QKeyEvent press(QEvent::KeyPress, QChar(letter).toUpper().unicode(), Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, QChar(letter).toUpper().unicode(), Qt::NoModifier, text);
    QApplication::sendEvent(List(), &press);
    QApplication::sendEvent(List(), &release);
  }

  // The entries of the open list that show in full.
  int VisibleEntries() const {
    const QAbstractItemView* view = List()->view();
    int visible = 0;
    for (int row = 0; row < List()->count(); ++row) {
      const QRect entry = view->visualRect(List()->model()->index(row, 0));
      // An entry cut by the viewport's edge does not count, only one that lies wholly inside.
      if (!entry.isEmpty() && view->viewport()->rect().contains(entry)) ++visible;
    }
    return visible;
  }

  // Where the field shows its entry, left of the arrow and inside the frame.
  static QRect Field(QComboBox* list) {
    // The style decides where the text goes, so it is asked for the rectangle rather than given
    // fixed offsets.
    QStyleOptionComboBox option;
    option.initFrom(list);
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                         list);
  }

  // The field's pixels that differ from its background: the text shown in it.
  int TextPixels() const {
    // Counts pixels that are not exactly the control's colour, so smoothed edges of letters count
    // too, and a blank field gives 0.
    const QRect field = Field(List());
    const QImage image = List()->grab().toImage();
    const QColor background = ToQColor(combo_->Color());
    int text = 0;
    for (int y = field.top(); y <= field.bottom(); ++y)
      for (int x = field.left(); x <= field.right(); ++x)
        if (image.pixelColor(x, y) != background) ++text;
    return text;
  }

  TComboBox* combo_ = nullptr;
  int changes_ = 0;
};

// One act of the user, with the entry chosen before and after it; -1 is none.
struct UserChange {
  const char* name;
  int from;
  std::function<void()> change;
  int to;
};

TEST_F(ComboBoxTest, EveryChangeByTheUserFiresOnChangeOnce) {
  // The letter "м" from entry 0 goes to 2, the first month that begins with it. Choosing the shown
  // entry again leaves 3 but still fires, and in the open list Down and Return together make a
  // single change.
  const std::vector<UserChange> cases = {
      {"Down on a blank field picks the first", -1, [] { vt::PressKey(vt::kDown); }, 0},
      {"Down", 3, [] { vt::PressKey(vt::kDown); }, 4},
      {"Up", 3, [] { vt::PressKey(vt::kUp); }, 2},
      {"first letter", 0, [this] { TypeLetter(u'м'); }, 2},
      {"wheel towards the user", 3, [this] { vt::Wheel(Form(), 177 + 40, 110 + 10, -1); }, 4},
      {"click in the open list", 3,
       [this] {
         ASSERT_NO_FATAL_FAILURE(Open());
         ClickEntry(6);
       },
       6},
      {"the shown entry again", 3,
       [this] {
         ASSERT_NO_FATAL_FAILURE(Open());
         ClickEntry(3);
       },
       3},
      {"keys in the open list", 3,
       [this] {
         ASSERT_NO_FATAL_FAILURE(Open());
         vt::PressKey(vt::kDown);
         vt::PressKey(vt::kReturn);
       },
       4},
  };
  // A list that does not open ends its row, not the rows after it.
  const auto check = [this](const UserChange& c) {
    combo_->SetItemIndex(c.from);
    // Reset after the selection, so that only the user's act is counted.
    changes_ = 0;
    ASSERT_NO_FATAL_FAILURE(c.change());
    vt::ProcessEvents();
    EXPECT_EQ(combo_->ItemIndex(), c.to);
    EXPECT_EQ(changes_, 1);
    // The list must be closed again, also because the next row starts from a closed one.
    EXPECT_FALSE(List()->view()->isVisible());
  };
  for (const UserChange& c : cases) {
    SCOPED_TRACE(c.name);
    check(c);
  }
}

// A run of letters and the outcome. The changes can be fewer than the letters, since a letter that
// keeps the entry reports nothing.
struct Letters {
  const char* name;
  int from;
  std::u16string letters;  // typed quickly, one after the other
  int to;
  int changes;
};

TEST_F(ComboBoxTest, LettersFindEntries) {
  // "мм" from none goes to 2, then 4: two changes. "июл" goes to 5 with "и", stays there with "ию"
  // and moves to 6 with "июл": again two. The second "о" finds no other entry, so 9 stays and only
  // the first counts.
  const std::vector<Letters> cases = {
      {"the same first letter again goes on to the next entry", -1, u"мм", 4, 2},
      {"and from the last one round to the first", 4, u"м", 2, 1},
      {"other letters typed quickly search for the beginning", -1, u"июл", 6, 2},
      {"a letter of one entry only keeps it", -1, u"оо", 9, 1},
      {"a beginning that no entry has changes nothing", 0, u"щ", 0, 0},
  };
  for (const Letters& c : cases) {
    SCOPED_TRACE(c.name);
    combo_->SetItemIndex(c.from);
    changes_ = 0;
    for (char16_t letter : c.letters) TypeLetter(letter);
    vt::ProcessEvents();
    EXPECT_EQ(combo_->ItemIndex(), c.to);
    EXPECT_EQ(changes_, c.changes);
    // Letters typed within this interval form one search; waiting longer, with 50 ms to spare,
    // keeps a row's letters out of the next.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);  // the next row starts anew
  }
}

// The focus shows as soon as the field has it, also when the program gave it, and leaves with it.
TEST_F(ComboBoxTest, TheFieldShowsTheFocusWhenItHasIt) {
  auto* other = Place<TComboBox>(10, 10, 100, 21);
  vt::ProcessEvents();
  // The picture with the focus given by the program, which the later ones are held against.
  const QImage focused = List()->grab().toImage();
  other->SetFocus();
  vt::ProcessEvents();
  EXPECT_NE(List()->grab().toImage(), focused);
  combo_->SetFocus();
  vt::ProcessEvents();
  EXPECT_EQ(List()->grab().toImage(), focused);
  // The measure itself: a focus frame drawn only after Tab would leave these alike.
  vt::PressKey(vt::kTab);
  vt::PressKey(vt::kBacktab);
  EXPECT_EQ(List()->grab().toImage(), focused);
}

TEST_F(ComboBoxTest, ProgramSelectionIsQuietAndNoneLeavesTheFieldBlank) {
  combo_->SetColor(clInfoBk);
  combo_->SetItemIndex(4);
  vt::ProcessEvents();
  EXPECT_EQ(combo_->ItemIndex(), 4);
  // Entry 4 must leave a visible text, which gives the zero below its meaning: the same measure
  // does see letters.
  EXPECT_GT(TextPixels(), 20);

  combo_->SetItemIndex(-1);
  vt::ProcessEvents();
  EXPECT_EQ(combo_->ItemIndex(), -1);
  EXPECT_EQ(TextPixels(), 0);
  EXPECT_EQ(changes_, 0);
}

TEST_F(ComboBoxTest, FieldAndListShowTheControlsColour) {
  combo_->SetColor(clInfoBk);
  vt::ProcessEvents();
  // clInfoBk stands for the desktop's tooltip colour, so the expected value comes from the palette
  // and not from a constant.
  const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
  EXPECT_EQ(List()->grab().toImage().pixelColor(8, 10), tooltip);
  ASSERT_NO_FATAL_FAILURE(Open());
  QWidget* viewport = List()->view()->viewport();
  // Three pixels in from the lower right corner of the open list.
  const QPoint lastEntry(viewport->width() - 3, viewport->height() - 3);
  EXPECT_EQ(viewport->grab().toImage().pixelColor(lastEntry), tooltip);
}

// WCAG's contrast ratio of two colours, from their relative luminance.
double Contrast(QColor a, QColor b) {
  // Each channel is made linear before it is weighted. White has the luminance 1 and black 0,
  // which gives 1.05 / 0.05 = 21, the highest ratio; equal colours give 1. The lighter one goes on
  // top, so the order of the arguments does not matter.
  const auto luminance = [](QColor c) {
    const auto channel = [](int value) {
      const double v = value / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double first = luminance(a);
  const double second = luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The painted text against its background: the commonest colour of the area, and the colour in
// it that stands out from that the most.
double TextContrast(const QImage& image, const QRect& area) {
  // The area must lie in the image and hold at least one pixel, or there is no commonest colour to
  // take.
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  const QRgb background =
      std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
  // 1 is the ratio of a colour with itself, so an area of one colour, with no text in it, gives 1.
  double contrast = 1;
  for (const auto& [color, count] : counts)
    contrast = std::max(contrast, Contrast(QColor(color), QColor(background)));
  return contrast;
}

// The chosen month stays readable in the tooltip colour under every style the toolkit ships and
// the platform's own, with the focus and without; and the field shows which it is.
TEST_F(ComboBoxTest, TheChosenEntryKeepsItsContrastUnderEveryStyle) {
  const QString platformStyle = QApplication::style()->name();
  for (const QString& style :
       {platformStyle, QStringLiteral("fusion"), QStringLiteral("windows")}) {
    // Applies to the whole application, so the platform's style is set again at the end; setStyle
    // takes over the object made here.
    QApplication::setStyle(QStyleFactory::create(style));
    // A fresh control for each style, 30 pixels below the fixture's, which serves as the other
    // place for the focus.
    auto* months = Place<TComboBox>(177, 140, 145, 21);
    months->SetColor(clInfoBk);
    months->SetItems(kMonths);
    months->SetItemIndex(8);  // "Сентябрь", the widest
    vt::ProcessEvents();
    auto* list = static_cast<QComboBox*>(WidgetOf(*months));
    std::vector<QImage> shown;
    // The order fixes the pictures: shown[0] has the focus on months, shown[1] has it on combo_.
    for (TComboBox* focused : {months, combo_}) {
      SCOPED_TRACE(style.toStdString() + (focused == months ? ", focused" : ", not focused"));
      focused->SetFocus();
      vt::ProcessEvents();
      shown.push_back(list->grab().toImage());
      // Clear of a focus frame drawn inside the field.
      EXPECT_GE(TextContrast(shown.back(), Field(list).adjusted(3, 3, -3, -3)), 4.5);
    }
    EXPECT_NE(shown[0], shown[1]) << style.toStdString() << ": the focus does not show";
    // Gone before the next style puts another control in the same place.
    delete months;
  }
  QApplication::setStyle(QStyleFactory::create(platformStyle));
}

TEST_F(ComboBoxTest, OpenListShowsDropDownCountEntries) {
  EXPECT_EQ(combo_->DropDownCount(), 8);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(VisibleEntries(), 8);
  // Closed first, because Open() clicks the field and expects the list to be shown after that
  // click.
  List()->hidePopup();
  combo_->SetDropDownCount(5);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(VisibleEntries(), 5);
  List()->hidePopup();
}

TEST_F(ComboBoxTest, ReadsItsDescription) {
  CountingForm& form = Form();
  form.Read(R"(object f: TForm
  object cb: TComboBox
    Style = csDropDownList
    DropDownCount = 6
    ItemIndex = 2
    OnChange = Changed
    Items.Strings = (
      'a'
      'b'
      'c'
      'd')
  end
end
)");
  auto* read = dynamic_cast<TComboBox*>(form.FindComponent("cb"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Items(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // The description gives ItemIndex before the items; the index must still hold once they are
  // read.
  EXPECT_EQ(read->ItemIndex(), 2);
  EXPECT_EQ(read->DropDownCount(), 6);
  read->SetFocus();
  vt::ProcessEvents();
  vt::PressKey(vt::kDown);
  EXPECT_EQ(read->ItemIndex(), 3);
  // One change, from the key that moves 2 to 3: reading the index from the description has not
  // fired OnChange.
  EXPECT_EQ(form.changes, 1);
}

}  // namespace
