#include "platform/windows/scaled_regions.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "forms/form_events.h"
#include "kernel/qt_bridge.h"

namespace {

HRGN EmptyRegion() {
  return CreateRectRgn(0, 0, 0, 0);
}

HRGN CopyOf(HRGN region) {
  HRGN copy = EmptyRegion();
  CombineRgn(copy, region, nullptr, RGN_COPY);
  return copy;
}

HRGN ScaledBy(HRGN region, qreal scale) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<char> data(size);
  auto* rects = reinterpret_cast<RGNDATA*>(data.data());
  GetRegionData(region, size, rects);
  const XFORM transform{FLOAT(scale), 0, 0, FLOAT(scale), 0, 0};
  return ExtCreateRegion(&transform, size, rects);
}

// The form's widget whose own window this is, or none.
QWidget* FormWindow(HWND window) {
  QWidget* widget = WidgetOf(window);
  return widget && FormOfWindow(widget) ? widget : nullptr;
}

}  // namespace

ScaledRegions::~ScaledRegions() {
  while (!given_.empty()) Forget(given_.begin()->first);
}

bool ScaledRegions::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
  const MSG& msg = *static_cast<const MSG*>(message);
  if (msg.message == WM_NCDESTROY) Forget(msg.hwnd);
  if (msg.message != WM_WINDOWPOSCHANGED && msg.message != WM_DPICHANGED) return false;
  QWidget* form = FormWindow(msg.hwnd);
  if (!form) return false;
  if (msg.message == WM_WINDOWPOSCHANGED) {
    Follow(msg.hwnd, form->devicePixelRatioF());
  } else {
    // The toolkit takes the new scale as it handles the message: the region follows after.
    const HWND window = msg.hwnd;
    QTimer::singleShot(0, form, [this, window, form = QPointer<QWidget>(form)] {
      if (form) Follow(window, form->devicePixelRatioF());
    });
  }
  return false;
}

// Setting the region moves the window in the system's eyes, which comes back here: by then the
// region is the one last set, at the scale it was set at.
void ScaledRegions::Follow(HWND window, qreal scale) {
  HRGN current = EmptyRegion();
  if (GetWindowRgn(window, current) == ERROR) {
    DeleteObject(current);
    return Forget(window);
  }
  auto known = given_.find(window);
  if (known != given_.end() && EqualRgn(current, known->second.scaled)) {
    DeleteObject(current);
    if (known->second.scale == scale) return;
  } else {
    Forget(window);
    known = given_.emplace(window, Given{current, CopyOf(current), 1}).first;
    if (scale == 1) return;
  }
  Given& given = known->second;
  HRGN scaled = ScaledBy(given.own, scale);
  DeleteObject(given.scaled);
  given.scaled = CopyOf(scaled);
  given.scale = scale;
  SetWindowRgn(window, scaled, TRUE);
}

void ScaledRegions::Forget(HWND window) {
  const auto known = given_.find(window);
  if (known == given_.end()) return;
  DeleteObject(known->second.own);
  DeleteObject(known->second.scaled);
  given_.erase(known);
}
