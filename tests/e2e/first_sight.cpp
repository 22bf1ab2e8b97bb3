// Reads what a program's top-level windows show at the moment they are mapped, before the
// program can have answered the server's expose with a paint of its own. It listens on the root
// window of a display without a window manager, prints "ready", then, as each of the first N
// windows mapped there reaches it, reads the window's pixels at once and writes them to
// FOLDER/window-K.ppm (K from 1), printing that path.
//
//   first_sight N FOLDER
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct Size {
  uint16_t width = 0, height = 0;
};

// A window of 24 or 32 bits, four bytes a pixel, blue first, as 8-bit RGB.
bool WritePicture(xcb_connection_t* x, xcb_window_t window, Size size, const std::string& path) {
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, size.width, size.height, ~0u),
      nullptr);
  const bool fourBytes = image && xcb_get_image_data_length(image) == size.width * size.height * 4;
  std::FILE* file = fourBytes ? std::fopen(path.c_str(), "wb") : nullptr;
  if (file) {
    std::fprintf(file, "P6\n%d %d\n255\n", size.width, size.height);
    const uint8_t* pixel = xcb_get_image_data(image);
    for (int i = 0; i < size.width * size.height; ++i, pixel += 4) {
      const uint8_t rgb[3] = {pixel[2], pixel[1], pixel[0]};
      std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
  }
  std::free(image);
  return file != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: first_sight N FOLDER\n", stderr);
    return 2;
  }
  const int wanted = std::atoi(argv[1]);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fputs("first_sight: no X display\n", stderr);
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // listening now
  std::puts("ready");
  std::fflush(stdout);
  // Sizes as the windows are made and changed, so that a map needs no question before the read.
  std::map<xcb_window_t, Size> sizes;
  int written = 0;
  while (written < wanted) {
    xcb_generic_event_t* event = xcb_wait_for_event(x);
    if (!event) return 1;
    const uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_CREATE_NOTIFY) {
      const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
      sizes[create->window] = {create->width, create->height};
    } else if (kind == XCB_CONFIGURE_NOTIFY) {
      const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
      sizes[configure->window] = {configure->width, configure->height};
    } else if (kind == XCB_MAP_NOTIFY) {
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      const std::string path =
          std::string(argv[2]) + "/window-" + std::to_string(written + 1) + ".ppm";
      if (!WritePicture(x, window, sizes[window], path)) {
        std::fprintf(stderr, "first_sight: could not read window 0x%x\n", window);
        return 1;
      }
      std::puts(path.c_str());
      std::fflush(stdout);
      ++written;
    }
    std::free(event);
  }
  return 0;
}
