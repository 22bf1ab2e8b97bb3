#include "vcl/round.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundCase {
  long double value;
  int expected;
};

TEST(RoundHalfEven, NearestWithHalvesToEven) {
  const RoundCase cases[] = {
      {56.5L, 56},
      {2.5L, 2},
      {3.5L, 4},
      {2.5833L, 3},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {-2.6L, -3},
      {0.0L, 0},
      {55.935L, 56},
      {57.065L, 57},
      {2.825L, 3},
      {110.9095L, 111},
      {0.49999999999999994L, 0},
      {-0.49999999999999994L, 0},
      {std::nextafter(56.5L, 100.0L), 57},
      {std::nextafter(56.5L, 0.0L), 56},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
  }
}

struct ProductCase {
  double a;
  int n;
  int expected;
};

// The chart's columns (its test) need the exact product where the product rounded to a double
// lands on a half; here the sign, true halves and zero.
TEST(RoundHalfEvenProduct, RoundsTheExactProduct) {
  const ProductCase cases[] = {
      {-155.0 / 30, 9, -47}, {-155.0 / 28, 14, -77}, {0.5, 3, 2},        {0.5, 5, 2},
      {2.5, 1, 2},           {5.0, 31, 155},         {155.0 / 28, 0, 0},
  };
  for (const ProductCase& c : cases) {
    EXPECT_EQ(RoundHalfEvenProduct(c.a, c.n), c.expected) << c.a << " x " << c.n;
  }
}

}  // namespace
