/*
 * Drives a push button with mouse, keys and direct calls and counts how often its handler runs.
 * The fixture's button reports into clicks_; a button read from a description reports into the
 * form's own counter. The last test lets handlers throw and follows the error into a replaced
 * error box.
 */
#include <QtWidgets/QPushButton>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/control_widget.h"
#include "vcl/control_fixture.h"
#include "vcl/stdctrls.h"

namespace vt = vcl::testing;

namespace {

class ButtonTest : public ControlTest {
 protected:
  TButton* NewButton() {
    // It covers x 107 to 181 and y 147 to 171, so the tests' clicks at (140, 160) land inside it.
    auto* button = Place<TButton>(107, 147, 75, 25);
    button->SetCaption("OK");
    button->OnClick = [this, button](TObject* sender) {
      EXPECT_EQ(sender, button);
      ++clicks_;
    };
    return button;
  }

  int clicks_ = 0;
};

TEST_F(ButtonTest, ClickRunsOnClick) {
  TButton* button = NewButton();
  ShowForm();
  vt::Press(Form(), 140, 160);
  vt::Release(Form(), 140, 160);
  EXPECT_EQ(clicks_, 1);
  // A click by the program runs the same handler as the mouse does.
  button->Click();
  EXPECT_EQ(clicks_, 2);
}

// A state of the button, a key, and the number of clicks that this key alone must cause.
struct KeyCase {
  const char* name;
  bool isDefault;
  bool focusOnButton;
  vt::Key key;
  int clicks;
};

TEST_F(ButtonTest, EnterPressesTheDefaultButtonAnywhereInItsWindow) {
  // The rows share one button and run in order: the fourth tests a button that rows two and three
  // had made the default.
  const std::vector<KeyCase> cases = {
      {"Enter, a button never made default", false, false, vt::kReturn, 0},
      {"Enter, the focus elsewhere", true, false, vt::kReturn, 1},
      {"Enter, the focus on the button", true, true, vt::kReturn, 1},
      {"Enter, no longer the default button", false, false, vt::kReturn, 0},
      {"Escape", true, false, vt::kEscape, 0},
      {"Space, the focus on the button", false, true, vt::kSpace, 1},
      {"Space, the focus elsewhere", true, false, vt::kSpace, 0},
  };
  TButton* button = NewButton();
  auto* elsewhere = Place<TComboBox>(8, 8, 100, 21);
  // The tab orders put the button right after the other control, so one Tab from there moves the
  // focus to it.
  elsewhere->SetTabOrder(0);
  button->SetTabOrder(1);
  ShowForm();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Called only on a change, so that in the first row SetDefault has never been called at all.
    if (c.isDefault != button->Default()) button->SetDefault(c.isDefault);
    elsewhere->SetFocus();
    if (c.focusOnButton) vt::PressKey(vt::kTab);
    ASSERT_EQ(vt::HasFocus(*button), c.focusOnButton);
    clicks_ = 0;
    vt::PressKey(c.key);
    vt::ProcessEvents();
    EXPECT_EQ(clicks_, c.clicks);
    // No key of the table, Escape included, may close the form.
    EXPECT_TRUE(WidgetOf(Form())->isVisible());
  }
}

TEST_F(ButtonTest, ReadsItsDescription) {
  CountingForm& form = Form();
  form.Read(R"(object f: TForm
  object btnOK: TButton
    Left = 107
    Top = 147
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 0
    OnClick = Clicked
  end
end
)");
  auto* read = dynamic_cast<TButton*>(form.FindComponent("btnOK"));
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->Default());
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(*read))->text().toStdString(), "OK");
  ShowForm();
  vt::PressKey(vt::kReturn);
  // Counted by the form's Clicked handler, which the description names for OnClick.
  EXPECT_EQ(form.clicks, 1);
}

}  // namespace

namespace {

// Not derived from std::exception, so there is no what() to show.
struct OwnError {};

struct ErrorCase {
  const char* name;
  std::function<void()> raise;
  std::string shown;
};

// An error raised by a handler is shown in the error box, captioned with the title; the program
// goes on and the next click is handled as usual. What is not a std::exception has no text of
// its own, and the box says that the error is unknown.
TEST_F(ButtonTest, AnErrorFromAHandlerGoesToTheErrorBoxAndTheLoopGoesOn) {
  const std::vector<ErrorCase> cases = {
      {"a std::exception", [] { throw std::runtime_error("the handler failed"); },
       "the handler failed"},
      {"an int", [] { throw 42; }, "Неизвестная ошибка"},
      {"a type of its own", [] { throw OwnError(); }, "Неизвестная ошибка"},
  };
  TButton* button = Place<TButton>(10, 10, 75, 25);
  ShowForm();
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> boxes;
    // Records each box instead of showing it, so that the test does not wait for a user.
    vt::SetErrorBox([&](const std::string& caption, const std::string& text) {
      boxes.emplace_back(caption, text);
    });
    int calls = 0;
    // Only the first of the two clicks throws: two calls and one box show that the loop outlived
    // the error.
    button->OnClick = [&](TObject*) {
      if (++calls == 1) c.raise();
    };
    for (int i = 0; i < 2; ++i) {
      vt::Press(Form(), 20, 20);
      vt::Release(Form(), 20, 20);
    }
    // The recorder refers to boxes, which ends with this row, so it is taken out before an ASSERT
    // can leave the test.
    vt::RestoreServices();
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, Application->Title());
    EXPECT_EQ(boxes[0].second, c.shown);
  }
}

}  // namespace
