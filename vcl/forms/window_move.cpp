/*
 * Press records where the pointer and the window stood; PendingInputHandled or Motion then calls
 * Ask, whose answer decides whether the window system or later motions move the window, until the
 * button is released.
 */
#include "forms/window_move.h"

#include <cstdlib>

void WindowMove::Press(TPoint at, TPoint window) {
  press_ = at;
  window_ = window;
  state_ = State::Armed;
  if (effects_.SystemMovesWindows()) effects_.AfterPendingInput();
}

void WindowMove::PendingInputHandled() {
  // Once the button is up the drag is over, and there is nothing left to move.
  if (state_ == State::Armed && effects_.LeftButtonHeld()) Ask();
}

bool WindowMove::Motion(TPoint at, bool leftHeld) {
  const bool armedByDrag = state_ == State::Armed && !effects_.SystemMovesWindows();
  if (!armedByDrag && state_ != State::Following) return false;
  if (!leftHeld) {
    state_ = State::Idle;
    return true;
  }
  const TPoint dragged{at.X - press_.X, at.Y - press_.Y};
  if (armedByDrag) {
    if (std::abs(dragged.X) + std::abs(dragged.Y) < effects_.DragDistance()) return true;
    Ask();
  }
  // Measured from the press, not the last motion, so no error adds up: pressed at 100,50 with the
  // window at 20,10, a motion to 130,60 puts it at 50,20.
  if (state_ == State::Following)
    effects_.MoveWindowTo({window_.X + dragged.X, window_.Y + dragged.Y});
  return true;
}

bool WindowMove::Release() {
  if (state_ == State::Idle) return false;
  if (state_ == State::Asked) effects_.CancelSystemMove();
  state_ = State::Idle;
  return true;
}

void WindowMove::Ask() {
  state_ = effects_.StartSystemMove(press_) ? State::Asked : State::Following;
}
