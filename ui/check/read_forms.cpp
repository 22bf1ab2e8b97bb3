// Reads every built-in form description with the program's own reader, as a step of the build:
// a misspelt property, value, field or handler in one fails the build rather than the start.

#include "ui/about.h"
#include "ui/logo.h"
#include "ui/main.h"
#include "vcl/forms.h"
#include "vcl/testing.h"

int main(int argc, char** argv) {
  // The main window's OnCreate holds the splash; a clock a second later at each reading ends it.
  DWORD ticks = 0;
  vcl::testing::SetTickCount([&ticks] { return ticks += 1000; });
  vcl::testing::SetSleep([](DWORD) {});
  TApplication application(argc, argv);
  // A description that does not fit its form class ends the program with its fault and 1.
  application.CreateWindows([&] {
    new TfrmLogo(&application);
    new TfrmMain(&application);
    new TfrmAbout(&application);
  });
  return 0;
}
