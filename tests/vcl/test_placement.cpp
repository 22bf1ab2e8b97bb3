#include <unistd.h>
#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "controls/control_widget.h"
#include "vcl/control_fixture.h"
#include "vcl/dialogs.h"

namespace vt = vcl::testing;

namespace {

// Two screens side by side, as the offscreen platform reads them from its configuration file:
// the primary one, 1024 x 768, at the origin and one of 1280 x 1024 to its right.
const QRect kPrimary(0, 0, 1024, 768);
const QRect kRight(1024, 0, 1280, 1024);

class PlacementTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A file of each test's own: the tests run side by side, each in a process of its own. In the
    // working folder, named without a colon: the platform's arguments end at each, and a path on
    // Windows begins with its drive's.
    path_ = "tm-two-screens-" + std::to_string(getpid()) + ".json";
    std::ofstream(path_) << R"({"screens": [
        {"name": "primary", "x": 0, "y": 0, "width": 1024, "height": 768},
        {"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 1024}]})";
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray::fromStdString(path_));
    application_ = new TestApplication("test_vcl");
    qputenv("QT_QPA_PLATFORM", platform);
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
    std::remove(path_.c_str());
  }

  // A form as the settings describe it, shown.
  static void Show(CountingForm& form, const std::string& settings) {
    form.Read("object f: TForm\n" + settings + "end\n");
    form.Show();
    vt::ProcessEvents();
  }

  // The main window, shown on the primary screen, then moved onto the right one and active.
  void ShowMainOnTheRight() {
    Show(main_,
         "  BorderStyle = bsNone\n  Position = poScreenCenter\n  Width = 300\n"
         "  Height = 200\n");
    main_.SetBounds(1600, 500, 300, 200);
    vt::ProcessEvents();
    ASSERT_EQ(Application->ActiveForm(), &main_);
  }

  CountingForm main_;

 private:
  static inline TestApplication* application_ = nullptr;
  static inline std::string path_;
};

// Centred on the screen, the frame a window system put round it included.
void ExpectCentredOn(const QRect& frame, const QRect& screen) {
  EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

TEST_F(PlacementTest, TheFirstWindowsOpenOnThePrimaryScreen) {
  Show(main_,
       "  BorderStyle = bsNone\n  Position = poScreenCenter\n  Width = 300\n"
       "  Height = 200\n");
  EXPECT_EQ(main_.Left(), 362);
  EXPECT_EQ(main_.Top(), 284);
}

TEST_F(PlacementTest, AFormOpensCentredOnTheScreenOfTheActiveForm) {
  ShowMainOnTheRight();
  CountingForm box;
  Show(box,
       "  BorderStyle = bsDialog\n  Position = poScreenCenter\n  Width = 200\n"
       "  Height = 100\n");
  ExpectCentredOn(WidgetOf(box)->frameGeometry(), kRight);
}

TEST_F(PlacementTest, TheMessageBoxOpensCentredOnTheScreenOfTheActiveForm) {
  ShowMainOnTheRight();
  QRect frame;
  vt::WhenIdle([&frame] {
    vt::ProcessEvents();
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    frame = box->frameGeometry();
    vt::PressKey(vt::kReturn);
  });
  ShowMessage("text");
  ASSERT_FALSE(frame.isNull()) << "no message box";
  ExpectCentredOn(frame, kRight);
}

TEST_F(PlacementTest, WithTheActiveFormHiddenAFormOpensOnThePrimaryScreen) {
  ShowMainOnTheRight();
  main_.Hide();
  CountingForm box;
  Show(box,
       "  BorderStyle = bsNone\n  Position = poScreenCenter\n  Width = 200\n"
       "  Height = 100\n");
  ExpectCentredOn(WidgetOf(box)->frameGeometry(), kPrimary);
}

struct Kept {
  const char* name;
  const char* settings;
  TPoint place;
};

// Inside the screen that holds it: wholly where it fits, its top-left corner at the screen's
// edge on each side where it is larger.
TEST_F(PlacementTest, AWindowIsKeptInsideItsScreen) {
  const std::vector<Kept> cases = {
      {"centred, wider than the screen",
       "Position = poScreenCenter\n  Width = 1100\n  Height = 300",
       {0, 234}},
      {"centred, taller than the screen",
       "Position = poScreenCenter\n  Width = 300\n  Height = 900",
       {362, 0}},
      {"centred, larger both ways",
       "Position = poScreenCenter\n  Width = 1100\n  Height = 900",
       {0, 0}},
      {"designed, past the top-left corner",
       "Left = -50\n  Top = -40\n  Width = 200\n  Height = 100",
       {0, 0}},
      {"designed, past the bottom edge",
       "Left = 40\n  Top = 700\n  Width = 200\n  Height = 100",
       {40, 668}},
      {"designed, past the right screen's corner",
       "Left = 2200\n  Top = 950\n  Width = 200\n  Height = 100",
       {2104, 924}},
      {"designed, inside", "Left = 40\n  Top = 30\n  Width = 200\n  Height = 100", {40, 30}},
      {"centred on the desktop, across both screens",
       "Position = poDesktopCenter\n  Width = 200\n  Height = 100",
       {1052, 462}},
  };
  for (const Kept& c : cases) {
    SCOPED_TRACE(c.name);
    CountingForm form;
    Show(form, std::string("  BorderStyle = bsNone\n  ") + c.settings + "\n");
    EXPECT_EQ(form.Left(), c.place.X);
    EXPECT_EQ(form.Top(), c.place.Y);
  }
}

}  // namespace
