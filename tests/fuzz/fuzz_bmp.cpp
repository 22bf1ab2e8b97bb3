// Any bytes given as a BMP picture: read into the bitmap, or refused with std::runtime_error
// and the bitmap kept as it was.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "vcl/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  try {
    bitmap.LoadFromBytes("fuzz.bmp", std::vector<unsigned char>(data, data + size));
  } catch (const std::runtime_error&) {
    if (bitmap.Width() != 3 || bitmap.Height() != 2) __builtin_trap();
    return 0;
  }
  if (bitmap.Width() > 0 && bitmap.Height() > 0)
    (void)bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1);
  return 0;
}
