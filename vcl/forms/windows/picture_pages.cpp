#include "forms/picture_pages.h"
#include "vcl/windows.h"

// Pages of their own from the system, given back to it whole as the picture goes.
unsigned char* PicturePages::Map(std::size_t bytes) {
  return static_cast<unsigned char*>(
      VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

void PicturePages::Unmap(void* pixels) {
  VirtualFree(pixels, 0, MEM_RELEASE);
}
