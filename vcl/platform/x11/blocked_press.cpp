/*
 * Drops a button press, core or X Input, before Qt handles it when it lands on a top-level window
 * of the program that the modal window blocks. With no modal window up, events pass at once;
 * otherwise the filter reads the pressed window's id from the event, finds the top-level window
 * with that id and climbs its transient parents to see whether it hangs from the modal one. Other
 * events go on to the toolkit.
 */
#include "platform/x11/blocked_press.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "platform/x11/xcb_reply.h"

namespace {

constexpr uint16_t kXInputButtonPress = 4;
// Where an input event of the X Input extension names the window it is for.
constexpr std::size_t kXInputEventWindowAt = 24;

uint8_t XInputOpcode(xcb_connection_t* connection) {
  const char name[] = "XInputExtension";
  const Owned<xcb_query_extension_reply_t> reply(
      xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name),
                                nullptr),
      &std::free);
  // Extensions have opcodes from 128 up, so the 0 of a missing one matches no generic event.
  return reply && reply->present ? reply->major_opcode : 0;
}

// The climb starts at the window itself, so the modal window counts as its own; a popup whose
// transient parent is the modal window matches at the second step.
bool OwnedBy(const QWindow* window, const QWindow* owner) {
  for (const QWindow* w = window; w; w = w->transientParent())
    if (w == owner) return true;
  return false;
}

class BlockedPressFilter : public QAbstractNativeEventFilter {
 public:
  explicit BlockedPressFilter(xcb_connection_t* connection) : connection_(connection) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || type != "xcb_generic_event_t") return false;
    const xcb_window_t pressed = PressedWindow(static_cast<const xcb_generic_event_t*>(message));
    if (pressed == XCB_WINDOW_NONE) return false;
    // The handle is looked at first, as winId would create a native window where there is none.
    for (const QWindow* window : QGuiApplication::topLevelWindows())
      if (window->handle() && window->winId() == pressed) return !OwnedBy(window, modal);
    return false;
  }

 private:
  xcb_window_t PressedWindow(const xcb_generic_event_t* event) {
    // The top bit only marks an event sent by another client: 0x84 becomes 4, a press like any
    // other.
    const uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_BUTTON_PRESS)
      return reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
    if (kind != XCB_GE_GENERIC) return XCB_WINDOW_NONE;
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    if (xinput_ < 0) xinput_ = XInputOpcode(connection_);
    if (generic->extension != xinput_ || generic->event_type != kXInputButtonPress)
      return XCB_WINDOW_NONE;
    xcb_window_t window;
    std::memcpy(&window, reinterpret_cast<const char*>(event) + kXInputEventWindowAt,
                sizeof window);
    return window;
  }

  xcb_connection_t* connection_;
  int xinput_ = -1;  // asked of the server at the first press while a modal window is up
};

}  // namespace

void KeepBlockedPressesFromToolkit(xcb_connection_t* connection) {
  // Lives as long as the application; Qt only keeps a pointer to it.
  static BlockedPressFilter filter(connection);
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}
