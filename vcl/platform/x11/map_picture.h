#pragma once

#include <xcb/xcb.h>

class QImage;

// The toolkit leaves its windows' background empty, so a window shows nothing of its own from
// the moment the server maps it until the toolkit has answered the server's expose with its
// first paint. With the window's picture (in the window's pixels) as its background, the server
// shows that picture at the map itself; at that first expose the background is empty again, so
// that later exposes and resizes are the toolkit's alone, as before. Nothing where the picture
// or the server's pixels do not fit the window.
void ShowPictureAtMap(xcb_connection_t* connection, xcb_window_t window, const QImage& picture);
