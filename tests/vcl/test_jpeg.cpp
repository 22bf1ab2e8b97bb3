/*
 * Makes JPEG data in memory and checks how TJPEGImage loads and decodes it. Loading reads the
 * header and gives the size, or throws; the pixels are made at the first call of Decoded and then
 * kept. A failure while decoding does not throw: it gives null, is kept in LastError and is
 * reported once. The fixture collects such reports, so that a test can also show that there were
 * none.
 */
#include "vcl/jpeg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/errors.h"
#include "vcl/jpeg_encoder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// 48 x 32: red on the left half, blue on the right.
Bytes TwoColourJpeg() {
  return EncodeJpeg(48, 32, 95, [](int x, int) {
    return x < 24 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
  });
}

// Finds the FF DA marker that opens the scan and skips its header, giving the index of the first
// compressed byte. The two bytes after the marker are a big-endian length that includes
// themselves: 00 0C gives i + 2 + 12. Without a marker the result is 0.
std::size_t ScanDataStart(const Bytes& jpeg) {
  for (std::size_t i = 0; i + 3 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]);
  }
  return 0;
}

// JPEG loses detail, so colours are compared loosely: 247 passes for 255, 246 does not. The bytes
// are promoted to int, so the difference cannot wrap.
bool Near(std::uint8_t actual, std::uint8_t expected) {
  return std::abs(actual - expected) <= 8;
}

// Keeps what ReportError receives while a test runs.
class JpegTest : public ::testing::Test {
 protected:
  JpegTest() {
    SetErrorReporter([this](const std::string& m) { reported.push_back(m); });
  }
  // The reporter holds a pointer to the fixture, so it must be removed before the fixture is gone.
  ~JpegTest() override { SetErrorReporter(nullptr); }

  // Loads (which must succeed) and decodes twice, as two repaints would.
  void ExpectDecodeFails(const Bytes& bytes, const std::string& message) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes("background.jpg", bytes);
    EXPECT_EQ(jpeg.Decoded(), nullptr);
    // The second call must give null again without a second report; the last check demands exactly
    // one.
    EXPECT_EQ(jpeg.Decoded(), nullptr);
    EXPECT_EQ(jpeg.AsBitmap(jpeg.Height()), nullptr);
    EXPECT_EQ(jpeg.LastError(), message);
    EXPECT_EQ(reported, std::vector<std::string>{message});
  }

  std::vector<std::string> reported;
};

TEST_F(JpegTest, SizeIsKnownAtLoadAndPixelsAtFirstDecode) {
  TJPEGImage jpeg;
  jpeg.LoadFromBytes("background.jpg", TwoColourJpeg());
  EXPECT_EQ(jpeg.Width(), 48);
  EXPECT_EQ(jpeg.Height(), 32);
  const TBitmap* pixels = jpeg.Decoded();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(jpeg.Decoded(), pixels);
  EXPECT_EQ(pixels->Width(), 48);
  EXPECT_EQ(pixels->Height(), 32);
  for (int y : {0, 31}) {
    const TColor left = pixels->Pixel(2, y);
    const TColor right = pixels->Pixel(45, y);
    EXPECT_TRUE(Near(GetRValue(left), 255) && Near(GetGValue(left), 0) && Near(GetBValue(left), 0))
        << std::hex << left;
    EXPECT_TRUE(Near(GetRValue(right), 0) && Near(GetGValue(right), 0) &&
                Near(GetBValue(right), 255))
        << std::hex << right;
    EXPECT_EQ(pixels->ScanLine(y)[2] >> 24, 0xFFu);
  }
  EXPECT_TRUE(reported.empty());
}

TEST_F(JpegTest, BytesReadInPlaceDecodeLikeACopy) {
  const Bytes bytes = TwoColourJpeg();
  TJPEGImage copied;
  TJPEGImage inPlace;
  copied.LoadFromBytes("background.jpg", bytes);
  inPlace.LoadInPlace("background.jpg", bytes);
  ASSERT_NE(copied.Decoded(), nullptr);
  ASSERT_NE(inPlace.Decoded(), nullptr);
  EXPECT_TRUE(std::equal(copied.Decoded()->Bits(), copied.Decoded()->Bits() + 48 * 32,
                         inPlace.Decoded()->Bits()));
  EXPECT_TRUE(reported.empty());
}

