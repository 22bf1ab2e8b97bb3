#pragma once

// A window that the server destroys at another client's request (a session that ends, a window
// manager gone wrong) is closed as the user's close would close it: the main window ends the
// program, a box ends its modal loop. The toolkit then forgets that window, so that showing it
// again makes a new one.
void CloseWindowsDestroyedFromOutside();
