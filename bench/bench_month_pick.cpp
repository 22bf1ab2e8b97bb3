/*
 * Drives the real main form through simulated key presses and times each month change together
 * with the repaint it needs. The application, form, focus and a first pick are set up before
 * timing starts.
 */
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "test_application.h"
#include "ui/main.h"
#include "vcl/testing.h"

namespace vt = vcl::testing;

// One month picked by the user in the list, then the window painted, on the offscreen platform.
static void BM_MonthPickAndRepaint(benchmark::State& state) {
  // Qt reads this variable while the application object is constructed, so it must be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  vt::SetTickCount([ticks = DWORD(0)]() mutable { return ticks += 1000; });
  TestApplication application("TiskaroMervane");
  Application->CreateForm(frmMain);
  frmMain->Show();
  vt::ProcessEvents();
  frmMain->cbSex->SetFocus();
  vt::PressKey(vt::kDown);
  vt::PaintNow(*frmMain);
  bool down = true;
  for (auto _ : state) {
    // Alternating the keys keeps the selection moving between neighbours however many iterations
    // run.
    vt::PressKey(down ? vt::kDown : vt::kUp);
    down = !down;
    vt::PaintNow(*frmMain);
  }
  if (frmMain->lblBoy->Caption().empty() && frmMain->lblGirl->Caption().empty())
    state.SkipWithError("no verdict was shown");
}
BENCHMARK(BM_MonthPickAndRepaint)->Unit(benchmark::kMicrosecond);
