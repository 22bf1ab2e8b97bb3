/*
 * Implements window regions, the tick count, sleeping and document opening with Qt and POSIX
 * calls. GetTickCount, Sleep and ShellExecuteA ask CurrentSeams first and reach the real service
 * only where no replacement is set. A region from CreateRoundRectRgn is the caller's until
 * SetWindowRgn hands it to the widget.
 */
#include "vcl/windows.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "kernel/linux/desktop_opener.h"
#include "kernel/qt_bridge.h"
#include "kernel/seams.h"
#include "kernel/sleep_work.h"
#include "vcl/errors.h"

// One span per row: the rows within a corner's reach are narrowed to the ellipse.
HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) {
  auto region = std::make_unique<TRegion>();
  const double a = w / 2.0, b = h / 2.0;
  for (int y = y1; y < y2; ++y) {
    // Rows are measured at their centre, hence the 0.5; a dy of zero or less is a row outside the
    // corners, kept at full width. With w = h = 10 the first row has dy = 4.5 and dx = 5 *
    // sqrt(0.19) = 2.18, so each side is inset by 3.
    const double fromTop = y - y1 + 0.5, fromBottom = y2 - y - 0.5;
    const double dy = b - std::min(fromTop, fromBottom);
    int inset = 0;
    if (dy > 0 && b > 0) {
      const double dx = a * std::sqrt(std::max(0.0, 1.0 - (dy * dy) / (b * b)));
      inset = static_cast<int>(std::lround(a - dx));
    }
    if (x1 + inset < x2 - inset) region->rects.push_back(Rect(x1 + inset, y, x2 - inset, y + 1));
  }
  return region.release();
}

namespace {
// The region lives as long as its window, as a child object found by its name.
constexpr char kRegionName[] = "window region";

struct OwnedRegion : QObject {
  explicit OwnedRegion(QObject* window, HRGN region) : QObject(window), region(region) {
    setObjectName(kRegionName);
  }
  ~OwnedRegion() override { delete region; }
  HRGN region;
};
}  // namespace

int SetWindowRgn(HWND window, HRGN region, BOOL redraw) {
  QWidget* widget = WidgetOf(window);
  if (!widget) return 0;
  delete widget->findChild<QObject*>(kRegionName, Qt::FindDirectChildrenOnly);
  if (!region) {
    widget->clearMask();
  } else {
    QRegion shape;
    for (const TRect& r : region->rects) shape += QRect(r.Left, r.Top, r.Width(), r.Height());
    widget->setMask(shape);
    // The mask holds its own copy of the shape; this child only keeps the region alive until the
    // widget dies or gets another region.
    new OwnedRegion(widget, region);
  }
  if (redraw) widget->update();
  return 1;
}

DWORD GetTickCount() {
  if (CurrentSeams().tickCount) return CurrentSeams().tickCount();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<DWORD>(static_cast<unsigned long long>(now.tv_sec) * 1000ULL +
                            static_cast<unsigned long long>(now.tv_nsec) / 1000000ULL);
}

namespace {

std::function<void()>& SleepWork() {
  static std::function<void()> work;
  return work;
}

}  // namespace

void SetSleepWork(std::function<void()> work) {
  SleepWork() = std::move(work);
}

void Sleep(DWORD milliseconds) {
  if (CurrentSeams().sleep) return CurrentSeams().sleep(milliseconds);
  QElapsedTimer timer;
  timer.start();
  // The work counts toward the sleep: 30 ms of it in Sleep(100) leaves 70 ms, and work that
  // overruns the request leaves no wait.
  if (SleepWork()) SleepWork()();
  const qint64 rest = qint64(milliseconds) - timer.elapsed();
  if (rest > 0) QThread::msleep(static_cast<unsigned long>(rest));
}

namespace {

// As the shell tells its users where no program takes the file.
void TellNoProgram(const std::string& file) {
  ReportError("Не удалось открыть «" + file +
              "»: нет программы, сопоставленной с этим действием. Установите программу или "
              "выберите её в настройках системы.");
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char*,
                        int) {
  if (!operation || !file || std::strcmp(operation, "open") != 0) return 0;
  if (CurrentSeams().shell) {
    CurrentSeams().shell(operation, file);
    return 33;
  }
  const std::string link = file;
  // 33 says only that the opener started; if it ends badly, the callback tells the user later,
  // from its own copy of the name.
  if (OpenWithDesktop(link, [link] { TellNoProgram(link); })) return 33;
  TellNoProgram(link);
  return SE_ERR_NOASSOC;
}
