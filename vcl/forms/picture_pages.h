#pragma once

#include <cstddef>

// Memory for one picture of a window's size, handed back whole with it (forms/linux,
// forms/windows).
struct PicturePages {
  // The picture's pixels, aligned for any pixel format; null where there is no memory for them.
  static unsigned char* Map(std::size_t bytes);
  static void Unmap(void* pixels);
};
