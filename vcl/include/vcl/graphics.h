#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/types.h"

// $00BBGGRR, red in the low byte. A system colour is $FF000000 or'ed with its COLOR_ index,
// which makes it negative.
using TColor = std::int32_t;

constexpr TColor RGBToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r | (g << 8) | (b << 16));
}
constexpr std::uint8_t GetRValue(TColor color) {
  return std::uint8_t(color & 0xFF);
}
constexpr std::uint8_t GetGValue(TColor color) {
  return std::uint8_t((color >> 8) & 0xFF);
}
constexpr std::uint8_t GetBValue(TColor color) {
  return std::uint8_t((color >> 16) & 0xFF);
}

inline constexpr TColor clBlack = TColor(0x000000);
inline constexpr TColor clMaroon = TColor(0x000080);
inline constexpr TColor clGreen = TColor(0x008000);
inline constexpr TColor clOlive = TColor(0x008080);
inline constexpr TColor clNavy = TColor(0x800000);
inline constexpr TColor clPurple = TColor(0x800080);
inline constexpr TColor clTeal = TColor(0x808000);
inline constexpr TColor clGray = TColor(0x808080);
inline constexpr TColor clSilver = TColor(0xC0C0C0);
inline constexpr TColor clRed = TColor(0x0000FF);
inline constexpr TColor clLime = TColor(0x00FF00);
inline constexpr TColor clYellow = TColor(0x00FFFF);
inline constexpr TColor clBlue = TColor(0xFF0000);
inline constexpr TColor clFuchsia = TColor(0xFF00FF);
inline constexpr TColor clAqua = TColor(0xFFFF00);
inline constexpr TColor clWhite = TColor(0xFFFFFF);
inline constexpr TColor clNone = TColor(0x1FFFFFFF);

inline constexpr TColor clSystemColor = TColor(0xFF000000);
inline constexpr TColor clWindow = TColor(0xFF000005);          // COLOR_WINDOW
inline constexpr TColor clWindowText = TColor(0xFF000008);      // COLOR_WINDOWTEXT
inline constexpr TColor clInactiveBorder = TColor(0xFF00000B);  // COLOR_INACTIVEBORDER
inline constexpr TColor clBtnFace = TColor(0xFF00000F);         // COLOR_BTNFACE
inline constexpr TColor clBtnShadow = TColor(0xFF000010);       // COLOR_BTNSHADOW
inline constexpr TColor clBtnHighlight = TColor(0xFF000014);    // COLOR_BTNHIGHLIGHT
inline constexpr TColor clInfoBk = TColor(0xFF000018);          // COLOR_INFOBK

constexpr bool IsSystemColor(TColor color) {
  return color < 0;
}
constexpr int SystemColorIndex(TColor color) {
  return color & 0xFF;
}

// Answers a system colour's COLOR_ index with its plain RGB colour.
using SystemColorResolver = std::function<TColor(int colorIndex)>;

// An empty resolver restores ClassicSystemColor.
void SetSystemColorResolver(SystemColorResolver resolver);
// The classic Windows values; black for an index without one.
TColor ClassicSystemColor(int colorIndex);
// A system colour resolved to its RGB value; any other colour as it stands.
TColor ColorToRGB(TColor color);
// The colour constant of that name (clBtnFace, clnavy, ...), matched without regard to case.
bool IdentToColor(std::string_view ident, TColor& color);

// Bitmap pixels are 0xFFRRGGBB (opaque, blue in the low byte).
std::uint32_t ColorToPixel(TColor color);
TColor PixelToColor(std::uint32_t pixel);

enum TPenStyle { psSolid };
enum TPenMode { pmCopy };
enum TBrushStyle { bsSolid };

// Only the colour changes: every line is one pixel wide, solid, copied.
struct TPen {
  static constexpr TPenStyle Style = psSolid;
  static constexpr TPenMode Mode = pmCopy;
  static constexpr int Width = 1;
  TColor Color = clBlack;
};

struct TBrush {
  static constexpr TBrushStyle Style = bsSolid;
  TColor Color = clWhite;
};

class TBitmap;

class TGraphic {
 public:
  TGraphic() = default;
  TGraphic(const TGraphic&) = delete;
  TGraphic& operator=(const TGraphic&) = delete;
  virtual ~TGraphic() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }

  // The pixels to show, of at least the top `rows` rows; nullptr when they cannot be had
  // (the error is reported once).
  virtual const TBitmap* AsBitmap(int rows) = 0;
  // Lets go of pixels that the picture can make again from its data when next asked for.
  virtual void DropDecodedPixels() {}

  // Fired when the size or the pixels change.
  std::function<void()> OnChange;

 protected:
  void Changed() const;
};

// Draws into a bitmap's own pixels. Right and bottom edges and a line's end point are
// excluded; whatever falls outside the bitmap is dropped.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& target) : target_(target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;

  void FillRect(const TRect& rect);
  // Outer ring of columns x1..x2-1 and rows y1..y2-1 in the pen colour, inside it the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // Every pixel from the current point up to, not including, (x, y); (x, y) becomes current.
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }

  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

 private:
  void Fill(int left, int top, int right, int bottom, std::uint32_t pixel);

  TBitmap& target_;
  TPoint penPos_;
};

class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  // How many bitmaps exist at this moment, for tests that look for leaks.
  static long LiveCount();

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const TBitmap* AsBitmap(int) override { return this; }

  // Every pixel becomes black; a negative size counts as 0.
  void SetSize(int width, int height);
  // Reads a 24- or 32-bit BMP file; on error throws std::runtime_error naming the picture
  // and keeps the bitmap as it was.
  void LoadFromBytes(const std::string& name, std::span<const unsigned char> bytes);

  TCanvas* Canvas() { return &canvas_; }
  // Throws std::out_of_range outside the bitmap.
  TColor Pixel(int x, int y) const;

  // Rows top to bottom, Width() pixels each, no padding between rows.
  const std::uint32_t* Bits() const { return pixels_.data(); }
  const std::uint32_t* ScanLine(int y) const { return pixels_.data() + RowStart(y); }
  std::uint32_t* ScanLine(int y) { return pixels_.data() + RowStart(y); }

 private:
  friend class TCanvas;
  std::size_t RowStart(int y) const { return std::size_t(y) * std::size_t(width_); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  TCanvas canvas_{*this};
};

// Holds a bitmap, a JPEG picture, or nothing.
class TPicture {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  TGraphic* Graphic() const { return graphic_.get(); }
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  void Clear();
  // The bitmap held; anything else is replaced by a new empty bitmap first.
  TBitmap* Bitmap();
  // A JPEG (starts FF D8) or a BMP (starts "BM"); throws std::runtime_error naming the
  // picture on anything else or a bad file, and then keeps what it held.
  void LoadFromBytes(std::string name, std::vector<unsigned char> bytes);
  // The same from bytes that outlive the picture (the program's own resources): a JPEG picture
  // reads them where they lie instead of keeping a copy.
  void LoadInPlace(std::string name, std::span<const unsigned char> bytes);

  // Fired whenever the content changes, also when the held bitmap is drawn on.
  std::function<void()> OnChange;

 private:
  void LoadBitmap(const std::string& name, std::span<const unsigned char> bytes);
  void Hold(std::unique_ptr<TGraphic> graphic);
  void Changed() const;

  std::unique_ptr<TGraphic> graphic_;
};
