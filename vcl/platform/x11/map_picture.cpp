#include "platform/x11/map_picture.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSysInfo>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/x11/xcb_reply.h"

namespace {

const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
         xcb_depth_next(&depth))
      for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
           xcb_visualtype_next(&visual))
        if (visual.data->visual_id == id) return visual.data;
  return nullptr;
}

// Whether the server takes the toolkit's 32-bit pixels as they lie in memory: four bytes a
// pixel, blue first, for a window of this depth and visual.
bool TakesPixelsAsTheyLie(const xcb_setup_t* setup, uint8_t depth, const xcb_visualtype_t* visual) {
  if (QSysInfo::ByteOrder != QSysInfo::LittleEndian ||
      setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (depth != 24 && depth != 32))
    return false;
  bool fourBytes = false;
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
    if (format.data->depth == depth) fourBytes = format.data->bits_per_pixel == 32;
  return fourBytes && visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
         visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

void PutPicture(xcb_connection_t* connection, xcb_pixmap_t pixmap, uint8_t depth,
                const QImage& picture) {
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_gc(connection, gc, pixmap, 0, nullptr);
  // As many rows a request as the server takes, with the request's own 24 bytes.
  const uint32_t room = xcb_get_maximum_request_length(connection) * 4 - 24;
  const int stride = static_cast<int>(picture.bytesPerLine());
  const int rowsEach = std::max(1, static_cast<int>(room / stride));
  for (int y = 0; y < picture.height(); y += rowsEach) {
    const int rows = std::min(rowsEach, picture.height() - y);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, picture.width(), rows, 0, y, 0,
                  depth, rows * stride, picture.constScanLine(y));
  }
  xcb_free_gc(connection, gc);
}

// Empties the background of each window given a picture once the server first exposes it: by
// then the server has painted the picture, and the toolkit paints its own on that expose.
class FirstExposeWatch : public QAbstractNativeEventFilter {
 public:
  explicit FirstExposeWatch(xcb_connection_t* connection) : connection_(connection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  void Await(xcb_window_t window) { waiting_.insert(window); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (waiting_.empty() || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_EXPOSE) return false;
    const xcb_window_t window = reinterpret_cast<const xcb_expose_event_t*>(event)->window;
    if (waiting_.erase(window) == 0) return false;
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection_, window, XCB_CW_BACK_PIXMAP, &none);
    return false;
  }

 private:
  xcb_connection_t* connection_;
  std::set<xcb_window_t> waiting_;
};

}  // namespace

void ShowPictureAtMap(xcb_connection_t* connection, xcb_window_t window, const QImage& picture) {
  const auto geometryAsked = xcb_get_geometry(connection, window);
  const auto attributesAsked = xcb_get_window_attributes(connection, window);
  const Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, geometryAsked, nullptr), &std::free);
  const Owned<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, attributesAsked, nullptr), &std::free);
  if (!geometry || !attributes || picture.width() != geometry->width ||
      picture.height() != geometry->height ||
      !TakesPixelsAsTheyLie(xcb_get_setup(connection), geometry->depth,
                            FindVisual(xcb_get_setup(connection), attributes->visual)))
    return;
  // Premultiplied, as the server reads a 32-bit window's alpha so; at 24 bits it skips that byte.
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const xcb_pixmap_t pixmap = xcb_generate_id(connection);
  xcb_create_pixmap(connection, geometry->depth, pixmap, window, geometry->width, geometry->height);
  PutPicture(connection, pixmap, geometry->depth, pixels);
  xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXMAP, &pixmap);
  // The window holds the pixmap from here on, until its background is emptied.
  xcb_free_pixmap(connection, pixmap);
  xcb_flush(connection);
  static FirstExposeWatch watch(connection);
  watch.Await(window);
}
