#include <sys/mman.h>

#include "forms/picture_pages.h"

// Pages mapped for one picture: a picture of a window's size from malloc would stay in the heap
// once freed, as malloc raises its bar for mapping pages of their own to the size of the last
// such block freed.
namespace {
constexpr std::size_t kHead = 64;  // the mapping's length, and the pixels aligned
}  // namespace

unsigned char* PicturePages::Map(std::size_t bytes) {
  void* pages =
      mmap(nullptr, kHead + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return nullptr;
  *static_cast<std::size_t*>(pages) = kHead + bytes;
  return static_cast<unsigned char*>(pages) + kHead;
}

void PicturePages::Unmap(void* pixels) {
  void* pages = static_cast<unsigned char*>(pixels) - kHead;
  munmap(pages, *static_cast<std::size_t*>(pages));
}
