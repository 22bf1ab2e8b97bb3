#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "controls/control_widget.h"
#include "kernel/qt_bridge.h"
#include "vcl/control_fixture.h"
#include "vcl/extctrls.h"

namespace vt = vcl::testing;

void PrintTo(const TRect& rect, std::ostream* out) {
  *out << "(" << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ")";
}

namespace {

class FormLayoutTest : public ControlTest {};

struct Aligned {
  const char* name;
  TRect laid, relaid;  // in the panel of 200 x 100, then of 300 x 150
};

// Edges take their children in turn: top, bottom, left, right; the client child fills the rest.
TEST_F(FormLayoutTest, ChildrenAlignedToEveryEdgeAreLaidOut) {
  CountingForm& form = Form();
  form.Read(R"(object f: TForm
  object pnl: TPanel
    Width = 200
    Height = 100
    object client: TPanel
      Align = alClient
    end
    object right: TPanel
      Align = alRight
      Width = 40
    end
    object left: TPanel
      Align = alLeft
      Width = 30
    end
    object bottom: TPanel
      Align = alBottom
      Height = 20
    end
    object top: TPanel
      Align = alTop
      Height = 10
    end
    object none: TPanel
      Align = alNone
      Left = 5
      Top = 6
      Width = 7
      Height = 8
    end
  end
end
)");
  const std::vector<Aligned> cases = {
      {"top", Rect(0, 0, 200, 10), Rect(0, 0, 300, 10)},
      {"bottom", Rect(0, 80, 200, 100), Rect(0, 130, 300, 150)},
      {"left", Rect(0, 10, 30, 80), Rect(0, 10, 30, 130)},
      {"right", Rect(160, 10, 200, 80), Rect(260, 10, 300, 130)},
      {"client", Rect(30, 10, 160, 80), Rect(30, 10, 260, 130)},
      {"none", Rect(5, 6, 12, 14), Rect(5, 6, 12, 14)},
  };
  auto bounds = [&form](const char* name) {
    return static_cast<TControl*>(form.FindComponent(name))->BoundsRect();
  };
  for (const Aligned& c : cases) EXPECT_EQ(bounds(c.name), c.laid) << c.name;
  static_cast<TControl*>(form.FindComponent("pnl"))->SetBounds(0, 0, 300, 150);
  for (const Aligned& c : cases) EXPECT_EQ(bounds(c.name), c.relaid) << c.name;
}

struct Placed {
  const char* position;
  bool centred;  // else where Left and Top put it
};

// A form whose window is made before it shows (the main window's, for its region) keeps that
// window when it shows: making it again would redo its region and icon while the screen waits.
class WindowsMade : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WinIdChange) ++count;
    return false;
  }
  int count = 0;
};

TEST_F(FormLayoutTest, AWindowMadeBeforeTheFormShowsIsTheOneShown) {
  for (const char* border : {"bsNone", "bsDialog", "bsSingle"}) {
    SCOPED_TRACE(border);
    CountingForm form;
    form.Read(std::string("object f: TForm\n  BorderStyle = ") + border +
              "\n  Width = 200\n  Height = 100\nend\n");
    QWidget* window = WidgetOf(form.Handle());
    WindowsMade made;
    window->installEventFilter(&made);
    form.Show();
    vt::ProcessEvents();
    window->removeEventFilter(&made);
    EXPECT_EQ(made.count, 0);
  }
}

TEST_F(FormLayoutTest, EveryPositionOfferedPlacesTheForm) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const TPoint centre{(screen.width() - 200) / 2, (screen.height() - 100) / 2};
  const std::vector<Placed> cases = {
      {"poDesigned", false},
      {"poScreenCenter", true},
      {"poDesktopCenter", true},   // one screen: the desktop is the screen
      {"poMainFormCenter", true},  // no main form to centre on: the screen
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.position);
    CountingForm form;
    form.Read(std::string("object f: TForm\n  BorderStyle = bsNone\n  Left = 40\n  Top = 30\n"
                          "  Width = 200\n  Height = 100\n  Position = ") +
              c.position + "\nend\n");
    form.Show();
    vt::ProcessEvents();
    const TPoint expected = c.centred ? centre : TPoint{40, 30};
    EXPECT_EQ(form.Left(), expected.X);
    EXPECT_EQ(form.Top(), expected.Y);
  }
}

}  // namespace
