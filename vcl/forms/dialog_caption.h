#pragma once

// A dialog's title bar drawn by the library, for its own .cpp files.

class QWidget;

// A title bar for the window, a child of it: the window's title and a close box that closes
// the window; a press elsewhere on it moves the window. For Wayland, where compositors such as
// weston and GNOME's draw no title bars, and the toolkit's own has minimise and maximise buttons
// that a fixed dialog must not have (maximising one is a protocol error that ends the program).
QWidget* CreateDialogCaption(QWidget* window);
