/*
 * Reads icons in two stages: ReadIcoDirectory lists the pictures with their sizes and places in
 * the file, and ReadIcoPicture decodes one of them into pixels the caller has allocated. Only
 * uncompressed pictures with 8-bit palette indices are decoded. Bad input is reported by an empty
 * list or by false, not by an exception. The decoder makes its checks before it writes, so a
 * refused picture leaves the pixels untouched.
 */
#include "graphics/ico_reader.h"

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteSize = 256 * 4;

std::uint32_t U16(std::span<const unsigned char> bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}
std::uint32_t U32(std::span<const unsigned char> bytes, std::size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

// Rows are padded to whole 4-byte words.
std::size_t RowBytes(int width, int bitsPerPixel) {
  // At 1 bit per pixel, a width of 48 gives 79 / 32 = 2 words, so 8 bytes.
  return (std::size_t(width) * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

std::vector<IcoPicture> ReadIcoDirectory(std::span<const unsigned char> bytes) {
  if (bytes.size() < kDirectorySize || U16(bytes, 0) != 0 || U16(bytes, 2) != 1) return {};
  const std::size_t count = U16(bytes, 4);
  if (bytes.size() < kDirectorySize + count * kEntrySize) return {};
  std::vector<IcoPicture> pictures;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectorySize + i * kEntrySize;
    // A side of 256 is written as 0.
    const int width = bytes[entry] ? bytes[entry] : 256;
    const int height = bytes[entry + 1] ? bytes[entry + 1] : 256;
    // Offset and size are taken over unchecked; ReadIcoPicture tests them against the file.
    pictures.push_back({width, height, U32(bytes, entry + 12), U32(bytes, entry + 8)});
  }
  return pictures;
}

bool ReadIcoPicture(std::span<const unsigned char> bytes, const IcoPicture& picture,
                    std::span<std::uint32_t> pixels) {
  // Comparing the size with what remains after the offset avoids a sum that could wrap.
  if (picture.offset > bytes.size() || picture.size > bytes.size() - picture.offset) return false;
  const auto data = bytes.subspan(picture.offset, picture.size);
  const int width = picture.width, height = picture.height;
  // The header's height is twice the picture's because it counts the colour rows and the mask rows
  // below them.
  if (data.size() < kInfoHeaderSize || U32(data, 0) != kInfoHeaderSize ||
      U32(data, 4) != std::uint32_t(width) || U32(data, 8) != 2 * std::uint32_t(height) ||
      U16(data, 14) != 8 || U32(data, 16) != 0 || pixels.size() != std::size_t(width) * height)
    return false;
  const std::size_t pixelRow = RowBytes(width, 8), maskRow = RowBytes(width, 1);
  const std::size_t pixelsAt = kInfoHeaderSize + kPaletteSize;
  const std::size_t maskAt = pixelsAt + pixelRow * height;
  if (data.size() < maskAt + maskRow * height) return false;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = height - 1 - y;  // bottom-up
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 tests 0x20 in the row's second byte. A set
      // bit means transparent.
      const bool transparent = data[maskAt + row * maskRow + x / 8] & (0x80 >> (x % 8));
      // The pixel byte picks a 4-byte palette entry, stored blue, green, red. An index of at most
      // 255 stays inside the 1024-byte palette.
      const std::size_t colour = kInfoHeaderSize + 4 * data[pixelsAt + row * pixelRow + x];
      pixels[std::size_t(y) * width + x] =
          transparent ? 0
                      : 0xFF000000u | data[colour + 2] << 16 | data[colour + 1] << 8 | data[colour];
    }
  }
  return true;
}
