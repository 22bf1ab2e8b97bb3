#pragma once

// Centring a window, for the library's own .cpp files.

class QRect;
class QScreen;
class QWidget;
class TForm;

// Centres the window on the area at once, by its own size, and once more by its frame when it
// gets one: a window manager adds the frame only once the window is shown. Either way it stays
// inside the work area: wholly where it fits, by its top-left corner where it is larger, each
// side on its own. Called once the window's flags are set, as a frameless one is centred by its
// size alone.
void CentreOn(QWidget* window, const QRect& area, const QRect& workArea);

// Moves the window, where it stands, inside the work area by the same rule.
void KeepInside(QWidget* window, const QRect& workArea);

// The screen of the program's active form, where one other than the given form shows, else the
// primary screen: a box opens on the monitor of the window it was opened from.
QScreen* ActiveFormScreen(const TForm* except);

// The work area of the screen that holds the middle of the rect, else of the primary screen.
QRect WorkAreaAt(const QRect& rect);
