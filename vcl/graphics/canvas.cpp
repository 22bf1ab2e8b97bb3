/*
 * Draws filled rectangles, outlines, lines and single pixels straight into the target's scan
 * lines. Colours go through ColorToPixel first, and drawing is clipped to the surface, so
 * coordinates may lie outside it. Fill is the shared, silent worker; the public drawing methods
 * call Changed on the target once when they are done. MoveTo and LineTo share the pen position,
 * each line starting where the last one ended.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "vcl/graphics.h"

namespace {

// The steps of a line along its longer axis that stay on the surface: [first, last).
struct StepRange {
  std::int64_t first;
  std::int64_t last;
};

// With start -5, direction 1, 20 steps and size 10 this gives [5, 15), which lands on positions 0
// to 9. A line wholly outside gives last <= first, so the caller's loop does not run.
StepRange StepsInside(std::int64_t start, int direction, std::int64_t steps, int size) {
  if (direction > 0) return {std::max<std::int64_t>(0, -start), std::min(steps, size - start)};
  return {std::max<std::int64_t>(0, start - size + 1), std::min(steps, start + 1)};
}

int Sign(std::int64_t value) {
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

// Right and bottom are exclusive. Clipping comes before ScanLine, so no row or column outside the
// surface is addressed.
void TCanvas::Fill(int left, int top, int right, int bottom, std::uint32_t pixel) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, target_.Width());
  bottom = std::min(bottom, target_.Height());
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = target_.ScanLine(y);
    std::fill(row + left, row + right, pixel);
  }
}

void TCanvas::FillRect(const TRect& rect) {
  Fill(rect.Left, rect.Top, rect.Right, rect.Bottom, ColorToPixel(Brush.Color));
  target_.Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const std::uint32_t pen = ColorToPixel(Pen.Color);
  // The brush fills inside a one-pixel pen border. For a rectangle one or two pixels wide this is
  // empty and only the border is drawn.
  Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, ColorToPixel(Brush.Color));
  Fill(x1, y1, x2, y1 + 1, pen);
  Fill(x1, y2 - 1, x2, y2, pen);
  Fill(x1, y1, x1 + 1, y2, pen);
  Fill(x2 - 1, y1, x2, y2, pen);
  target_.Changed();
}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = Point(x, y);
}

// Bresenham's line, each pixel found from its step number so that only the steps on the
// surface are walked however far outside the line starts or ends.
void TCanvas::LineTo(int x, int y) {
  const TPoint from = penPos_;
  // The pen moves even when nothing is drawn, as for a line of no length or one off the surface.
  penPos_ = Point(x, y);
  // Widened to 64 bits because the difference of two ints can overflow an int.
  const std::int64_t dx = std::int64_t(x) - from.X;
  const std::int64_t dy = std::int64_t(y) - from.Y;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const std::int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
  if (steps == 0) return;
  const std::uint64_t across = std::uint64_t(alongX ? std::abs(dy) : std::abs(dx));
  const int acrossSign = Sign(alongX ? dy : dx);
  const int alongSign = Sign(alongX ? dx : dy);
  const std::int64_t alongStart = alongX ? from.X : from.Y;
  const std::int64_t acrossStart = alongX ? from.Y : from.X;
  const int alongSize = alongX ? target_.Width() : target_.Height();
  const int acrossSize = alongX ? target_.Height() : target_.Width();

  const std::uint32_t pixel = ColorToPixel(Pen.Color);
  const StepRange range = StepsInside(alongStart, alongSign, steps, alongSize);
  // The end point itself is not drawn, since step stays below steps; a following LineTo draws it
  // as its own start.
  for (std::int64_t step = range.first; step < range.last; ++step) {
    // Nearest to step * across / steps, halves rounded up; the product fits in 64 bits.
    const std::uint64_t scaled = std::uint64_t(step) * across;
    // From (0, 0) to (5, 2), steps is 5 and across is 2, so steps 0 to 4 get the offsets 0, 0, 1,
    // 1, 2.
    const std::uint64_t quotient = scaled / std::uint64_t(steps);
    const bool roundUp = 2 * (scaled % std::uint64_t(steps)) >= std::uint64_t(steps);
    const std::int64_t offset = std::int64_t(quotient + (roundUp ? 1 : 0));
    const std::int64_t acrossPos = acrossStart + acrossSign * offset;
    // Skips rather than stops: a line that starts above the surface may still enter it at a later
    // step.
    if (acrossPos < 0 || acrossPos >= acrossSize) continue;
    const std::int64_t alongPos = alongStart + alongSign * step;
    const int px = int(alongX ? alongPos : acrossPos);
    const int py = int(alongX ? acrossPos : alongPos);
    target_.ScanLine(py)[px] = pixel;
  }
  target_.Changed();
}

TColor TCanvas::GetPixel(int x, int y) const {
  return target_.Pixel(x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  // A pixel outside is ignored, without a change notice.
  if (x < 0 || y < 0 || x >= target_.Width() || y >= target_.Height()) return;
  target_.ScanLine(y)[x] = ColorToPixel(color);
  target_.Changed();
}
