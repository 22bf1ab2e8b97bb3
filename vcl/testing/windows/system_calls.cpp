#include <QWidget>
#include <cstring>
#include <map>

#include "controls/control_widget.h"
#include "kernel/qt_bridge.h"
#include "kernel/seams.h"
#include "vcl/forms.h"
#include "vcl/testing.h"
#include "vcl/windows.h"

// The program calls the system's own GetTickCount, Sleep, ShellExecuteA and SetWindowRgn. In a
// test program its imports of them are pointed here as it starts: the seams a test sets answer
// in their place, and the shape given to each window is kept, as a window of the offscreen
// platform is none of the system's.
namespace {

template <class Function>
Function SystemCall(const char* dll, const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryA(dll), name)));
}

const auto systemTickCount = SystemCall<DWORD(WINAPI*)()>("kernel32.dll", "GetTickCount");
const auto systemSleep = SystemCall<void(WINAPI*)(DWORD)>("kernel32.dll", "Sleep");
const auto systemShell = SystemCall<HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT)>(
    "shell32.dll", "ShellExecuteA");
const auto systemSetWindowRgn =
    SystemCall<int(WINAPI*)(HWND, HRGN, BOOL)>("user32.dll", "SetWindowRgn");

std::map<HWND, HRGN>& Shapes() {
  static std::map<HWND, HRGN> shapes;
  return shapes;
}

DWORD WINAPI TestTickCount() {
  return CurrentSeams().tickCount ? CurrentSeams().tickCount() : systemTickCount();
}

void WINAPI TestSleep(DWORD milliseconds) {
  if (CurrentSeams().sleep) return CurrentSeams().sleep(milliseconds);
  systemSleep(milliseconds);
}

// What the system answers for a document it hands over: more than 32.
HINSTANCE WINAPI TestShell(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                           LPCSTR directory, INT show) {
  if (!CurrentSeams().shell)
    return systemShell(owner, operation, file, parameters, directory, show);
  if (!operation || !file || std::strcmp(operation, "open") != 0) return nullptr;
  CurrentSeams().shell(operation, file);
  return reinterpret_cast<HINSTANCE>(33);
}

int WINAPI TestSetWindowRgn(HWND window, HRGN region, BOOL redraw) {
  HRGN& kept = Shapes()[window];
  if (kept) DeleteObject(kept);
  kept = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(kept, region, nullptr, RGN_COPY);
  // The window takes the region where it is the system's; elsewhere it stays the caller's.
  const int result = systemSetWindowRgn(window, region, redraw);
  if (!result) DeleteObject(region);
  return result;
}

// Points the program's import of dll's function name at replacement.
void Redirect(const char* dll, const char* name, const void* replacement) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name; ++entry) {
    if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++addresses) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* imported =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(imported->Name), name) != 0) continue;
      DWORD protection;
      VirtualProtect(addresses, sizeof *addresses, PAGE_READWRITE, &protection);
      addresses->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(addresses, sizeof *addresses, protection, &protection);
    }
  }
}

const bool redirected = [] {
  Redirect("kernel32.dll", "GetTickCount", reinterpret_cast<const void*>(&TestTickCount));
  Redirect("kernel32.dll", "Sleep", reinterpret_cast<const void*>(&TestSleep));
  Redirect("shell32.dll", "ShellExecuteA", reinterpret_cast<const void*>(&TestShell));
  Redirect("user32.dll", "SetWindowRgn", reinterpret_cast<const void*>(&TestSetWindowRgn));
  return true;
}();

}  // namespace

namespace vcl::testing {

bool ShapeContains(TForm& form, int x, int y) {
  const auto kept = Shapes().find(HandleOf(WidgetOf(form)));
  if (kept == Shapes().end()) return WidgetOf(form)->rect().contains(x, y);
  return PtInRegion(kept->second, x, y);
}

}  // namespace vcl::testing
