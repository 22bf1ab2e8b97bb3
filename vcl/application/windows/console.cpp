#include <cstdio>

#include "application/console.h"
#include "vcl/windows.h"

// A program of windows starts with no console: it takes the command prompt's it was started
// from, unless its output already goes somewhere, a file or a pipe.
void ReachStartingConsole() {
  if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}
