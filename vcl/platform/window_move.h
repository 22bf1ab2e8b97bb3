#pragma once

// Handing a window move to the window system, for the library's own .cpp files.

class QPoint;
class QWindow;

// Starts a move of the window by the window system as if the drag had begun at the press, a
// point on the screen in the toolkit's coordinates; false where the window system moves no
// windows for its clients.
bool StartWindowMove(QWindow* window, const QPoint& press);

// Takes back a move asked for whose release reached the program: a window manager that got the
// request only after the button was up would move the window with no button held. Only X11 has
// a word for it; a Wayland compositor checks the button itself.
void CancelWindowMove(QWindow* window);

// Whether a move is asked for at the press: where the window system moves windows itself, by
// what the pointer does after it is asked, and takes a move only while the button is down
// (a compositor by the press's serial, an X11 window manager by the server's word).
bool MoveAskedAtPress();
