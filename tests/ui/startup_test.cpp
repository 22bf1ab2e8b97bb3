#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/startup.h"
#include "ui/window_test.h"

namespace vt = vcl::testing;

namespace {

// The splash wait against a clock that answers from a list of readings.
struct WaitCase {
  const char* name;
  // Answered in order, one per call; once they run out, the last one repeats.
  std::vector<DWORD> readings;
  int pauses;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
  *out << c.name;
}

class SplashWaitTest : public ::testing::TestWithParam<WaitCase> {
 protected:
  // The replaced clock and sleep refer to locals of the test body, so they must be removed before
  // anything else can call them.
  void TearDown() override { vt::RestoreServices(); }
};

TEST_P(SplashWaitTest, PausesOnlyWhileTheSecondLasts) {
  const WaitCase& c = GetParam();
  std::size_t next = 0;
  int pauses = 0;
  vt::SetTickCount([&] { return c.readings.at(std::min(next++, c.readings.size() - 1)); });
  vt::SetSleep([&](DWORD milliseconds) {
    EXPECT_EQ(milliseconds, 2000u);
    ASSERT_LT(++pauses, 5) << "the wait does not end";
  });
  SplashWait();
  EXPECT_EQ(pauses, c.pauses);
}

// The counts follow from whole seconds. 5000 and 5999 both lie in second 5, so there is one pause,
// and 7999 ends the wait; 5999 and 6000 are a millisecond apart but in different seconds, so there
// is none. In WrapDuring, 4294967000 plus the 2000 ms pause passes 2^32 and reads 1704, which must
// also end the wait.
INSTANTIATE_TEST_SUITE_P(
    Clocks, SplashWaitTest,
    ::testing::Values(WaitCase{"SameSecond", {5000, 5999, 7999}, 1},
                      WaitCase{"SecondPassesBetweenReadings", {5999, 6000}, 0},
                      WaitCase{"NeverTwoPauses", {5000, 5001, 7001, 7001, 7001}, 1},
                      WaitCase{"WrapJustBefore", {4294967295u, 5}, 0},
                      WaitCase{"WrapDuring", {4294967000u, 4294967100u, 1704}, 1},
                      WaitCase{"LastWholeSecond", {4294967000u, 4294967295u, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry sequence up to the loop, as the program runs it, with the clock replaced.
class StartupTest : public WindowTest {
 protected:
  // Clock and sleep are replaced before CreateWindows, which shows the splash. Each reading moves
  // time on by 400 ms and a sleep adds its full length, so a wait on this clock finishes at once.
  void SetUp() override {
    vt::SetTickCount([this] { return ticks_ += 400; });
    vt::SetSleep([this](DWORD milliseconds) { ticks_ += milliseconds; });
    vt::SetShell([this](const std::string&, const std::string& file) { links_.push_back(file); });
    StartApplication();
    CreateWindows();
  }

  std::vector<std::string> links_;
};

TEST_F(StartupTest, TheSplashClosesWithoutEndingTheProgramAndTheAboutBoxWaitsHidden) {
  EXPECT_FALSE(frmLogo->Visible());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(Application->MainForm(), frmMain);
  EXPECT_FALSE(frmAbout->Visible());
}

// Closing only hides the window and sets the terminated flag; all three forms stay owned by the
// application.
TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramWhileTheOthersExist) {
  frmMain->Show();
  frmMain->Close();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Application->ComponentCount(), 3);
}

// The counts are relative to the closed state. After the first close one extra bitmap remains, the
// grab held by the test, so the decoded picture has been released. Sizes are asserted before the
// pixels are compared, since the comparison reads as many pixels from the second grab as the first
// one has.
TEST_F(StartupTest, TheClosedSplashHoldsNoPixelsAndShowsTheSameWhenShownAgain) {
  const long closed = TBitmap::LiveCount();
  frmLogo->Show();
  const std::unique_ptr<TBitmap> before = vt::Grab(*frmLogo);
  EXPECT_EQ(TBitmap::LiveCount(), closed + 2);  // the grab and the decoded picture
  frmLogo->Close();
  EXPECT_EQ(TBitmap::LiveCount(), closed + 1);
  frmLogo->Show();
  const std::unique_ptr<TBitmap> after = vt::Grab(*frmLogo);
  ASSERT_EQ(after->Width() * after->Height(), before->Width() * before->Height());
  EXPECT_TRUE(std::equal(before->Bits(), before->Bits() + before->Width() * before->Height(),
                         after->Bits()));
}

TEST_F(StartupTest, TheSplashIsTheSizeOfItsPicture) {
  EXPECT_EQ(frmLogo->Width(), 315);
  EXPECT_EQ(frmLogo->Height(), 110);
  EXPECT_EQ(frmLogo->Image1->Picture()->Width(), 315);
}

// The program's start with a fault in the main window's description: it ends there with the
// fault's one line, as a start without a display does, not with an abort.
TEST(StartupDeathTest, AFaultInADescriptionEndsTheProgramWithItsLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string line = "Tiskaromervane: main.dfm:2:3: unknown property 'Lef' of TfrmMain\n";
  EXPECT_EXIT(
      {
        vt::SetFormDescription("main.dfm", "object frmMain: TfrmMain\n  Lef = 0\nend\n");
        TestApplication application("TiskaroMervane");
        application.CreateWindows(CreateWindows);
      },
      ::testing::ExitedWithCode(1),
      // The toolkit may warn before, on the offscreen platform; the program's line ends it.
      // Matched without a regular expression: on Windows GoogleTest knows only simple ones.
      ::testing::AnyOf(::testing::Eq(line), ::testing::EndsWith("\n" + line)));
}

// The About box, shown modally from the running main window.
class AboutBoxTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    frmMain->Show();
    vt::ProcessEvents();
  }

  // Opens the box, runs the steps inside its modal loop, and returns its result.
  TModalResult ShowWith(std::function<void()> inside) {
    // Numbers each showing so that a late closing callback leaves a newer box alone: one queued by
    // showing 1 does nothing once showings_ is 2.
    const int showing = ++showings_;
    vt::WhenIdle([this, inside, showing] {
      vt::ProcessEvents();
      shown_ = frmAbout->Visible();
      focusOnOk_ = vt::HasFocus(*frmAbout->btnOK);
      inside();
      // A box that the steps left open is closed, so that a failing test does not hang.
      vt::WhenIdle([this, showing] {
        if (showing != showings_ || !frmAbout->Visible()) return;
        leftOpen_ = true;
        frmAbout->Close();
      });
    });
    const TModalResult result = frmAbout->ShowModal();
    EXPECT_FALSE(leftOpen_) << "the box stayed open";
    return result;
  }

  bool shown_ = false;
  bool focusOnOk_ = false;
  bool leftOpen_ = false;
  int showings_ = 0;
};

TEST_F(AboutBoxTest, EnterClosesItWithCancelAndTheFocusGoesBackToTheList) {
  EXPECT_EQ(ShowWith([] { vt::PressKey(vt::kReturn); }), mrCancel);
  EXPECT_TRUE(shown_);
  EXPECT_TRUE(focusOnOk_);
  EXPECT_FALSE(frmAbout->Visible());
  vt::ProcessEvents();
  EXPECT_TRUE(vt::HasFocus(*frmMain->cbSex));
}

// The state is read before OK is clicked, because the click closes the box.
TEST_F(AboutBoxTest, EscapeDoesNotCloseIt) {
  bool stillOpen = false;
  ShowWith([&] {
    vt::PressKey(vt::kEscape);
    vt::ProcessEvents();
    stillOpen = frmAbout->Visible();
    frmAbout->btnOK->Click();
  });
  EXPECT_TRUE(stillOpen);
}

TEST_F(AboutBoxTest, TheCloseBoxClosesItLikeOk) {
  EXPECT_EQ(ShowWith([] { frmAbout->Close(); }), mrCancel);
  EXPECT_FALSE(frmAbout->Visible());
}

TEST_F(AboutBoxTest, TheMailLinkIsHandedOverAndTheBoxStaysOpen) {
  bool stillOpen = false;
  ShowWith([&] {
    const TLabel* link = frmAbout->Label6;
    vt::Press(*frmAbout, link->Left() + 5, link->Top() + 5);
    vt::Release(*frmAbout, link->Left() + 5, link->Top() + 5);
    vt::ProcessEvents();
    stillOpen = frmAbout->Visible();
    frmAbout->btnOK->Click();
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(links_.size(), 1u);
  EXPECT_EQ(links_[0], "mailto:" + frmAbout->Label6->Caption());
}

// The box is moved away from the centre between the showings; a second centring would bring the
// left edge back by 50 pixels.
TEST_F(AboutBoxTest, OnlyTheFirstShowingIsCentred) {
  ShowWith([] { frmAbout->btnOK->Click(); });
  const int centredLeft = frmAbout->Left();
  frmAbout->SetBounds(centredLeft - 50, frmAbout->Top() - 40, frmAbout->Width(),
                      frmAbout->Height());
  const int movedTop = frmAbout->Top();
  ShowWith([] { frmAbout->btnOK->Click(); });
  EXPECT_EQ(frmAbout->Left(), centredLeft - 50);
  EXPECT_EQ(frmAbout->Top(), movedTop);
}

}  // namespace

namespace {

// At 144 dots per inch the splash and the About box grow by half; the main window keeps its pixels.
class ScalingTest : public WindowTest {
 protected:
  void SetUp() override {
    // Qt reads this when the application starts, so it is set first; it is removed after the test
    // so that later ones start at the usual size.
    qputenv("QT_FONT_DPI", "144");
    WindowTest::SetUp();
    StartApplication();
  }
  void TearDown() override {
    WindowTest::TearDown();
    qunsetenv("QT_FONT_DPI");
  }
};

// The factor is 144 / 96 = 1.5: the splash goes from 315 to 472.5, rounded to 473, and from 110 to
// 165. The main window stays 492 wide and its list keeps its place.
TEST_F(ScalingTest, SplashAndAboutBoxGrowWithTheTextSizeTheMainWindowDoesNot) {
  frmLogo = new TfrmLogo(Application);
  Application->CreateForm(frmMain);
  Application->CreateForm(frmAbout);
  EXPECT_EQ(frmLogo->ClientWidth(), 473);
  EXPECT_EQ(frmLogo->ClientHeight(), 165);
  EXPECT_EQ(frmAbout->ClientWidth(), 428);
  EXPECT_EQ(frmAbout->ClientHeight(), 261);
  EXPECT_EQ(frmAbout->btnOK->Left(), 161);
  EXPECT_EQ(frmAbout->Label1->Font()->PixelHeight(), 41);
  EXPECT_EQ(frmMain->ClientWidth(), 492);
  EXPECT_EQ(frmMain->cbSex->Left(), 177);
}

}  // namespace
