/*
 * Converts between colours, names and pixels, and holds the bitmap's storage. A system colour is
 * an index rather than an RGB value, so ColorToPixel first sends it through ColorToRGB, which asks
 * the installed resolver or else the classic table. Bitmaps keep their pixels row by row as
 * 0xFFRRGGBB and report a new size or content through Changed. The resolver and the count of live
 * bitmaps are shared by the whole process.
 */
#include "vcl/graphics.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "graphics/bmp_reader.h"
#include "vcl/sysutils.h"

namespace {

// A static inside the function is built on first use, so a colour can be resolved even while other
// globals are still being initialised.
SystemColorResolver& Resolver() {
  static SystemColorResolver resolver;
  return resolver;
}

struct NamedColor {
  std::string_view name;
  TColor color;
};

constexpr std::array<NamedColor, 24> kNamedColors{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clNone", clNone},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clInactiveBorder", clInactiveBorder},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clBtnHighlight", clBtnHighlight},
    {"clInfoBk", clInfoBk},
}};

struct ClassicColor {
  TColor systemColor;
  TColor rgb;
};

constexpr ClassicColor kClassicSystemColors[] = {
    {clWindow, RGBToColor(255, 255, 255)},         {clWindowText, RGBToColor(0, 0, 0)},
    {clInactiveBorder, RGBToColor(212, 208, 200)}, {clBtnFace, RGBToColor(212, 208, 200)},
    {clBtnShadow, RGBToColor(128, 128, 128)},      {clBtnHighlight, RGBToColor(255, 255, 255)},
    {clInfoBk, RGBToColor(255, 255, 225)},
};

}  // namespace

void SetSystemColorResolver(SystemColorResolver resolver) {
  Resolver() = std::move(resolver);
}

TColor ClassicSystemColor(int colorIndex) {
  for (const ClassicColor& classic : kClassicSystemColors) {
    if (SystemColorIndex(classic.systemColor) == colorIndex) return classic.rgb;
  }
  // An index that the table lacks comes out as black.
  return clBlack;
}

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  const int index = SystemColorIndex(color);
  // An empty resolver, the state before one is installed, falls back to the classic colours.
  return Resolver() ? Resolver()(index) : ClassicSystemColor(index);
}

bool IdentToColor(std::string_view ident, TColor& color) {
  for (const NamedColor& named : kNamedColors) {
    if (SameText(named.name, ident)) {
      color = named.color;
      return true;
    }
  }
  // The caller's color is left as it was when the name is unknown.
  return false;
}

std::uint32_t ColorToPixel(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // The classic clInfoBk, RGB (255, 255, 225), becomes 0xFFFFFFE1.
  return 0xFF000000u | std::uint32_t(GetRValue(rgb)) << 16 | std::uint32_t(GetGValue(rgb)) << 8 |
         std::uint32_t(GetBValue(rgb));
}

TColor PixelToColor(std::uint32_t pixel) {
  // The casts keep the low byte of each shift, and the alpha is dropped.
  return RGBToColor(std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel));
}

void TGraphic::Changed() const {
  if (OnChange) OnChange();
}

namespace {
std::atomic<long> liveBitmaps{0};
}  // namespace

TBitmap::TBitmap() {
  ++liveBitmaps;
}

TBitmap::~TBitmap() {
  --liveBitmaps;
}

long TBitmap::LiveCount() {
  return liveBitmaps;
}

void TBitmap::SetSize(int width, int height) {
  // A negative side counts as 0, which leaves an empty bitmap.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // The old content is not kept: the whole bitmap becomes opaque black, even if the size is the
  // same.
  pixels_.assign(std::size_t(width_) * std::size_t(height_), ColorToPixel(clBlack));
  Changed();
}

void TBitmap::LoadFromBytes(const std::string& name, std::span<const unsigned char> bytes) {
  // ReadBmp throws on a bad file before a member is touched, so the bitmap then keeps its old
  // picture and sends no change notice.
  BmpImage image = ReadBmp(name, bytes);
  width_ = image.width;
  height_ = image.height;
  pixels_ = std::move(image.pixels);
  Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
  // ScanLine is indexed directly below, so the range has to be checked here.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") lies outside the bitmap");
  }
  return PixelToColor(ScanLine(y)[x]);
}
