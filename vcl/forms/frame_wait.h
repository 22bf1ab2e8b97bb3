#pragma once

// Waiting for the window system to show a window's last frame, for the library's own .cpp files.

class QWidget;

// Where a hide awaits the shown frame (on Wayland), returns once the window system has shown the
// window's last frame, or after 200 ms: Qt 6.4 frees a frame's callback twice, and aborts, when
// a window is hidden while the callback is still pending, as it is right after a button redraws
// itself on its release. Elsewhere it returns at once. The window's repaints stay held, so that
// none makes a new frame before it hides: the caller lets them go once it is hidden.
void AwaitShownFrame(QWidget* window);
