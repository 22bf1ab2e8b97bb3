#pragma once

// The few system services that the windows call, in the shape the program was written against.

#include <cstdint>
#include <vector>

#include "vcl/types.h"

struct HWND__;
using HWND = HWND__*;

using DWORD = std::uint32_t;
using BOOL = int;

// A region: the union of its rectangles.
struct TRegion {
  std::vector<TRect> rects;
};
using HRGN = TRegion*;

// A rounded rectangle from (x1, y1) to (x2, y2), its corners quarters of a w x h ellipse.
HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h);
// Makes the region the window's shape for painting and for the mouse; the window owns it after.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);

// Milliseconds since the system started; wraps every 2^32 ms.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
using HINSTANCE = std::intptr_t;

// Hands a document or link to the desktop; only the operation "open" is known.
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCommand);
