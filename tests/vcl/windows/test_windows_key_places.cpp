#include <gtest/gtest.h>

#include <QKeyEvent>
#include <memory>

#include "platform/window_systems.h"
#include "vcl/control_fixture.h"

namespace {

// On Windows a letter key's place is its scan code, as the system's key messages give it: the
// key that X11 numbers 24, Q, is O here.
class WindowsKeyPlacesTest : public ControlTest {};

TEST_F(WindowsKeyPlacesTest, ALetterKeyIsTheLetterOfItsPlaceByScanCode) {
  const std::unique_ptr<WindowSystem> system = MakeWindowsWindowSystem();
  const struct {
    quint32 scanCode;
    char letter;
  } cases[] = {{0x10, 'Q'}, {0x19, 'P'}, {0x1A, 0}, {0x1E, 'A'}, {0x26, 'L'}, {0x27, 0},
               {0x2C, 'Z'}, {0x32, 'M'}, {0x33, 0}, {0x0F, 0},   {24, 'O'}};
  for (const auto& c : cases) {
    const QKeyEvent press(QEvent::KeyPress, Qt::Key(0x0419), Qt::ControlModifier, c.scanCode, 0, 0,
                          QString(QChar(0x0419)));
    EXPECT_EQ(system->LetterInPlace(press), c.letter) << "scan code " << c.scanCode;
  }
}

}  // namespace
