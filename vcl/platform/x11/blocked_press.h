#pragma once

#include <xcb/xcb.h>

// Keeps presses on windows that a modal window blocks from the toolkit, which would otherwise
// give such a window the input focus itself, behind the window manager's back: the manager may
// then hand it back to the modal window and leave the toolkit sure that no window of its own
// is active once the modal window is gone. The window manager still sees the press and raises
// the modal window, as it does for a click on its owner.
void KeepBlockedPressesFromToolkit(xcb_connection_t* connection);