TEST_F(JpegTest, DroppedPixelsAreDecodedAgain) {
  const Bytes bytes = TwoColourJpeg();
  TJPEGImage jpeg;
  jpeg.LoadInPlace("background.jpg", bytes);
  ASSERT_NE(jpeg.Decoded(), nullptr);
  // A copy, because dropping the pixels destroys the bitmap they are in; the live count going down
  // by one shows that.
  const std::vector<std::uint32_t> first(jpeg.Decoded()->Bits(), jpeg.Decoded()->Bits() + 48 * 32);
  const long live = TBitmap::LiveCount();
  jpeg.DropDecodedPixels();
  EXPECT_EQ(TBitmap::LiveCount(), live - 1);
  ASSERT_NE(jpeg.Decoded(), nullptr);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), jpeg.Decoded()->Bits()));
  EXPECT_TRUE(reported.empty());
}

TEST_F(JpegTest, TopRowsAloneAreTheTopOfTheWholePicture) {
  const Bytes bytes = EncodeJpeg(40, 30, 90, [](int x, int y) {
    // The largest values are 39 * 6 = 234, 29 * 8 = 232 and 68 * 3 = 204, so none wraps in its
    // byte.
    return Rgb{std::uint8_t(x * 6), std::uint8_t(y * 8), std::uint8_t((x + y) * 3)};
  });
  TJPEGImage whole;
  whole.LoadInPlace("background.jpg", bytes);
  ASSERT_NE(whole.Decoded(), nullptr);
  TJPEGImage top;
  top.LoadInPlace("background.jpg", bytes);
  const TBitmap* rows = top.Decoded(11);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->Height(), 11);
  // Eleven rows already hold the top five, so the same bitmap is returned. The later call without
  // a count needs 30 rows and cannot be met from it.
  EXPECT_EQ(top.Decoded(5), rows);
  EXPECT_TRUE(std::equal(rows->Bits(), rows->Bits() + 40 * 11, whole.Decoded()->Bits()));
  ASSERT_NE(top.Decoded(), nullptr);
  EXPECT_EQ(top.Decoded()->Height(), 30);
  EXPECT_TRUE(std::equal(whole.Decoded()->Bits(), whole.Decoded()->Bits() + 40 * 30,
                         top.Decoded()->Bits()));
  EXPECT_TRUE(reported.empty());
}

TEST_F(JpegTest, TruncatedPictureFailsOnceWithoutRetrying) {
  Bytes bytes = TwoColourJpeg();
  // Cuts 20 bytes into the compressed data, so the header is whole and loading succeeds, and the
  // failure comes at decoding.
  bytes.resize(ScanDataStart(bytes) + 20);
  ExpectDecodeFails(bytes, "background.jpg: JPEG data is truncated");
}

TEST_F(JpegTest, PictureMissingOnlyItsEndMarkerIsTruncated) {
  Bytes bytes = TwoColourJpeg();
  // The last two bytes are the end marker, FF D9.
  bytes.resize(bytes.size() - 2);
  ExpectDecodeFails(bytes, "background.jpg: JPEG data is truncated");
}

TEST_F(JpegTest, CorruptedScanDataFailsWithLibjpegsMessage) {
  Bytes bytes = TwoColourJpeg();
  // A run of one bits is no Huffman code.
  for (std::size_t i = ScanDataStart(bytes) + 10; i + 4 < bytes.size(); i += 2) {
    // In scan data an FF byte is followed by 00, or it would be read as a marker. The loop bound
    // leaves the end marker whole, so the fault is the bad code and not a missing end.
    bytes[i] = 0xFF;
    bytes[i + 1] = 0x00;
  }
  ExpectDecodeFails(bytes, "background.jpg: Corrupt JPEG data: bad Huffman code");
}

struct BadHeaderCase {
  const char* what;
  Bytes bytes;
  const char* message;
};

TEST_F(JpegTest, BadHeaderThrowsAtLoadNamingThePicture) {
  const Bytes good = TwoColourJpeg();
  const BadHeaderCase cases[] = {
      {"cut in the header", Bytes(good.begin(), good.begin() + 30),
       "logo.jpg: JPEG data is truncated"},
      {"not a JPEG", Bytes{'G', 'I', 'F', '8'}, "logo.jpg: Not a JPEG file: starts with 0x47 0x49"},
      {"empty", Bytes{}, "logo.jpg: Empty input file"},
  };
  for (const BadHeaderCase& c : cases) {
    TJPEGImage jpeg;
    // Loaded first so that the checks after the failure can show that a refused header leaves the
    // earlier picture, 48 wide, in place.
    jpeg.LoadFromBytes("kept.jpg", good);
    try {
      jpeg.LoadFromBytes("logo.jpg", c.bytes);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.what;
    }
    EXPECT_EQ(jpeg.Width(), 48) << c.what;
    EXPECT_NE(jpeg.Decoded(), nullptr) << c.what;
  }
  EXPECT_TRUE(reported.empty());
}

}  // namespace
