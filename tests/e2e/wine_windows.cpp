// Lists the visible top-level windows of the desktop, topmost first, one a line: the window's
// handle, its rectangle on the screen (left, top, width, height) and its title in UTF-8,
// separated by tabs. What xwininfo tells of X windows, for the windows inside a Wine desktop,
// which are no X windows of their own.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK List(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  RECT r;
  GetWindowRect(window, &r);
  wchar_t title[256];
  char utf8[1024];
  const int length = GetWindowTextW(window, title, 256);
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, title, length, utf8, sizeof utf8 - 1, nullptr, nullptr);
  utf8[bytes] = 0;
  std::printf("%llu\t%ld\t%ld\t%ld\t%ld\t%s\n",
              static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), r.left, r.top,
              r.right - r.left, r.bottom - r.top, utf8);
  return TRUE;
}

}  // namespace

int main() {
  EnumWindows(List, 0);
  return 0;
}
