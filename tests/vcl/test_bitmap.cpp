/*
 * Checks that TBitmap reads BMP files and keeps its own size and pixel rules. MakeBmp builds a
 * small valid file byte by byte; tests load it as it is or after changing header fields at their
 * offsets, and compare the picture through PixelRows. The offsets written in the tests therefore
 * depend on the layout MakeBmp produces.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/pixel_rows.h"

namespace {

using Bytes = std::vector<unsigned char>;

// BMP fields are little-endian, so the low byte goes first whatever machine runs the test. The
// bytes must already exist, as nothing is appended.
void Put16(Bytes& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = value & 0xFF;
  bytes[at + 1] = (value >> 8) & 0xFF;
}

void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value & 0xFFFF);
  Put16(bytes, at + 2, value >> 16);
}

// A 3 x 2 picture: top row red, white, gray; bottom row navy, purple, green.
const TColor kTopRow[] = {clRed, clWhite, clGray};
const TColor kBottomRow[] = {clNavy, clPurple, clGreen};
// The same two rows as PixelRows spells them, top row first.
const Rows kExpected{"RWg", "NPG"};

// The file as a painting program writes it; a negative height stores the rows top-down.
Bytes MakeBmp(int bitsPerPixel, bool topDown) {
  const std::size_t bytesPerPixel = std::size_t(bitsPerPixel / 8);
  // Rows are padded to a multiple of four bytes. At 24 bits the 9 bytes of three pixels become 12;
  // at 32 bits they are 12 already, so both files take 54 + 24 = 78 bytes.
  const std::size_t stride = (3 * bytesPerPixel + 3) / 4 * 4;
  Bytes bytes(54 + 2 * stride, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, std::uint32_t(bytes.size()));
  // Pixels start right after the 14-byte file header and the 40-byte information header.
  Put32(bytes, 10, 54);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, 3);
  Put32(bytes, 22, topDown ? std::uint32_t(-2) : 2);
  Put16(bytes, 26, 1);
  Put16(bytes, 28, std::uint32_t(bitsPerPixel));
  for (int row = 0; row < 2; ++row) {
    // Picks the top row for file row 0 when top-down and for file row 1 when bottom-up. With
    // topDown false, row 0 gives false == true's opposite case, the bottom row.
    const TColor* colours = (row == 0) == topDown ? kTopRow : kBottomRow;
    for (int x = 0; x < 3; ++x) {
      unsigned char* pixel = bytes.data() + 54 + std::size_t(row) * stride + x * bytesPerPixel;
      // Pixels are stored blue, green, red, the reverse of the usual naming.
      pixel[0] = GetBValue(colours[x]);
      pixel[1] = GetGValue(colours[x]);
      pixel[2] = GetRValue(colours[x]);
      if (bitsPerPixel == 32) pixel[3] = 0x00;  // alpha is not looked at
    }
  }
  return bytes;
}

TEST(BmpReading, ReadsBothRowOrdersAndBothDepths) {
  for (int bits : {24, 32}) {
    for (bool topDown : {false, true}) {
      TBitmap bitmap;
      bitmap.LoadFromBytes("button.bmp", MakeBmp(bits, topDown));
      EXPECT_EQ(PixelRows(bitmap), kExpected) << bits << " bits, top-down " << topDown;
      // The first pixel is opaque red in memory at either depth, although the 32-bit file stores
      // zero in its fourth byte.
      EXPECT_EQ(bitmap.ScanLine(0)[0], 0xFFFF0000u);
    }
  }
}

TEST(BmpReading, ReadsThirtyTwoBitsWithPlainColourMasks) {
  Bytes bytes = MakeBmp(32, false);
  // Makes room for three 4-byte masks after the headers, which moves the pixels from 54 to 66; the
  // offset field has to follow.
  bytes.insert(bytes.begin() + 54, 12, 0);
  Put32(bytes, 10, 66);
  Put32(bytes, 30, 3);  // BI_BITFIELDS
  Put32(bytes, 54, 0x00FF0000);
  Put32(bytes, 58, 0x0000FF00);
  Put32(bytes, 62, 0x000000FF);
  TBitmap bitmap;
  bitmap.LoadFromBytes("button.bmp", bytes);
  EXPECT_EQ(PixelRows(bitmap), kExpected);
  // Exchanging the red and blue masks gives an order the reader refuses instead of showing wrong
  // colours.
  Put32(bytes, 54, 0x000000FF);
  Put32(bytes, 62, 0x00FF0000);
  EXPECT_THROW(bitmap.LoadFromBytes("button.bmp", bytes), std::runtime_error);
}

// The spoil functions capture nothing, so plain function pointers can hold them.
struct BadBmpCase {
  const char* what;
  void (*spoil)(Bytes&);
  const char* message;
};

// Each entry spoils a good 24-bit, bottom-up file of 78 bytes. One byte less is already truncated,
// as row padding counts. The huge sizes must be refused without overflowing the size arithmetic,
// and height 0x80000000 is special because its negation does not fit an int.
const BadBmpCase kBadBmps[] = {
    {"not BM", [](Bytes& b) { b[1] = 'X'; }, "button.bmp: not a BMP picture"},
    {"header cut", [](Bytes& b) { b.resize(40); }, "button.bmp: BMP data is truncated"},
    {"last pixel byte cut", [](Bytes& b) { b.pop_back(); }, "button.bmp: BMP data is truncated"},
    {"offset past end", [](Bytes& b) { Put32(b, 10, 1000); }, "button.bmp: BMP data is truncated"},
    {"offset inside header", [](Bytes& b) { Put32(b, 10, 20); },
     "button.bmp: bad BMP pixel data offset 20"},
    {"huge width", [](Bytes& b) { Put32(b, 18, 0x7FFFFFFF); }, "button.bmp: BMP data is truncated"},
    {"huge height", [](Bytes& b) { Put32(b, 22, 0x7FFFFFFF); },
     "button.bmp: BMP data is truncated"},
    {"height past int", [](Bytes& b) { Put32(b, 22, 0x80000000); },
     "button.bmp: bad BMP size 3 x -2147483648"},
    {"zero width", [](Bytes& b) { Put32(b, 18, 0); }, "button.bmp: bad BMP size 0 x 2"},
    {"negative width", [](Bytes& b) { Put32(b, 18, std::uint32_t(-3)); },
     "button.bmp: bad BMP size -3 x 2"},
    {"zero height", [](Bytes& b) { Put32(b, 22, 0); }, "button.bmp: bad BMP size 3 x 0"},
    {"8 bits", [](Bytes& b) { Put16(b, 28, 8); }, "button.bmp: unsupported BMP: 8 bits per pixel"},
    {"RLE", [](Bytes& b) { Put32(b, 30, 1); }, "button.bmp: unsupported BMP compression 1"},
    {"two planes", [](Bytes& b) { Put16(b, 26, 2); }, "button.bmp: BMP plane count is not 1"},
    {"core header", [](Bytes& b) { Put32(b, 14, 12); },
     "button.bmp: unsupported BMP header size 12"},
};

TEST(BmpReading, BadFilesThrowNamingThePictureAndKeepTheBitmap) {
  for (const BadBmpCase& c : kBadBmps) {
    Bytes bytes = MakeBmp(24, false);
    c.spoil(bytes);
    TBitmap bitmap;
    // A size unlike the file's 3 x 2 shows afterwards that a failed load left the bitmap alone.
    bitmap.SetSize(1, 1);
    try {
      bitmap.LoadFromBytes("button.bmp", bytes);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
    EXPECT_EQ(bitmap.Width(), 1) << c.what;
    EXPECT_EQ(bitmap.Height(), 1) << c.what;
  }
}

TEST(Bitmap, SetSizeClearsToBlackAndNegativeSizesAreEmpty) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetSize(2, 2);
  bitmap.Canvas()->SetPixel(1, 1, clWhite);
  // The white pixel set before must not survive in the new size, even where storage is reused.
  bitmap.SetSize(3, 1);
  EXPECT_EQ(PixelRows(bitmap), Rows{"..."});
  bitmap.SetSize(-4, 3);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 0);
}

TEST(Bitmap, PixelOutsideTheBitmapThrows) {
  TBitmap bitmap;
  bitmap.SetSize(2, 2);
  // Valid coordinates are 0 and 1, so 2 is the first past the edge.
  EXPECT_THROW(bitmap.Pixel(2, 0), std::out_of_range);
  EXPECT_THROW(bitmap.Pixel(0, -1), std::out_of_range);
}

}  // namespace
