/*
 * Checks how a picture holder picks, keeps, replaces and drops its graphic. Two helpers build tiny
 * JPEG and BMP files in memory, and the fixture counts change notices in one counter. Each test
 * therefore checks both what is held and how often the owner was told, and the expected counts
 * depend on the order of the calls before them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/jpeg.h"
#include "vcl/jpeg_encoder.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes SmallJpeg() {
  return EncodeJpeg(20, 10, 90, [](int, int) { return Rgb{0, 128, 0}; });
}

// A 1 x 1 white 24-bit BMP.
Bytes SmallBmp() {
  // 58 bytes are 54 of headers plus one pixel row: three colour bytes and one of padding, since
  // BMP rows fill whole 4-byte words. Header fields not listed below stay zero.
  Bytes bytes(58, 0);
  const unsigned char header[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40,
                                  0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1, 0, 24};
  std::copy(std::begin(header), std::end(header), bytes.begin());
  bytes[54] = bytes[55] = bytes[56] = 0xFF;
  return bytes;
}

class PictureTest : public ::testing::Test {
 protected:
  PictureTest() {
    picture.OnChange = [this] { ++changes; };
  }

  TPicture picture;
  int changes = 0;
};

TEST_F(PictureTest, StartsEmpty) {
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
}

TEST_F(PictureTest, LoadChoosesTheKindByContent) {
  picture.LoadFromBytes("photo.jpg", SmallJpeg());
  ASSERT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 20);
  EXPECT_EQ(picture.Height(), 10);
  // The name says nothing: a BMP under a .jpg name is still a bitmap.
  picture.LoadFromBytes("button.jpg", SmallBmp());
  ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Graphic()->AsBitmap(1)->Pixel(0, 0), clWhite);
  EXPECT_EQ(changes, 2);
}

TEST_F(PictureTest, UnknownOrBadContentThrowsAndKeepsThePicture) {
  picture.LoadFromBytes("button.bmp", SmallBmp());
  EXPECT_THROW(picture.LoadFromBytes("icon.png", Bytes{0x89, 'P', 'N', 'G'}), std::runtime_error);
  Bytes cut = SmallBmp();
  cut.pop_back();
  EXPECT_THROW(picture.LoadFromBytes("button.bmp", cut), std::runtime_error);
  // These two bytes are only the JPEG start marker, so the content looks like a JPEG but holds no
  // image.
  EXPECT_THROW(picture.LoadFromBytes("photo.jpg", Bytes{0xFF, 0xD8}), std::runtime_error);
  EXPECT_EQ(picture.Width(), 1);
  // Only the first load counts; a load that throws must not fire the event.
  EXPECT_EQ(changes, 1);
  try {
    picture.LoadFromBytes("icon.png", Bytes{0x89, 'P', 'N', 'G'});
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "icon.png: neither a JPEG nor a BMP picture");
  }
}

TEST_F(PictureTest, BitmapReplacesAnythingElseWithAnEmptyBitmap) {
  TBitmap* made = picture.Bitmap();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Empty());
  EXPECT_EQ(picture.Bitmap(), made);
  EXPECT_EQ(changes, 1);
  picture.LoadFromBytes("photo.jpg", SmallJpeg());
  TBitmap* replaced = picture.Bitmap();
  EXPECT_EQ(picture.Graphic(), replaced);
  EXPECT_TRUE(replaced->Empty());
  // One for the bitmap made on first request, one for the JPEG, one for the bitmap that replaced
  // it; asking again for a held bitmap adds none.
  EXPECT_EQ(changes, 3);
}

TEST_F(PictureTest, DrawingOnTheHeldBitmapIsAChange) {
  TBitmap* bitmap = picture.Bitmap();
  bitmap->SetSize(4, 4);
  EXPECT_EQ(picture.Width(), 4);
  const int afterSize = changes;
  bitmap->Canvas()->FillRect(Rect(0, 0, 4, 4));
  bitmap->Canvas()->MoveTo(0, 0);
  bitmap->Canvas()->LineTo(3, 0);
  // Three canvas calls give two changes, because moving the pen paints nothing.
  EXPECT_EQ(changes, afterSize + 2);
}

TEST_F(PictureTest, ClearEmptiesAndFiresOnlyWhenSomethingWasHeld) {
  picture.Clear();
  EXPECT_EQ(changes, 0);
  picture.Bitmap()->SetSize(3, 3);
  picture.Clear();
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);
  // Making the bitmap, sizing it and clearing it give one each; the first Clear found nothing to
  // drop.
  EXPECT_EQ(changes, 3);
}

}  // namespace
