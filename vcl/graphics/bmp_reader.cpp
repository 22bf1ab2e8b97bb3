/*
 * Decodes a BMP file held in memory into opaque 32-bit pixels, top row first. ReadBmp wraps the
 * bytes in a short-lived parser whose Parse checks the headers, the compression and the sizes
 * before it allocates the image or touches pixel data. The reading helpers do no bounds checks of
 * their own, so each read depends on a size check made earlier. A failed check throws with the
 * picture's name in front.
 */
#include "graphics/bmp_reader.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

class BmpParser {
 public:
  BmpParser(const std::string& name, std::span<const unsigned char> bytes)
      : name_(name), bytes_(bytes) {}

  BmpImage Parse() const;

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::runtime_error(name_ + ": " + problem);
  }
  std::uint32_t U16(std::size_t at) const { return bytes_[at] | bytes_[at + 1] << 8; }
  std::uint32_t U32(std::size_t at) const { return U16(at) | std::uint32_t(U16(at + 2)) << 16; }
  std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
  void CheckMasks(std::uint32_t compression, int bitsPerPixel) const;

  // Held by reference, as the span is: the caller's name and bytes must outlive the parser.
  const std::string& name_;
  std::span<const unsigned char> bytes_;
};

void BmpParser::CheckMasks(std::uint32_t compression, int bitsPerPixel) const {
  if (compression == kBiRgb) return;
  if (compression != kBiBitfields || bitsPerPixel != 32) {
    Fail("unsupported BMP compression " + std::to_string(compression));
  }
  // The three masks directly follow the 40-byte info header, at byte 54. Only the layout that the
  // pixel loop reads is accepted.
  const std::size_t masks = kFileHeaderSize + kInfoHeaderSize;
  if (bytes_.size() < masks + 12) Fail("BMP data is truncated");
  if (U32(masks) != 0x00FF0000 || U32(masks + 4) != 0x0000FF00 || U32(masks + 8) != 0x000000FF) {
    Fail("unsupported BMP colour masks");
  }
}

BmpImage BmpParser::Parse() const {
  if (bytes_.size() < 2 || bytes_[0] != 'B' || bytes_[1] != 'M') Fail("not a BMP picture");
  if (bytes_.size() < kFileHeaderSize + kInfoHeaderSize) Fail("BMP data is truncated");
  const std::uint32_t dataOffset = U32(10);
  const std::uint32_t infoSize = U32(14);
  const std::int32_t width = I32(18);
  const std::int32_t rawHeight = I32(22);
  const int bitsPerPixel = int(U16(28));
  if (infoSize < kInfoHeaderSize) Fail("unsupported BMP header size " + std::to_string(infoSize));
  if (U16(26) != 1) Fail("BMP plane count is not 1");
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    Fail("unsupported BMP: " + std::to_string(bitsPerPixel) + " bits per pixel");
  }
  CheckMasks(U32(30), bitsPerPixel);
  // A negative height marks a top-down file. Widening first lets the lowest 32-bit value be
  // negated without overflow; the limit below then rejects it.
  const std::int64_t height = rawHeight < 0 ? -std::int64_t(rawHeight) : rawHeight;
  if (width <= 0 || height == 0 || height > INT32_MAX) {
    Fail("bad BMP size " + std::to_string(width) + " x " + std::to_string(rawHeight));
  }
  const std::size_t bytesPerPixel = std::size_t(bitsPerPixel / 8);
  // Rows are padded to 4 bytes: 5 pixels of 3 bytes take 15, so the stride is 16.
  const std::uint64_t stride = (std::uint64_t(width) * bytesPerPixel + 3) / 4 * 4;
  if (dataOffset < kFileHeaderSize + infoSize) {
    Fail("bad BMP pixel data offset " + std::to_string(dataOffset));
  }
  // The offset is compared first so that the subtraction cannot wrap. With both sides below 2^31,
  // stride times height still fits in 64 bits.
  if (dataOffset > bytes_.size() || stride * std::uint64_t(height) > bytes_.size() - dataOffset) {
    Fail("BMP data is truncated");
  }

  BmpImage image;
  image.width = width;
  image.height = int(height);
  image.pixels.resize(std::size_t(width) * std::size_t(height));
  for (int row = 0; row < image.height; ++row) {
    // In a bottom-up file of 10 rows, picture row 0 is file row 9.
    const int fileRow = rawHeight < 0 ? row : image.height - 1 - row;
    const unsigned char* source = bytes_.data() + dataOffset + std::size_t(fileRow) * stride;
    std::uint32_t* target = image.pixels.data() + std::size_t(row) * std::size_t(width);
    for (int x = 0; x < width; ++x, source += bytesPerPixel) {
      // The file stores blue, green, red. A fourth byte is skipped over, and the alpha is set to
      // opaque.
      target[x] =
          0xFF000000u | std::uint32_t(source[2]) << 16 | std::uint32_t(source[1]) << 8 | source[0];
    }
  }
  return image;
}

}  // namespace

BmpImage ReadBmp(const std::string& name, std::span<const unsigned char> bytes) {
  return BmpParser(name, bytes).Parse();
}
