#pragma once

#include "vcl/types.h"

// A press on a form's caption and the window move it may become, as one state machine:
// idle; armed by the press; asked of the window system, which then follows the pointer itself;
// or following, the window moved here by each motion of the mouse.
//
// Where the window system moves windows itself it takes a move only while the button of its
// press is still down, so the move is asked at the press, once the input already read is
// handled: a tap's release, read but not yet handled, would otherwise lend the request its own
// serial, and a compositor that checks no more than the serial would start a move with no button
// held. Elsewhere a move starts only while the left button is held, once the mouse has gone past
// the drag distance: a press and release without motion is a click, however quickly they come.
class WindowMove {
 public:
  enum class State { Idle, Armed, Asked, Following };

  // What the move asks of the window and the window system.
  class Effects {
   public:
    virtual ~Effects() = default;
    virtual bool SystemMovesWindows() const = 0;
    virtual int DragDistance() const = 0;
    virtual bool LeftButtonHeld() const = 0;
    // Calls PendingInputHandled once the input already read is handled.
    virtual void AfterPendingInput() = 0;
    // Asks the window system to move the window as if the drag had begun at the press; false
    // where it moves none.
    virtual bool StartSystemMove(TPoint press) = 0;
    virtual void CancelSystemMove() = 0;
    virtual void MoveWindowTo(TPoint place) = 0;
  };

  explicit WindowMove(Effects& effects) : effects_(effects) {}

  State Current() const { return state_; }

  // A left press on the caption, at a point of the screen, the window standing at its place.
  void Press(TPoint at, TPoint window);
  void PendingInputHandled();
  // Whether the motion, to a point of the screen, was the move's: else it is the surface's.
  bool Motion(TPoint at, bool leftHeld);
  // Whether the release was the move's, which it ends.
  bool Release();

 private:
  void Ask();

  Effects& effects_;
  State state_ = State::Idle;
  TPoint press_;
  TPoint window_;
};
