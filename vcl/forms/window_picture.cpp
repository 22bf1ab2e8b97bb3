#include "forms/window_picture.h"

#include <sys/mman.h>
#include <QImage>
#include <QWidget>

#include <cstddef>

namespace {

// Pages mapped for one picture and handed back whole with it: a picture of a window's size from
// malloc would stay in the heap once freed, as malloc raises its bar for mapping pages of their
// own to the size of the last such block freed.
struct PicturePages {
  static uchar* Map(std::size_t bytes) {
    void* pages =
        mmap(nullptr, kHead + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    *static_cast<std::size_t*>(pages) = kHead + bytes;
    return static_cast<uchar*>(pages) + kHead;
  }
  static void Unmap(void* pixels) {
    void* pages = static_cast<uchar*>(pixels) - kHead;
    munmap(pages, *static_cast<std::size_t*>(pages));
  }
  static constexpr std::size_t kHead = 64;  // the mapping's length, and the pixels aligned
};

}  // namespace

QImage PaintedWindow(QWidget* window) {
  const qreal ratio = window->devicePixelRatioF();
  const QSize size = window->size() * ratio;
  const int stride = size.width() * 4;
  uchar* pixels = PicturePages::Map(std::size_t(stride) * std::size_t(size.height()));
  if (!pixels) return {};
  QImage picture(pixels, size.width(), size.height(), stride, QImage::Format_ARGB32_Premultiplied,
                 &PicturePages::Unmap, pixels);
  picture.setDevicePixelRatio(ratio);
  window->render(&picture);
  return picture;
}
