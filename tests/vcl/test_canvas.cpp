/*
 * Draws on a TBitmap through its canvas and compares the result pixel by pixel, then checks how
 * colours are laid out, resolved and named. The drawing tests share a fixture with a bitmap of 6
 * by 5 pixels; PixelRows turns it into one string a row, with one letter a pixel, such as '.' for
 * black and 'R' for red. The colour tests work without that fixture. One of them installs a system
 * colour resolver and has to remove it for the tests after it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "vcl/graphics.h"
#include "vcl/pixel_rows.h"

namespace {

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { bitmap.SetSize(6, 5); }

  TBitmap bitmap;
  // Members are initialized in the order declared, so bitmap has to stay above this reference,
  // which is also taken before the constructor body sets the size.
  TCanvas& canvas = *bitmap.Canvas();
};

TEST_F(CanvasTest, NewBitmapIsBlack) {
  EXPECT_EQ(PixelRows(bitmap), Rows(5, "......"));
}

TEST_F(CanvasTest, FillRectExcludesRightAndBottomEdges) {
  canvas.Brush.Color = clRed;
  canvas.FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(PixelRows(bitmap), (Rows{"......", ".RRR..", ".RRR..", "......", "......"}));
}

TEST_F(CanvasTest, RectangleRingsThePenAroundTheBrush) {
  canvas.Pen.Color = clGray;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(1, 0, 6, 4);
  EXPECT_EQ(PixelRows(bitmap), (Rows{".ggggg", ".gWWWg", ".gWWWg", ".ggggg", "......"}));
}

TEST_F(CanvasTest, SmallRectanglesAreAllRing) {
  canvas.Pen.Color = clGreen;
  canvas.Rectangle(0, 0, 2, 2);  // the chart's value marker
  canvas.Rectangle(4, 1, 5, 4);  // one column wide
  EXPECT_EQ(PixelRows(bitmap), (Rows{"GG....", "GG..G.", "....G.", "....G.", "......"}));
}

TEST_F(CanvasTest, EmptyOrInvertedRectanglesPaintNothing) {
  canvas.Brush.Color = clRed;
  canvas.Pen.Color = clRed;
  canvas.FillRect(Rect(3, 1, 3, 4));
  // Corners the wrong way round are not swapped; if they were, this would fill 3 by 3 pixels.
  canvas.FillRect(Rect(4, 4, 1, 1));
  canvas.Rectangle(2, 2, 2, 4);
  canvas.Rectangle(4, 4, 1, 1);
  EXPECT_EQ(PixelRows(bitmap), Rows(5, "......"));
}

TEST_F(CanvasTest, LineToExcludesItsEndPointInEveryDirection) {
  canvas.Pen.Color = clNavy;
  canvas.MoveTo(1, 0);
  canvas.LineTo(5, 0);  // right
  // Starts where the line before it ended, so it paints the corner (5, 0) which that line left
  // out.
  canvas.LineTo(5, 3);  // down
  canvas.Pen.Color = clPurple;
  canvas.LineTo(2, 3);  // left
  canvas.LineTo(2, 1);  // up
  EXPECT_EQ(PixelRows(bitmap), (Rows{".NNNNN", ".....N", "..P..N", "..PPPP", "......"}));
  EXPECT_EQ(canvas.PenPos().X, 2);
  EXPECT_EQ(canvas.PenPos().Y, 1);
}

TEST_F(CanvasTest, MoveToAndCoincidingLineToPaintNothing) {
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(3, 3);
  canvas.LineTo(3, 3);
  EXPECT_EQ(PixelRows(bitmap), Rows(5, "......"));
}

TEST_F(CanvasTest, SlantedLinesStepOnePixelAlongTheLongerAxis) {
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 3);
  canvas.MoveTo(1, 4);
  // Four columns for a rise of two rows: the pixels are (1, 4), (2, 3), (3, 3) and (4, 2), and the
  // end (5, 2) stays out.
  canvas.LineTo(5, 2);
  EXPECT_EQ(PixelRows(bitmap), (Rows{"W.....", ".W....", "..W.W.", "..WW..", ".W...."}));
}

TEST_F(CanvasTest, DrawingIsClippedAtTheSurface) {
  canvas.Pen.Color = clGray;
  canvas.Brush.Color = clRed;
  // Covers -1 to 2 both ways, so the left and top of the ring fall outside, and what remains is
  // two by two red pixels with gray at column 2 and row 2.
  canvas.Rectangle(-1, -1, 3, 3);
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(-1000000, 4);
  canvas.LineTo(1000000, 4);
  canvas.MoveTo(7, -3);
  canvas.LineTo(7, 30);  // wholly outside
  canvas.MoveTo(INT_MIN, INT_MIN);
  // The distance does not fit in an int, yet the diagonal must still pass exactly through (0, 0)
  // to (4, 4).
  canvas.LineTo(INT_MAX, INT_MAX);
  canvas.SetPixel(-1, 0, clWhite);
  canvas.SetPixel(6, 0, clWhite);
  EXPECT_EQ(PixelRows(bitmap), (Rows{"WRg...", "RWg...", "ggW...", "...W..", "WWWWWW"}));
}

TEST_F(CanvasTest, HugeRectanglesAndFillsCoverTheSurface) {
  canvas.Brush.Color = clRed;
  canvas.FillRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  EXPECT_EQ(PixelRows(bitmap), Rows(5, "RRRRRR"));
  canvas.Brush.Color = clWhite;
  canvas.Pen.Color = clGray;
  canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(PixelRows(bitmap), Rows(5, "WWWWWW"));
}

TEST(Canvas, DrawingOnAnEmptyBitmapIsHarmless) {
  TBitmap bitmap;
  TCanvas& canvas = *bitmap.Canvas();
  canvas.FillRect(Rect(0, 0, 10, 10));
  canvas.Rectangle(0, 0, 10, 10);
  canvas.MoveTo(0, 0);
  canvas.LineTo(10, 10);
  canvas.SetPixel(0, 0, clRed);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Colors, LaidOutBlueGreenRedWithRedInTheLowByte) {
  EXPECT_EQ(RGBToColor(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(GetRValue(0x563412), 0x12);
  EXPECT_EQ(GetGValue(0x563412), 0x34);
  EXPECT_EQ(GetBValue(0x563412), 0x56);
  EXPECT_EQ(clNavy, RGBToColor(0, 0, 128));
  EXPECT_EQ(clPurple, RGBToColor(128, 0, 128));
  EXPECT_EQ(clGreen, RGBToColor(0, 128, 0));
  EXPECT_EQ(clTeal, RGBToColor(0, 128, 128));
  EXPECT_EQ(clBlue, RGBToColor(0, 0, 255));
  EXPECT_EQ(clMaroon, RGBToColor(128, 0, 0));
  EXPECT_LT(clBtnFace, 0);
  EXPECT_EQ(std::uint32_t(clBtnFace), 0xFF00000Fu);
}

TEST(Colors, CanvasStoresOpaqueRgbWords) {
  TBitmap bitmap;
  bitmap.SetSize(3, 1);
  bitmap.Canvas()->SetPixel(0, 0, clNavy);
  bitmap.Canvas()->SetPixel(1, 0, RGBToColor(0x12, 0x34, 0x56));
  bitmap.Canvas()->SetPixel(2, 0, clBtnFace);
  // A TColor keeps red in the low byte, a bitmap word keeps blue there: clNavy, 0x800000, is
  // stored as 0xFF000080. System colours are resolved before they are stored.
  EXPECT_EQ(bitmap.ScanLine(0)[0], 0xFF000080u);
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0xFF123456u);
  EXPECT_EQ(bitmap.ScanLine(0)[2], 0xFFD4D0C8u);
  EXPECT_EQ(bitmap.Canvas()->GetPixel(0, 0), clNavy);
  EXPECT_EQ(bitmap.Pixel(2, 0), RGBToColor(212, 208, 200));
}

struct SystemColorCase {
  TColor color;
  TColor rgb;
};

TEST(Colors, SystemColorsResolveToClassicValuesByDefault) {
  const SystemColorCase cases[] = {
      {clBtnFace, RGBToColor(212, 208, 200)},        {clBtnShadow, RGBToColor(128, 128, 128)},
      {clBtnHighlight, RGBToColor(255, 255, 255)},   {clWindowText, RGBToColor(0, 0, 0)},
      {clInactiveBorder, RGBToColor(212, 208, 200)}, {clInfoBk, RGBToColor(255, 255, 225)},
      {clWindow, RGBToColor(255, 255, 255)},         {clTeal, clTeal},
  };
  for (const SystemColorCase& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << c.color;
}

TEST(Colors, AnInstalledResolverAnswersSystemColors) {
  int askedIndex = -1;
  SetSystemColorResolver([&](int index) {
    askedIndex = index;
    return clRed;
  });
  const TColor resolved = ColorToRGB(clInfoBk);
  // Were the resolver asked for a plain colour too, this would be clRed and askedIndex would no
  // longer be 24.
  const TColor plain = ColorToRGB(clNavy);
  // The resolver refers to the local askedIndex, so it must be gone before the test ends.
  SetSystemColorResolver(nullptr);
  EXPECT_EQ(resolved, clRed);
  EXPECT_EQ(askedIndex, 24);
  EXPECT_EQ(plain, clNavy);
  EXPECT_EQ(ColorToRGB(clInfoBk), RGBToColor(255, 255, 225));
}

TEST(Colors, IdentToColorIgnoresCase) {
  TColor color = clNone;
  EXPECT_TRUE(IdentToColor("clBtnFace", color));
  EXPECT_EQ(color, clBtnFace);
  EXPECT_TRUE(IdentToColor("CLNAVY", color));
  EXPECT_EQ(color, clNavy);
  // A name has to match in full, and a failed lookup leaves color as it was.
  EXPECT_FALSE(IdentToColor("clNavyBlue", color));
  EXPECT_EQ(color, clNavy);
}

}  // namespace
