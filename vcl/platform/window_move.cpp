#include "platform/window_move.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kernel/qt_bridge.h"

namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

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

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return QGuiApplication::platformName() == u"xcb" && x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool WindowManagerMoves(xcb_connection_t* connection) {
  const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
  return moveResize != XCB_ATOM_NONE &&
         WindowManagerSupports(connection, Root(connection), moveResize);
}

// The server's word, not the events read so far: a tap's release may be on its way.
bool LeftButtonDown(xcb_connection_t* connection) {
  const Owned<xcb_query_pointer_reply_t> reply(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, Root(connection)),
                              nullptr),
      &std::free);
  return reply && (reply->mask & XCB_BUTTON_MASK_1);
}

// The server's pixel under a point in the toolkit's coordinates: Qt keeps each screen's origin
// as it is in pixels and scales only what lies beyond it.
QPoint ServerPoint(const QWindow* window, const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen) screen = window->screen();
  const QPoint origin = screen->geometry().topLeft();
  return origin + (point - origin) * screen->devicePixelRatio();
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

// The window manager moves the window by how far the pointer goes from the point it is told,
// so a move that starts after some motion is told the press, not where the pointer is now. It
// follows the pointer until the button is released, so it is asked only while the button is
// down; once it is up the drag is over and there is nothing left to move.
bool StartX11Move(xcb_connection_t* connection, QWindow* window, const QPoint& press) {
  if (!WindowManagerMoves(connection)) return false;
  if (!LeftButtonDown(connection)) return true;
  // The window manager takes the pointer over; it cannot while the program holds it.
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  SendMoveResize(connection, window, press, 8);  // _NET_WM_MOVERESIZE_MOVE
  return true;
}

}  // namespace

bool MoveAskedAtPress() {
  if (OnWayland()) return true;
  xcb_connection_t* connection = X11Connection();
  return connection && WindowManagerMoves(connection);
}

bool StartWindowMove(QWindow* window, const QPoint& press) {
  if (!window) return false;
  if (xcb_connection_t* connection = X11Connection())
    return StartX11Move(connection, window, press);
  return window->startSystemMove();
}

void CancelWindowMove(QWindow* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection && window) SendMoveResize(connection, window, {}, 11);  // ..._CANCEL
}
