#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "ui/window_test.h"

namespace vt = vcl::testing;

namespace {

// Heap in use, from the allocator's own count: small blocks and mapped ones.
long HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return long(info.uordblks + info.hblkhd);
}

long ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * 4096;
}

struct Census {
  long heap, resident, widgets, bitmaps;
};

Census Take() {
  return {HeapBytes(), ResidentBytes(), long(QApplication::allWidgets().size()),
          TBitmap::LiveCount()};
}

// The main window used for a long time in one process: month after month picked from the
// list, and every twelve picks one of the six date fields stepped up or down.
class SoakTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartApplication();
    Application->CreateForm(frmMain);
    frmMain->Show();
    vt::ProcessEvents();
  }

  // Twelve picks, January to December, then one date step; every 50th round the list is
  // also opened with the mouse and a month taken from it with Return.
  void Round(int round) {
    frmMain->cbSex->SetFocus();
    for (int month = 0; month < 12; ++month) {
      vt::PressKey(vt::kDown);
      vt::ProcessEvents();
      ++picks_;
    }
    if (frmMain->cbSex->ItemIndex() != 11 || !frmMain->imgCurve->Picture()->Graphic()) ++missed_;
    if (round % 50 == 0) {
      vt::Press(*frmMain, 200, 120);
      vt::Release(*frmMain, 200, 120);
      vt::ProcessEvents();
      vt::PressKey(vt::kReturn);
      vt::ProcessEvents();
      ++picks_;
    }
    TDateTimePicker* picker = round % 2 ? frmMain->dtpFather : frmMain->dtpMother;
    picker->SetFocus();
    vt::ProcessEvents();
    for (int field = 0; field < (round / 2) % 3; ++field) vt::PressKey(vt::kRight);
    // Up on the way out and down on the way back keeps the dates near where they started.
    vt::PressKey((round / 6) % 2 ? vt::kDown : vt::kUp);
    vt::ProcessEvents();
    if (frmMain->cbSex->ItemIndex() != -1 || frmMain->imgCurve->Picture()->Graphic()) ++missed_;
  }

  long picks_ = 0;
  long missed_ = 0;  // rounds whose picks or date step did not show
};

TEST_F(SoakTest, AHundredThousandPicksLeaveMemoryAndObjectsWhereTheyWere) {
  // The first rounds fill the caches that live as long as the process: fonts, the list's
  // popup, the glyphs of every verdict.
  int round = 0;
  for (; round < 100; ++round) Round(round);
  const Census before = Take();

  while (picks_ < 100000) Round(round++);
  vt::ProcessEvents();
  const Census after = Take();
  std::printf(
      "%ld picks in %d rounds: heap %ld -> %ld bytes, resident %ld -> %ld bytes, "
      "%ld -> %ld widgets, %ld -> %ld bitmaps\n",
      picks_, round, before.heap, after.heap, before.resident, after.resident, before.widgets,
      after.widgets, before.bitmaps, after.bitmaps);

  EXPECT_EQ(after.widgets, before.widgets);
  EXPECT_EQ(after.bitmaps, before.bitmaps);
  EXPECT_LT(after.heap - before.heap, 1 << 20) << "heap " << before.heap << " -> " << after.heap;
  EXPECT_LT(after.resident - before.resident, 1 << 20)
      << "resident " << before.resident << " -> " << after.resident;
  EXPECT_EQ(missed_, 0) << "of " << round << " rounds";
}

}  // namespace
