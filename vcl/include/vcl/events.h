#pragma once

#include <functional>

#include "vcl/classes.h"
#include "vcl/windows.h"

// The handlers of the mouse and the keys, which a control offers and a form class binds by
// name from its description (TNotifyEvent, the plain one, is in classes.h).
enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;  // TShiftFlag bits

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// Key is a virtual-key code; a handler that sets it to 0 keeps the key from going further.
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
