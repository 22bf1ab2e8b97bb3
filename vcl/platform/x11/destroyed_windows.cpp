#include "platform/x11/destroyed_windows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

QWindow* WindowOf(xcb_window_t id) {
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->handle() && window->winId() == id) return window;
  return nullptr;
}

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // A window the toolkit destroyed itself no longer has its handle.
    QWindow* window = destroyed->event == destroyed->window ? WindowOf(destroyed->window) : nullptr;
    if (!window) return false;
    // From the loop, not from within the toolkit's reading of the server's events.
    QTimer::singleShot(0, window, [window = QPointer<QWindow>(window)] {
      if (window) window->close();
      if (window) window->destroy();
    });
    return false;
  }
};

}  // namespace

void CloseWindowsDestroyedFromOutside() {
  // Lives as long as the application; Qt only keeps a pointer to it.
  static DestroyedWindowFilter filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}
