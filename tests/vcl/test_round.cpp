#include "vcl/round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// The first three products round to exactly 77.5, 46.5 and 108.5 as doubles.
TEST(RoundHalfEvenProduct, RoundsTheExactProduct) {
  const ProductCase cases[] = {
      {155.0 / 28, 14, 77},   {155.0 / 30, 9, 47}, {155.0 / 30, 21, 109}, {-155.0 / 30, 9, -47},
      {-155.0 / 28, 14, -77}, {0.5, 3, 2},         {0.5, 5, 2},           {2.5, 1, 2},
      {5.0, 31, 155},         {155.0 / 28, 0, 0},
  };
  for (const ProductCase& c : cases) {
    EXPECT_EQ(RoundHalfEvenProduct(c.a, c.n), c.expected) << c.a << " x " << c.n;
  }
}

std::vector<int> Columns(int days) {
  std::vector<int> columns;
  for (int day = 1; day <= days; ++day) columns.push_back(RoundHalfEvenProduct(155.0 / days, day));
  return columns;
}

TEST(RoundHalfEvenProduct, DayColumnsOfEveryMonthLength) {
  std::vector<int> fives;
  for (int day = 1; day <= 31; ++day) fives.push_back(5 * day);
  EXPECT_EQ(Columns(31), fives);
  EXPECT_EQ(Columns(30), (std::vector<int>{5,   10,  16,  21,  26,  31,  36,  41,  47,  52,
                                           57,  62,  67,  72,  78,  83,  88,  93,  98,  103,
                                           109, 114, 119, 124, 129, 134, 140, 145, 150, 155}));
  EXPECT_EQ(Columns(28),
            (std::vector<int>{6,  11, 17, 22,  28,  33,  39,  44,  50,  55,  61,  66,  72,  77,
                              83, 89, 94, 100, 105, 111, 116, 122, 127, 133, 138, 144, 149, 155}));
}

}  // namespace
