#pragma once

// What the library asks of the window system the session runs on, for the library's own .cpp
// files: they ask this, never which platform they run on. The answers are platform/'s, which
// chooses them once (CurrentWindowSystem); the question stays down here so that the controls
// and forms that ask it need nothing above them.

#include <string>

class QImage;
class QKeyEvent;
class QPoint;
class QRect;
class QWidget;
class QWindow;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Starts a move of the window by the window system as if the drag had begun at the press, a
  // point on the screen in the toolkit's coordinates; false where the window system moves no
  // windows for its clients.
  virtual bool StartMove(QWindow* window, const QPoint& press) const = 0;
  // Takes back a move asked for whose release reached the program: a window manager that got
  // the request only after the button was up would move the window with no button held.
  virtual void CancelMove(QWindow* window) const = 0;
  // Whether the window system moves windows itself, by what the pointer does after it is
  // asked, and takes a move only while the button of its press is down: then the move is asked
  // at the press.
  virtual bool MovesWindowsItself() const = 0;
  // Whether the left button is still down, where the window system must be asked for it rather
  // than the events read so far, a tap's release being maybe on its way; elsewhere true, as the
  // window system checks the press itself (a compositor by the press's serial).
  virtual bool LeftButtonHeld() const = 0;

  // The Latin letter, 'A' to 'Z', of the key at the press's place on the keyboard, whatever
  // the layout gives there; 0 for a key in no letter's place.
  virtual char LetterInPlace(const QKeyEvent& press) const = 0;

  // The window's frame on the screen, in the toolkit's coordinates, as the window system has
  // drawn it; the window's own rectangle while it has none.
  virtual QRect FrameGeometry(const QWidget& window) const = 0;

  // Whether a window's region cuts its shape as pixels; where it does not, the region only
  // takes input, and the window's surface is translucent outside it.
  virtual bool CutsWindowShapes() const = 0;
  // Whether the library draws the title bars of its dialogs itself: where the window system
  // draws none and the toolkit's own has minimise and maximise buttons.
  virtual bool OwnDialogTitleBars() const = 0;
  // Whether the window system can show a window's picture from the moment it maps the window,
  // before the toolkit's own first paint there.
  virtual bool ShowsPicturesAtMap() const = 0;
  // Has it show the picture, the window's own in the window's pixels, from the moment it maps
  // the window until the toolkit's first paint there; nothing where the picture does not fit.
  virtual void ShowAtMap(QWindow* window, const QImage& picture) const = 0;
  // Whether a window about to hide waits until the window system has shown its last frame.
  virtual bool HideAwaitsShownFrame() const = 0;
  // Whether the toolkit's own teardown may hang once the windows are gone, so that the program
  // ends without it.
  virtual bool TeardownMayHang() const = 0;
  // What keeps the program from drawing on the session's screen, in a line for its user; empty
  // where nothing does.
  virtual std::string WhyCannotDraw() const = 0;
  // The address of the accessibility bus as the desktop tells it on the screen itself, without
  // the session bus; empty where it tells none.
  virtual std::string AccessibilityBusAddress() const = 0;
};

// The window system of the session, chosen when it is first asked for, once the application
// exists.
const WindowSystem& CurrentWindowSystem();
