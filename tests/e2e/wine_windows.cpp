// Lists the visible top-level windows of the desktop, topmost first, one a line: the window's
// handle, its rectangle on the screen (left, top, width, height) and its title in UTF-8,
// separated by tabs. What xwininfo tells of X windows, for the windows inside a Wine desktop,
// which are no X windows of their own. With --taskbar, what the task bar goes by before the
// title: whether the window gets a button of its own, 1 or 0 (unowned and no tool window, or
// asking for one).
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

bool HasButton(HWND window) {
  const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (extended & WS_EX_APPWINDOW) return true;
  return !GetWindow(window, GW_OWNER) && !(extended & WS_EX_TOOLWINDOW);
}

BOOL CALLBACK List(HWND window, LPARAM taskbar) {
  if (!IsWindowVisible(window)) return TRUE;
  RECT r;
  GetWindowRect(window, &r);
  wchar_t title[256];
  char utf8[1024];
  const int length = GetWindowTextW(window, title, 256);
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, title, length, utf8, sizeof utf8 - 1, nullptr, nullptr);
  utf8[bytes] = 0;
  std::printf("%llu\t%ld\t%ld\t%ld\t%ld\t",
              static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), r.left, r.top,
              r.right - r.left, r.bottom - r.top);
  if (taskbar) std::printf("%d\t", HasButton(window));
  std::printf("%s\n", utf8);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  EnumWindows(List, argc > 1 && std::strcmp(argv[1], "--taskbar") == 0);
  return 0;
}
