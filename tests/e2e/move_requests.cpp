// Stands in for a window manager that moves windows for its clients, to read what such a window
// manager is told: it says on the root window that it takes _NET_WM_MOVERESIZE, prints "ready"
// once it listens, then prints each such request sent to the root window as one line,
// "x_root y_root direction button source", the message's five values in EWMH's order.
// It moves nothing, and redirects nothing.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

int main() {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fputs("move_requests: no X display\n", stderr);
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const xcb_atom_t moveResize = Atom(x, "_NET_WM_MOVERESIZE");
  // A request sent to the root window reaches those that listen there for either
  // substructure mask; only one client may redirect, and that one is not needed.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                      1, &moveResize);
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // all done
  std::puts("ready");
  std::fflush(stdout);
  while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == moveResize &&
        message->format == 32) {
      const uint32_t* values = message->data.data32;
      std::printf("%d %d %u %u %u\n", static_cast<int32_t>(values[0]),
                  static_cast<int32_t>(values[1]), values[2], values[3], values[4]);
      std::fflush(stdout);
    }
    std::free(event);
  }
  return 0;
}
