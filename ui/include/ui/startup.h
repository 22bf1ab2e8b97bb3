#pragma once

// The program's windows as it starts: the splash shown, then the main window (which waits out
// the splash and closes it) and the About box, created hidden. The message loop comes after.
void CreateWindows();
