#pragma once

// The few system services that the windows call, in the shape the program was written against:
// on Windows the system's own, elsewhere the library's stand-ins below.

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After the declarations it builds on.
#include <shellapi.h>

// The library's own members of these names (TCanvas::TextOut, TApplication::MessageBox) are
// not the system's character-set macros, and its colour functions (graphics.h) not its macros.
#undef TextOut
#undef MessageBox
#undef GetRValue
#undef GetGValue
#undef GetBValue

#else

#include <cstdint>
#include <vector>

#include "vcl/types.h"

struct HWND__;
using HWND = HWND__*;

using DWORD = std::uint32_t;
using WORD = std::uint16_t;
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

// Virtual-key codes of the keys that are no letter or digit; a letter's or digit's code is its
// upper-case character, 'A' or '7'.
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_SHIFT = 0x10;
inline constexpr WORD VK_CONTROL = 0x11;
inline constexpr WORD VK_MENU = 0x12;  // Alt
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_SPACE = 0x20;
inline constexpr WORD VK_PRIOR = 0x21;  // Page Up
inline constexpr WORD VK_NEXT = 0x22;   // Page Down
inline constexpr WORD VK_END = 0x23;
inline constexpr WORD VK_HOME = 0x24;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
inline constexpr WORD VK_F1 = 0x70;  // VK_F1 + 11 is F12

// Answers of the hit test for a point of a window.
inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
using HINSTANCE = std::intptr_t;

// What ShellExecuteA gives back where no program takes the file; more than 32 is success.
inline constexpr HINSTANCE SE_ERR_NOASSOC = 31;

// Hands a document or link to the desktop; only the operation "open" is known. Where no program
// takes it, the user is told in the error box.
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCommand);

#endif
