#pragma once

// Handing a window move to the window system, for the library's own .cpp files.

class QPoint;
class QWindow;

// Starts a move of the window by the window system as if the drag had begun at the press, a
// point on the screen in the toolkit's coordinates; false where the window system moves no
// windows for its clients.
bool StartWindowMove(QWindow* window, const QPoint& press);

// Whether the window system refuses a move once the button of its press is up, and moves the
// window only by what the pointer does after it is asked: then a move is asked at the press.
bool MoveAskedAtPress();
