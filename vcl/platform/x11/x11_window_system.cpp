#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/screen_pixel.h"
#include "platform/window_systems.h"
#include "platform/x11/blocked_press.h"
#include "platform/x11/destroyed_windows.h"
#include "platform/x11/map_picture.h"
#include "platform/x11/xcb_reply.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                           0, 4096),
          nullptr),
      &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == atom) return true;
  return false;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool WindowManagerMoves(xcb_connection_t* connection) {
  const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
  return moveResize != XCB_ATOM_NONE &&
         WindowManagerSupports(connection, Root(connection), moveResize);
}

// The server's pixel under a point in the toolkit's coordinates, by the screen it is on.
QPoint ServerPoint(const QWindow* window, const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen) screen = window->screen();
  return ScreenPixel(point, screen->geometry().topLeft(), screen->devicePixelRatio());
}

void SendMoveResize(xcb_connection_t* connection, QWindow* window, const QPoint& press,
                    uint32_t action) {
  const QPoint at = ServerPoint(window, press);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window->winId());
  message.type = Atom(connection, "_NET_WM_MOVERESIZE");
  message.data.data32[0] = static_cast<uint32_t>(at.x());
  message.data.data32[1] = static_cast<uint32_t>(at.y());
  message.data.data32[2] = action;
  message.data.data32[3] = XCB_BUTTON_INDEX_1;
  message.data.data32[4] = 1;  // asked for by an application
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// An X11 window manager that moves windows is told where the press was and follows the pointer
// from there; the server tells whether the button is down.
class X11WindowSystem : public QtWindowSystem {
 public:
  // Made as the application starts, before any window.
  explicit X11WindowSystem(xcb_connection_t* connection) : connection_(connection) {
    KeepBlockedPressesFromToolkit(connection);
    CloseWindowsDestroyedFromOutside();
  }

  // The window manager moves the window by how far the pointer goes from the point it is told,
  // so a move that starts after some motion is told the press, not where the pointer is now.
  bool StartMove(QWindow* window, const QPoint& press) const override {
    if (!window || !MovesWindowsItself()) return false;
    // The window manager takes the pointer over; it cannot while the program holds it.
    xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    SendMoveResize(connection_, window, press, 8);  // _NET_WM_MOVERESIZE_MOVE
    return true;
  }

  void CancelMove(QWindow* window) const override {
    if (window) SendMoveResize(connection_, window, {}, 11);  // ..._CANCEL
  }

  bool MovesWindowsItself() const override { return WindowManagerMoves(connection_); }

  bool ShowsPicturesAtMap() const override { return true; }
  void ShowAtMap(QWindow* window, const QImage& picture) const override {
    if (window && window->handle())
      ShowPictureAtMap(connection_, static_cast<xcb_window_t>(window->winId()), picture);
  }

  // Qt's pictures have no format for fewer bits a pixel, and it paints nothing there.
  std::string WhyCannotDraw() const override {
    constexpr int kLeastDepth = 15;
    const int depth = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root_depth;
    if (depth >= kLeastDepth) return {};
    return "экран " + qEnvironmentVariable("DISPLAY").toStdString() + " глубиной " +
           std::to_string(depth) + " бит: программа рисует только на экранах от " +
           std::to_string(kLeastDepth) + " бит";
  }

  // The AT-SPI bus launcher sets it on the root window as it starts the bus.
  std::string AccessibilityBusAddress() const override {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, Root(connection_), Atom(connection_, "AT_SPI_BUS"),
                             XCB_ATOM_STRING, 0, 1024),
            nullptr),
        &std::free);
    if (!reply || reply->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
  }

  // The server's word, not the events read so far: a tap's release may be on its way.
  bool LeftButtonHeld() const override {
    const Owned<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, Root(connection_)),
                                nullptr),
        &std::free);
    return reply && (reply->mask & XCB_BUTTON_MASK_1);
  }

 private:
  xcb_connection_t* connection_;
};

}  // namespace

// Without the server's connection, as Qt hands none, the portable answers.
std::unique_ptr<WindowSystem> MakeX11WindowSystem() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return std::make_unique<QtWindowSystem>();
  return std::make_unique<X11WindowSystem>(x11->connection());
}
