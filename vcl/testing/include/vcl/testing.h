#pragma once

// Driving the windows from tests: input as the window system would deliver it, the pixels a
// window shows, and the services that tests replace.

#include <functional>
#include <memory>
#include <string>

#include "vcl/controls.h"
#include "vcl/graphics.h"
#include "vcl/windows.h"

class TForm;

namespace vcl::testing {

enum Key {
  kReturn,
  kEscape,
  kTab,
  kBacktab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kSpace,
  kHome,
  kEnd,
  kF1,
  kM,
  kQ
};

// Mouse input at a point of the window (client coordinates), given to whatever widget lies
// there, as a real press would be.
void Press(TWinControl& window, int x, int y, TMouseButton button = mbLeft);
void MoveTo(TWinControl& window, int x, int y);
void Release(TWinControl& window, int x, int y, TMouseButton button = mbLeft);
void Wheel(TWinControl& window, int x, int y, int steps);

// A key, held modifiers (ssShift, ssCtrl, ssAlt) or text to the widget that has the focus in
// the active window.
void PressKey(Key key, TShiftState shift = 0);
void TypeText(const std::string& text);

// Runs queued events: paints, deferred work.
void ProcessEvents();
// Runs the action from the message loop once it is idle: inside a modal box, for instance.
void WhenIdle(std::function<void()> action);

// Paints what is invalid in the window at once.
void PaintNow(TWinControl& window);
// What the window shows, as the window system would get it.
std::unique_ptr<TBitmap> Grab(TWinControl& window);
// Whether a point of the window belongs to its shape.
bool ShapeContains(TForm& form, int x, int y);
// The widget with the focus belongs to this control.
bool HasFocus(TWinControl& control);
// The mouse moved to a point of the window shows the hand there.
bool ShowsHandAt(TWinControl& window, int x, int y);
// A modal box is open: the message box or a form shown modally.
bool ModalBoxOpen();

void SetTickCount(std::function<DWORD()> tickCount);
void SetSleep(std::function<void(DWORD)> sleep);
void SetShell(std::function<void(const std::string& operation, const std::string& file)> shell);
void SetMessageBox(std::function<void(const std::string& caption, const std::string& text)> box);
void SetErrorBox(std::function<void(const std::string& caption, const std::string& text)> box);
void SetMinimize(std::function<void()> minimize);
// The text read for the form description of this name ("main.dfm") instead of the program's.
void SetFormDescription(const std::string& name, const std::string& text);
void RestoreServices();

}  // namespace vcl::testing
