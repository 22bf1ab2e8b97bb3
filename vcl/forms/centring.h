#pragma once

// Centring a window, for the library's own .cpp files.

class QRect;
class QScreen;
class QWidget;
class TForm;

// Centres the window on the area at once, by its own size, and once more by its frame when it
// gets one: a window manager adds the frame only once the window is shown. Called once the
// window's flags are set, as a frameless one is centred by its size alone.
void CentreOn(QWidget* window, const QRect& area);

// The screen of the program's active form, where one other than the given form shows, else the
// primary screen: a box opens on the monitor of the window it was opened from.
QScreen* ActiveFormScreen(const TForm* except);
