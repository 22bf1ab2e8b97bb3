/*
 * Renders a widget into an image over mapped pages, which the image's cleanup function unmaps with
 * its last copy.
 */
#include "forms/window_picture.h"

#include <QImage>
#include <QWidget>

#include <cstddef>

#include "forms/picture_pages.h"

QImage PaintedWindow(QWidget* window) {
  const qreal ratio = window->devicePixelRatioF();
  const QSize size = window->size() * ratio;
  // Four bytes a pixel: 400 x 300 at ratio 1.5 gives 600 x 450 pixels and a stride of 2400.
  const int stride = size.width() * 4;
  uchar* pixels = PicturePages::Map(std::size_t(stride) * std::size_t(size.height()));
  if (!pixels) return {};
  QImage picture(pixels, size.width(), size.height(), stride, QImage::Format_ARGB32_Premultiplied,
                 &PicturePages::Unmap, pixels);
  picture.setDevicePixelRatio(ratio);
  window->render(&picture);
  return picture;
}
