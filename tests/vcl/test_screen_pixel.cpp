#include <gtest/gtest.h>

#include "platform/screen_pixel.h"

namespace {

// Two screens side by side, the second one at (1024, 256) at twice the pixels: a point in the
// toolkit's coordinates lies on the server's pixels at its screen's corner plus twice its way
// from there, not at twice its way from the first screen's corner.
TEST(ScreenPixel, IsTheScreensCornerPlusTheScaledWayFromIt) {
  struct Case {
    QPoint point, origin;
    qreal ratio;
    QPoint pixel;
  };
  const Case cases[] = {
      {{100, 50}, {0, 0}, 1.0, {100, 50}},          {{100, 50}, {0, 0}, 2.0, {200, 100}},
      {{1218, 541}, {1024, 256}, 2.0, {1412, 826}}, {{1024, 256}, {1024, 256}, 2.0, {1024, 256}},
      {{1124, 356}, {1024, 256}, 1.5, {1174, 406}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenPixel(c.point, c.origin, c.ratio), c.pixel)
        << c.point.x() << "," << c.point.y() << " at " << c.ratio;
}

}  // namespace
