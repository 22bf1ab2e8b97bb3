#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <ostream>
#include <vector>

#include "vcl/comctrls.h"
#include "vcl/control_fixture.h"

namespace vt = vcl::testing;

namespace {

constexpr TDate kBorn{1980, 8, 7};

struct SeenKey {
  WORD key;
  TShiftState shift;
  TDate dateThen;  // what the field showed when the form saw the key
  bool operator==(const SeenKey&) const = default;
};

void PrintTo(const SeenKey& seen, std::ostream* out) {
  *out << "key " << seen.key << " shift " << seen.shift << " on " << seen.dateThen.Day << "."
       << seen.dateThen.Month;
}

// A form that sees the keys of a focused date field and keeps Up from it.
class KeyPreviewTest : public ControlTest {
 protected:
  void SetUp() override {
    // Day first, in the program's locale, whatever the system's: the arrows step the day.
    QLocale::setDefault(QLocale("ru_RU"));
    picker_ = Place<TDateTimePicker>(86, 60, 137, 21);
    picker_->SetDate(kBorn);
    Form().OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) {
      EXPECT_EQ(sender, &Form());
      seen_.push_back({key, shift, picker_->Date()});
      if (key == VK_UP) key = 0;
    };
    ShowForm();
    picker_->SetFocus();
    vt::ProcessEvents();
  }
  void TearDown() override { QLocale::setDefault(saved_); }

  QLocale saved_;
  TDateTimePicker* picker_ = nullptr;
  std::vector<SeenKey> seen_;
};

TEST_F(KeyPreviewTest, TheFormSeesEachKeyOnceBeforeTheFieldAndMayKeepIt) {
  Form().SetKeyPreview(true);
  vt::PressKey(vt::kUp);  // kept from the field
  vt::PressKey(vt::kDown);
  vt::PressKey(vt::kF1, ssShift);  // the field leaves it to its parents
  const TDate dayBefore{1980, 8, 6};
  EXPECT_EQ(seen_, (std::vector<SeenKey>{{VK_UP, 0, kBorn},
                                         {VK_DOWN, 0, kBorn},
                                         {VK_SHIFT, ssShift, dayBefore},
                                         {VK_F1, ssShift, dayBefore}}));
  EXPECT_EQ(picker_->Date(), dayBefore);
}

TEST_F(KeyPreviewTest, WithoutKeyPreviewTheFieldAloneHasTheKeys) {
  Form().SetKeyPreview(true);
  Form().SetKeyPreview(false);
  vt::PressKey(vt::kUp);
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(picker_->Date(), (TDate{1980, 8, 8}));
  Form().SetKeyPreview(true);  // once more on: still one look at each key
  vt::PressKey(vt::kM, ssCtrl);
  EXPECT_EQ(seen_, (std::vector<SeenKey>{{VK_CONTROL, ssCtrl, {1980, 8, 8}},
                                         {'M', ssCtrl, {1980, 8, 8}}}));
}

// On a layout without Latin letters, a letter key is the virtual key of its place, as on the
// system whose keys these are: Ctrl and the key of Q on a Russian layout (Й) is Ctrl+Q.
TEST_F(KeyPreviewTest, ALetterOfAnotherAlphabetIsTheKeyInItsPlace) {
  Form().SetKeyPreview(true);
  constexpr quint32 kKeyOfQ = 24;  // the X and Wayland key code of the Q key
  QKeyEvent press(QEvent::KeyPress, Qt::Key(0x0419), Qt::ControlModifier, kKeyOfQ, 0, 0,
                  QString(QChar(0x0419)));
  QApplication::sendEvent(QApplication::focusWidget(), &press);
  QKeyEvent latin(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, kKeyOfQ, 0, 0, "a");
  QApplication::sendEvent(QApplication::focusWidget(), &latin);  // a layout whose Q key is A
  EXPECT_EQ(seen_, (std::vector<SeenKey>{{'Q', ssCtrl, kBorn}, {'A', ssCtrl, kBorn}}));
}

}  // namespace
