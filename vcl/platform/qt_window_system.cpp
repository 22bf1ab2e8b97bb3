#include <QKeyEvent>
#include <QWindow>
#include <string>

#include "platform/window_systems.h"

// Qt moves the window where the window system lets a client ask for it, from where the pointer
// is when asked.
bool QtWindowSystem::StartMove(QWindow* window, const QPoint&) const {
  return window && window->startSystemMove();
}

char QtWindowSystem::LetterOfRows(quint32 code, const quint32 (&firstCodes)[3]) {
  static constexpr char kRows[][11] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  for (int row = 0; row < 3; ++row) {
    const quint32 column = code - firstCodes[row];
    if (code >= firstCodes[row] && column < std::char_traits<char>::length(kRows[row]))
      return kRows[row][column];
  }
  return 0;
}

// Places are the key codes that xkb gives the keys of Latin letters, as Qt hands them on from
// X11, Wayland and libinput alike.
char QtWindowSystem::LetterInPlace(const QKeyEvent& press) const {
  static constexpr quint32 kFirstKeys[] = {24, 38, 52};
  return LetterOfRows(press.nativeScanCode(), kFirstKeys);
}
