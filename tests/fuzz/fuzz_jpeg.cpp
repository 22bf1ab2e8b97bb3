// Any bytes given as a JPEG picture: the header is read or refused with std::runtime_error,
// and the pixels are decoded or refused with an error of their own.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/errors.h"
#include "vcl/jpeg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetErrorReporter([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TJPEGImage jpeg;
  try {
    jpeg.LoadFromBytes("fuzz.jpg", std::vector<unsigned char>(data, data + size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  if (const TBitmap* pixels = jpeg.Decoded()) {
    if (pixels->Width() != jpeg.Width() || pixels->Height() != jpeg.Height()) __builtin_trap();
  } else if (jpeg.LastError().empty()) {
    __builtin_trap();
  }
  return 0;
}
