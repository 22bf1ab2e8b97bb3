/*
 * Drives the main window with simulated mouse and keyboard input and checks what it then shows and
 * which outside services it called. The base fixture replaces the shell, the message box and
 * minimising with recorders, so an action leaves an entry in links_ or messages_ or a count in
 * minimized_ that a test can read. Input is sent through the vt calls, and ProcessEvents lets its
 * effects settle before they are checked. The derived fixtures repeat one check over surface
 * points, date fields, or keys pressed in each of three controls. The recorders start empty for
 * each test, so expected counts run from zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/window_test.h"
#include "vcl/jpeg.h"

namespace vt = vcl::testing;

namespace {

// A fresh application and main window for each test, with the services replaced.
class MainWindowTest : public WindowTest {
 protected:
  // The recorders are in place before the application starts, so nothing the window does reaches
  // the real services. The message recorder looks frmMain up when it is called, which is why it
  // can be installed before the form exists. It also notes where the manual button's panel stands
  // at that moment, so a test can tell whether the button had risen before its action ran.
  void SetUp() override {
    WindowTest::SetUp();
    vt::SetShell([this](const std::string&, const std::string& file) { links_.push_back(file); });
    vt::SetMessageBox([this](const std::string&, const std::string& text) {
      messages_.push_back(text);
      panelAtMessage_ = {frmMain->pnlManual->Left(), frmMain->pnlManual->Top()};
    });
    vt::SetMinimize([this] { ++minimized_; });
    StartApplication();
    Application->CreateForm(frmMain);
    form_ = frmMain;
    form_->Show();
    vt::ProcessEvents();
  }

  // The events are run before returning, so a caller can check the result at once. When the click
  // opens a real modal box, the call comes back only after the box has closed; the step that
  // closes it must be queued beforehand.
  void Click(int x, int y, TMouseButton button = mbLeft) {
    vt::Press(*form_, x, y, button);
    vt::Release(*form_, x, y, button);
    vt::ProcessEvents();
  }

  // Holds the left button at a point and moves the mouse by (dx, dy); true if the window moved.
  bool Drags(int x, int y) {
    // The starting place serves twice: the distance moved is measured from it, and the window is
    // put back there afterwards. Both directions must fit, so from left 100 and top 100 a drag
    // counts only if the window ends at 128 to 132 across and 118 to 122 down.
    const int left = form_->Left(), top = form_->Top();
    vt::Press(*form_, x, y);
    vt::MoveTo(*form_, x + 30, y + 20);
    vt::Release(*form_, x + 30, y + 20);
    vt::ProcessEvents();
    // The offscreen platform places a moved window within a frame margin of 2 pixels.
    const bool moved =
        std::abs(form_->Left() - left - 30) <= 2 && std::abs(form_->Top() - top - 20) <= 2;
    form_->SetBounds(left, top, form_->Width(), form_->Height());
    return moved;
  }

  // Lands on the given index only when the list starts blank: index 3 takes four Downs, from -1 to
  // 3. With an entry already selected, the same presses go on from there.
  void PickMonth(int index) {
    form_->cbSex->SetFocus();
    vt::ProcessEvents();
    // Down from no selection picks the first entry; each further Down the next one.
    for (int i = 0; i <= index; ++i) vt::PressKey(vt::kDown);
    vt::ProcessEvents();
  }

  // Null both when the image is empty and when it holds some other kind of graphic, so callers
  // check it before reading pixels.
  const TBitmap* Chart() const {
    return dynamic_cast<const TBitmap*>(form_->imgCurve->Picture()->Graphic());
  }

  // True only if the chart, the selection and both verdict words are all gone. Its negation is
  // weaker: one of the four still present is enough to make it false.
  bool ShowsNoResult() const {
    return !form_->imgCurve->Picture()->Graphic() && form_->cbSex->ItemIndex() == -1 &&
           form_->lblBoy->Caption().empty() && form_->lblGirl->Caption().empty();
  }

  TfrmMain* form_ = nullptr;
  std::vector<std::string> links_;
  std::vector<std::string> messages_;
  // Left and top of the manual button's panel at the latest message, for comparison with its
  // resting place (8, 233).
  std::pair<int, int> panelAtMessage_{};
  int minimized_ = 0;
};

// These dates are the baseline for the other tests: the mother's month is August and the father's
// March, and the verdict expected for January depends on them.
TEST_F(MainWindowTest, StartsWithNoResultAndTheFocusInTheList) {
  EXPECT_TRUE(ShowsNoResult());
  EXPECT_TRUE(vt::HasFocus(*form_->cbSex));
  EXPECT_EQ(form_->Width(), 492);
  EXPECT_EQ(form_->Height(), 301);
  EXPECT_EQ(form_->dtpMother->Date(), (TDate{1980, 8, 7}));
  EXPECT_EQ(form_->dtpFather->Date(), (TDate{1980, 3, 11}));
}

// What the window says, as the user reads or hears it: the months of the list and what the
// picture buttons are called and which key each has.
TEST_F(MainWindowTest, TheListAndThePictureButtonsSayTheirWords) {
  const std::vector<std::string> months = {"Январь",   "Февраль", "Март",   "Апрель",
                                           "Май",      "Июнь",    "Июль",   "Август",
                                           "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  EXPECT_EQ(form_->cbSex->Items(), months);
  const std::pair<TImage*, std::pair<std::string, std::string>> buttons[] = {
      {form_->imgManual, {"Описание программы", "Клавиша F1"}},
      {form_->imgExit, {"Выход", "Клавиша Ctrl+Q"}},
      {form_->imgMinimize, {"Свернуть", "Клавиша Ctrl+M"}},
      {form_->imgAbout, {"О программе", "Клавиша Shift+F1"}}};
  for (const auto& [button, words] : buttons) {
    EXPECT_EQ(button->AccessibleName(), words.first);
    EXPECT_EQ(button->AccessibleDescription(), words.second);
  }
}

struct SurfacePoint {
  const char* what;
  int x, y;
  bool drags;
};

// Makes a failing case print its name; without it the test library would fall back to dumping the
// struct's bytes.
void PrintTo(const SurfacePoint& point, std::ostream* out) {
  *out << point.what;
}

class MainWindowSurfaceTest : public MainWindowTest,
                              public ::testing::WithParamInterface<SurfacePoint> {};

// Each point gets its own window, so a drag at one point cannot disturb the next. Pictures,
// captions and verdict words have to pass the drag on to the window, while controls with a use of
// their own must keep it.
TEST_P(MainWindowSurfaceTest, OnlyTheSurfaceDragsTheWindow) {
  const SurfacePoint& point = GetParam();
  EXPECT_EQ(Drags(point.x, point.y), point.drags) << point.what;
}

// The names become part of the test names, which is why they are single words joined by
// underscores and differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Points, MainWindowSurfaceTest,
    ::testing::Values(
        SurfacePoint{"background", 140, 20, true}, SurfacePoint{"pictogram", 50, 80, true},
        SurfacePoint{"caption", 90, 48, true}, SurfacePoint{"chart_area", 200, 200, true},
        SurfacePoint{"verdict_word", 230, 155, true}, SurfacePoint{"date_picker", 300, 70, false},
        SurfacePoint{"month_list", 200, 120, false}, SurfacePoint{"manual_button", 30, 260, false},
        SurfacePoint{"exit_button", 468, 22, false}, SurfacePoint{"notice_strip", 200, 282, false},
        SurfacePoint{"notice_strip_bottom_rows", 200, 291, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The picture reports its full height of 370 rows, but the decoded bitmap must stop at 301, the
// height of the window. The window is grabbed first so that it has been painted when the decoded
// bitmap is looked at.
TEST_F(MainWindowTest, TheBackgroundIsDecodedOnlyAsFarDownAsTheWindowShowsIt) {
  const std::unique_ptr<TBitmap> shown = vt::Grab(*form_);
  auto* background = dynamic_cast<TJPEGImage*>(form_->Image3->Picture()->Graphic());
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->Height(), 370);
  ASSERT_NE(background->Decoded(1), nullptr);
  EXPECT_EQ(background->Decoded(1)->Height(), 301);
}

// The window covers 0 to 491 across and 0 to 300 down. The points pin the curve from both sides:
// (2, 2) must be cut away while (12, 12) and (25, 1) remain, and the middle of each edge is kept
// to within a pixel of the border.
TEST_F(MainWindowTest, CornersAreCutOff) {
  for (auto [x, y] : {std::pair{2, 2}, {489, 2}, {2, 298}, {489, 298}, {0, 0}, {491, 300}})
    EXPECT_FALSE(vt::ShapeContains(*form_, x, y)) << x << "," << y;
  for (auto [x, y] : {std::pair{246, 150}, {25, 1}, {1, 150}, {490, 150}, {246, 299}, {12, 12}})
    EXPECT_TRUE(vt::ShapeContains(*form_, x, y)) << x << "," << y;
}

// While held, the panel sits 2 pixels right and down, at (10, 235) instead of (8, 233), and no
// message has come yet. The position recorded with the message must be the resting one, which
// proves the order: rise first, then act. Either mouse button works, and the messages are cleared
// between the two so that each pass expects exactly one.
TEST_F(MainWindowTest, ButtonSinksWhileHeldAndRisesBeforeItsAction) {
  for (TMouseButton button : {mbLeft, mbRight}) {
    messages_.clear();
    vt::Press(*form_, 30, 260, button);
    EXPECT_EQ(form_->pnlManual->Left(), 10);
    EXPECT_EQ(form_->pnlManual->Top(), 235);
    EXPECT_TRUE(messages_.empty());
    vt::Release(*form_, 30, 260, button);
    ASSERT_EQ(messages_.size(), 1u) << button;
    EXPECT_EQ(messages_[0], "Смотрите описание программы в файле readme.txt");
    EXPECT_EQ(panelAtMessage_, (std::pair{8, 233}));
    EXPECT_EQ(form_->pnlManual->Left(), 8);
  }
}

// The press alone decides which button acts: letting go at (300, 200), far from it, still runs the
// action and raises the panel.
TEST_F(MainWindowTest, ReleaseAwayFromTheButtonStillActs) {
  vt::Press(*form_, 30, 260);
  vt::MoveTo(*form_, 300, 200);
  vt::Release(*form_, 300, 200);
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(form_->pnlManual->Left(), 8);
}

// The scan leaves out the frame and looks only at the two bar colours, so the middle line and the
// markers are passed over. Each bar pixel must be purple and below the middle row, 56. Requiring
// more than 62 of them, two for each of January's 31 days, keeps an empty chart from passing.
TEST_F(MainWindowTest, StartDatesWithJanuaryGiveAGirlAndBarsBelowTheLine) {
  PickMonth(0);
  ASSERT_EQ(form_->cbSex->ItemIndex(), 0);
  EXPECT_EQ(form_->lblGirl->Caption(), "девочка");
  EXPECT_EQ(form_->lblBoy->Caption(), "");
  const TBitmap* chart = Chart();
  ASSERT_NE(chart, nullptr);
  int below = 0;
  for (int x = 1; x < 154; ++x) {
    for (int y = 1; y < 112; ++y) {
      const TColor pixel = chart->Pixel(x, y);
      if (pixel != clNavy && pixel != clPurple) continue;
      EXPECT_EQ(pixel, clPurple) << x << "," << y;
      EXPECT_GT(y, 56) << x << "," << y;
      ++below;
    }
  }
  EXPECT_GT(below, 31 * 2);
}

// The label is blanked by hand because a second evaluation of the same month gives the same word;
// only its return shows that the evaluation ran again.
TEST_F(MainWindowTest, PickingTheSameMonthAgainEvaluatesAgain) {
  PickMonth(0);
  form_->lblGirl->SetCaption("");
  vt::Press(*form_, 200, 120);  // opens the list
  vt::Release(*form_, 200, 120);
  vt::ProcessEvents();
  vt::PressKey(vt::kReturn);  // picks the entry shown
  vt::ProcessEvents();
  EXPECT_EQ(form_->lblGirl->Caption(), "девочка");
}

struct DateChange {
  const char* what;
  int fieldsRight;  // the day field is first in Russian: 0 day, 1 month, 2 year
};

void PrintTo(const DateChange& change, std::ostream* out) {
  *out << change.what;
}

class MainWindowResetTest : public MainWindowTest,
                            public ::testing::WithParamInterface<DateChange> {};

// In the first pass PickMonth goes on from April, four more Downs to index 7; in the second the
// date change has blanked the list and it lands on index 3. Either way there is a result to clear.
TEST_P(MainWindowResetTest, ADateChangeClearsTheResult) {
  PickMonth(3);
  ASSERT_FALSE(ShowsNoResult());
  for (TDateTimePicker* picker : {form_->dtpMother, form_->dtpFather}) {
    PickMonth(3);
    const TDate before = picker->Date();
    picker->SetFocus();
    vt::ProcessEvents();
    for (int i = 0; i < GetParam().fieldsRight; ++i) vt::PressKey(vt::kRight);
    vt::PressKey(vt::kUp);
    vt::ProcessEvents();
    EXPECT_NE(picker->Date(), before);
    // Confirms that the intended field was stepped: Up on the day or the year leaves the month
    // alone (7 August becomes 8 August), and only the case one field to the right may change it.
    EXPECT_EQ(picker->Date().Month == before.Month, GetParam().fieldsRight != 1);
    EXPECT_TRUE(ShowsNoResult()) << picker->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, MainWindowResetTest,
                         ::testing::Values(DateChange{"day", 0}, DateChange{"month", 1},
                                           DateChange{"year", 2}),
                         [](const auto& info) { return std::string(info.param.what); });

// Changing the date sets the list back to -1, which is itself a change of selection. The window
// must not take it for a pick, or a result would reappear straight after being cleared.
TEST_F(MainWindowTest, BlankingTheListStartsNoEvaluation) {
  PickMonth(0);
  form_->dtpMother->SetFocus();
  vt::PressKey(vt::kUp);
  vt::ProcessEvents();
  EXPECT_TRUE(ShowsNoResult());
  // A new pick evaluates the new dates: the mother now born in September.
  PickMonth(0);
  EXPECT_FALSE(ShowsNoResult());
}

// Needs a real modal box, so the recorders are dropped and a clock that gains a second per reading
// is installed. The Return that closes the box is queued before the click, because the click does
// not come back while the box is open.
TEST_F(MainWindowTest, FocusReturnsToTheListAfterTheMessageBox) {
  vt::RestoreServices();
  vt::SetTickCount([this] { return ticks_ += 1000; });
  bool boxShown = false;
  vt::WhenIdle([&] {
    boxShown = vt::ModalBoxOpen();
    vt::PressKey(vt::kReturn);
  });
  Click(30, 260);
  vt::ProcessEvents();
  EXPECT_TRUE(boxShown);
  EXPECT_TRUE(vt::HasFocus(*form_->cbSex));
}

TEST_F(MainWindowTest, ExitEndsTheProgram) {
  Click(468, 22);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(form_->Visible());
}

TEST_F(MainWindowTest, MinimiseMinimisesTheApplication) {
  Click(433, 22);
  EXPECT_EQ(minimized_, 1);
  EXPECT_FALSE(Application->Terminated());
}

// The hand and the link belong to a band within the strip: row 283 has the hand, while 270 above
// and 291 below do not. Searching backwards from position 0 can match only at the very start, so
// the last check is a test for the prefix.
TEST_F(MainWindowTest, TheNoticeOpensTheAuthorsMail) {
  EXPECT_FALSE(vt::ShowsHandAt(*form_, 200, 270));
  EXPECT_TRUE(vt::ShowsHandAt(*form_, 200, 283));
  EXPECT_FALSE(vt::ShowsHandAt(*form_, 200, 291));
  Click(200, 283);
  ASSERT_EQ(links_.size(), 1u);
  EXPECT_EQ(links_[0].rfind("mailto:", 0), 0u);
}

// The picture buttons' actions from the keyboard, from each of the three fields.
struct ButtonKey {
  const char* what;
  vt::Key key;
  TShiftState shift;
  // Compared with the words that ActionsOf collects, so the spelling must match there.
  const char* action;  // "" for a key that runs none
};

void PrintTo(const ButtonKey& key, std::ostream* out) {
  *out << key.what;
}

enum Field { kList, kMotherDate, kFatherDate };

std::string FieldName(Field field) {
  if (field == kMotherDate) return "InTheMothersDate";
  if (field == kFatherDate) return "InTheFathersDate";
  return "InTheList";
}

class MainWindowKeyTest : public MainWindowTest {
 protected:
  // ActionsOf asks the About box whether it is visible, whatever key is pressed, so the box must
  // exist for every case. It is created after the main window, as in the program's own start.
  void SetUp() override {
    MainWindowTest::SetUp();
    Application->CreateForm(frmAbout);
  }

  TWinControl& FieldControl(Field field) const {
    if (field == kMotherDate) return *form_->dtpMother;
    if (field == kFatherDate) return *form_->dtpFather;
    return *form_->cbSex;
  }

  // The actions that one key runs with the focus in the field; the field and the picture
  // buttons must be as they were.
  std::vector<std::string> ActionsOf(const ButtonKey& key, Field field) {
    // The recorders and the terminated flag are never reset here, so call this once per test; a
    // second call would report the first key's actions again.
    FieldControl(field).SetFocus();
    vt::ProcessEvents();
    const TDate mother = form_->dtpMother->Date(), father = form_->dtpFather->Date();
    const std::vector<TPanel*> panels = {form_->pnlManual, form_->pnlExit, form_->pnlMinimize,
                                         form_->pnlAbout};
    std::vector<TRect> places;
    for (TPanel* panel : panels) places.push_back(panel->BoundsRect());
    std::vector<std::string> actions;
    // Shift+F1 opens a modal box that would hold up the key press, so its closing is queued first.
    // The callback writes to a local list by reference and therefore has to run before this method
    // returns.
    vt::WhenIdle([&] {
      if (!frmAbout->Visible()) return;
      actions.push_back("about");
      frmAbout->Close();
    });
    vt::PressKey(key.key, key.shift);
    vt::ProcessEvents();
    if (!messages_.empty()) actions.push_back("manual");
    if (minimized_) actions.push_back("minimise");
    if (Application->Terminated()) actions.push_back("exit");
    EXPECT_EQ(form_->dtpMother->Date(), mother);
    EXPECT_EQ(form_->dtpFather->Date(), father);
    // A letter typed into the list must not select a month either, which the plain M and Q cases
    // try.
    EXPECT_EQ(form_->cbSex->ItemIndex(), -1);
    for (size_t i = 0; i < panels.size(); ++i)
      EXPECT_EQ(panels[i]->BoundsRect(), places[i]) << panels[i]->Name();
    return actions;
  }
};

class MainWindowButtonKeyTest : public MainWindowKeyTest,
                                public ::testing::WithParamInterface<std::tuple<ButtonKey, Field>> {
};

// Comparing whole lists catches both a missing action and an extra one; a key without an action
// must give an empty list.
TEST_P(MainWindowButtonKeyTest, RunsItsButtonsActionAndNothingElse) {
  const auto& [key, field] = GetParam();
  const std::string action = key.action;
  const std::vector<std::string> expected =
      action.empty() ? std::vector<std::string>{} : std::vector<std::string>{action};
  EXPECT_EQ(ActionsOf(key, field), expected);
  if (action == "manual") {
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Смотрите описание программы в файле readme.txt");
  }
  EXPECT_EQ(form_->Visible(), action != "exit");
}

// Nine keys in three fields make 27 tests, named like CtrlQInTheMothersDate. The last five keys
// are near misses, with a modifier wrong, missing or added, and must do nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowButtonKeyTest,
    ::testing::Combine(::testing::Values(ButtonKey{"F1", vt::kF1, 0, "manual"},
                                         ButtonKey{"ShiftF1", vt::kF1, ssShift, "about"},
                                         ButtonKey{"CtrlM", vt::kM, ssCtrl, "minimise"},
                                         ButtonKey{"CtrlQ", vt::kQ, ssCtrl, "exit"},
                                         ButtonKey{"CtrlF1", vt::kF1, ssCtrl, ""},
                                         ButtonKey{"M", vt::kM, 0, ""},
                                         ButtonKey{"Q", vt::kQ, 0, ""},
                                         ButtonKey{"AltQ", vt::kQ, ssAlt, ""},
                                         ButtonKey{"CtrlShiftQ", vt::kQ, ssCtrl | ssShift, ""}),
                       ::testing::Values(kList, kMotherDate, kFatherDate)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).what) + FieldName(std::get<1>(info.param));
    });

// Both rounds end on the list, so the backward one starts from the same place as the forward one.
TEST_F(MainWindowKeyTest, TabCyclesTheListTheMothersDateAndTheFathersDate) {
  TWinControl* const forward[] = {form_->dtpMother, form_->dtpFather, form_->cbSex};
  TWinControl* const backward[] = {form_->dtpFather, form_->dtpMother, form_->cbSex};
  ASSERT_TRUE(vt::HasFocus(*form_->cbSex));
  for (TWinControl* next : forward) {
    vt::PressKey(vt::kTab);
    EXPECT_TRUE(vt::HasFocus(*next)) << next->Name();
  }
  for (TWinControl* next : backward) {
    vt::PressKey(vt::kBacktab, ssShift);
    EXPECT_TRUE(vt::HasFocus(*next)) << next->Name();
  }
}

}  // namespace
