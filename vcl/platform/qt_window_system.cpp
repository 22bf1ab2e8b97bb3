#include <QKeyEvent>
#include <QWindow>
#include <string>

#include "platform/window_systems.h"

// Qt moves the window where the window system lets a client ask for it, from where the pointer
// is when asked.
bool QtWindowSystem::StartMove(QWindow* window, const QPoint&) const {
  return window && window->startSystemMove();
}

// Places are the key codes that xkb gives the keys of Latin letters, as Qt hands them on from
// X11, Wayland and libinput alike.
char QtWindowSystem::LetterInPlace(const QKeyEvent& press) const {
  static constexpr char kRows[][11] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr quint32 kFirstKeys[] = {24, 38, 52};
  const quint32 keyCode = press.nativeScanCode();
  for (int row = 0; row < 3; ++row) {
    const quint32 column = keyCode - kFirstKeys[row];
    if (keyCode >= kFirstKeys[row] && column < std::char_traits<char>::length(kRows[row]))
      return kRows[row][column];
  }
  return 0;
}
