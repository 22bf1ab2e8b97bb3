#pragma once

// Centring a window, for the library's own .cpp files.

class QRect;
class QWidget;

// Centres the window on the area at once, by its own size, and once more by its frame when it
// gets one: a window manager adds the frame only once the window is shown. Called once the
// window's flags are set, as a frameless one is centred by its size alone.
void CentreOn(QWidget* window, const QRect& area);
