/*
 * Checks the phase of a day within its month and the values of the twelve curves, in months of 28,
 * 30 and 31 days. Tables of expected numbers drive the parameterized suites, with one instance per
 * curve, and the curves are reached through one helper that fixes the pair code. One table pins
 * days 1 and 16, one the shape and the extremes, and one the sign day by day, so each curve is
 * held from three sides.
 */
#include "engine/daily_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// The three-element arrays in the tables below follow this order and are read by the same index,
// so a length added or moved here must be matched there.
constexpr std::array<int, 3> kMonthLengths{28, 30, 31};

// Pair code 7 starts its cycle at curve 1, so conception month k selects curve k.
double CurveAt(int curve, int day, int daysInMonth) {
  return CurveValue(7, curve, day, daysInMonth);
}

// Half a unit in the last printed decimal.
constexpr double kFourDecimals = 0.5e-4;
constexpr double kSixDecimals = 0.5e-6;

// Also the suffix of the instance names, where GoogleTest takes only letters, digits and
// underscores, so no space may come before the number.
std::string CurveName(int curve) {
  return "Curve" + std::to_string(curve);
}

TEST(PhaseTest, NamedPhases) {
  for (int days : kMonthLengths) {
    EXPECT_EQ(Phase(1, days), 0.0) << days << " days";
  }
  // The expected phases follow 4 x (day - 1) / days: day 16 of 30 gives 60 / 30 = 2, and day 16 of
  // 28 gives 60 / 28 = 2.142857.
  EXPECT_EQ(Phase(16, 30), 2.0);
  EXPECT_EQ(Phase(31, 31), 120.0 / 31.0);
  EXPECT_NEAR(Phase(16, 28), 2.142857, kSixDecimals);
  EXPECT_NEAR(Phase(16, 31), 1.935484, kSixDecimals);
}

struct VerdictDayRow {
  int curve;
  // One number serves the three lengths because day 1 has phase 0 in each; day 16 falls at phase
  // 2.14, 2 or 1.94 and needs a value for each.
  double day1;
  std::array<double, 3> day16;  // 28, 30 and 31 days
};

// GoogleTest finds this through the namespace of the row type, so the two must stay together;
// without it a failure would show the row as raw bytes.
void PrintTo(const VerdictDayRow& row, std::ostream* out) {
  *out << CurveName(row.curve);
}

constexpr std::array<VerdictDayRow, 12> kVerdictDayRows{{
    {1, 0.0051, {50.496837, 50.026781, 49.761547}},
    {2, 48.9958, {41.417350, 41.992802, 42.216651}},
    {3, -21.1312, {-96.292235, -96.242474, -96.058060}},
    {4, -42.9849, {25.991034, 25.279245, 24.910231}},
    {5, 25.9477, {19.397968, 19.464116, 19.490741}},
    {6, 15.0, {9.907623, 9.999748, 10.040661}},
    {7, 5.9997, {-3.109817, -3.002855, -2.955517}},
    {8, -5.9715, {-8.932424, -8.910476, -8.894758}},
    {9, -12.0029, {-20.689191, -21.015891, -21.120316}},
    {10, 8.0002, {95.469103, 95.002235, 94.678804}},
    {11, 66.0037, {-35.372920, -33.960415, -33.234942}},
    {12, -43.9728, {-48.019971, -48.849451, -49.148194}},
}};

class VerdictDayTest : public testing::TestWithParam<VerdictDayRow> {};

TEST_P(VerdictDayTest, DayOneAndDaySixteen) {
  const VerdictDayRow& row = GetParam();
  for (std::size_t i = 0; i < kMonthLengths.size(); ++i) {
    const int days = kMonthLengths[i];
    EXPECT_NEAR(CurveAt(row.curve, 1, days), row.day1, kFourDecimals) << days << " days";
    EXPECT_NEAR(CurveAt(row.curve, 16, days), row.day16[i], kSixDecimals) << days << " days";
  }
}

INSTANTIATE_TEST_SUITE_P(AllCurves, VerdictDayTest, testing::ValuesIn(kVerdictDayRows),
                         [](const auto& info) { return CurveName(info.param.curve); });

// Phase 0 leaves only the constants, and the power rule makes every power of 0 vanish.
TEST(CurveValueTest, DayOneOfCurveSixIsExactlyFifteen) {
  EXPECT_EQ(CurveAt(6, 1, 30), 15.0);
}

struct ShapeRow {
  int curve;
  // Of the three lengths only 28 has whole days at phases 1 and 3: 4 x 7 / 28 = 1 and 4 x 21 / 28
  // = 3.
  double phase1;  // day 8 of 28
  double phase3;  // day 22 of 28
  // The highest phase any of the three lengths reaches, 120 / 31 or about 3.87.
  double day31of31;
  double least;  // over all days of 28-, 30- and 31-day months
  double greatest;
};

void PrintTo(const ShapeRow& row, std::ostream* out) {
  *out << CurveName(row.curve);
}

constexpr std::array<ShapeRow, 12> kShapeRows{{
    {1, 39.978181, 50.975451, 49.3277, 0.0051, 51.1576},
    {2, 45.008321, 32.001486, -9.1156, -9.1156, 48.9958},
    {3, -82.554400, -85.326396, -51.1031, -96.3267, -21.1312},
    {4, 14.857109, 27.808408, 26.4586, -42.9849, 27.8084},
    {5, 20.289019, 18.417526, 15.5301, 15.5301, 25.9477},
    {6, 11.000100, 8.999787, 6.5620, 6.5620, 15.0},
    {7, -1.995000, -3.984652, -5.6523, -5.6523, 5.9997},
    {8, -8.084387, -9.039919, -11.1897, -11.1897, -5.9715},
    {9, -19.987461, -14.993247, 3.3246, -21.2914, 3.3246},
    {10, 80.998681, 90.998492, 70.8524, 8.0002, 95.5988},
    {11, -14.021600, -40.023230, -43.2199, -43.2199, 66.0037},
    {12, -49.109952, -38.135353, -22.3895, -50.0322, -22.3895},
}};

class CurveShapeTest : public testing::TestWithParam<ShapeRow> {};

TEST_P(CurveShapeTest, PhaseOnePhaseThreeAndLastDay) {
  const ShapeRow& row = GetParam();
  EXPECT_NEAR(CurveAt(row.curve, 8, 28), row.phase1, kSixDecimals);
  EXPECT_NEAR(CurveAt(row.curve, 22, 28), row.phase3, kSixDecimals);
  EXPECT_NEAR(CurveAt(row.curve, 31, 31), row.day31of31, kFourDecimals);
}

TEST_P(CurveShapeTest, LeastAndGreatestOverAllDays) {
  const ShapeRow& row = GetParam();
  // Starts from a real value, not from 0: curve 3 stays below zero, and a start at 0 would give 0
  // as its greatest instead of -21.1312.
  double least = CurveAt(row.curve, 1, 28);
  double greatest = least;
  for (int days : kMonthLengths) {
    for (int day = 1; day <= days; ++day) {
      const double value = CurveAt(row.curve, day, days);
      least = std::min(least, value);
      greatest = std::max(greatest, value);
    }
  }
  EXPECT_NEAR(least, row.least, kFourDecimals);
  EXPECT_NEAR(greatest, row.greatest, kFourDecimals);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, CurveShapeTest, testing::ValuesIn(kShapeRows),
                         [](const auto& info) { return CurveName(info.param.curve); });

// The sign of day 1 holds through lastDayOfFirstSign and the opposite sign after it.
struct SignRow {
  int curve;
  bool startsPositive;
  // An entry equal to the month's length means that the sign never changes; curve 2 with 27, 29
  // and 30 turns negative on the last day alone.
  std::array<int, 3> lastDayOfFirstSign;  // 28, 30 and 31 days
};

void PrintTo(const SignRow& row, std::ostream* out) {
  *out << CurveName(row.curve);
}

constexpr std::array<SignRow, 12> kSignRows{{
    {1, true, {28, 30, 31}},
    {2, true, {27, 29, 30}},
    {3, false, {28, 30, 31}},
    {4, false, {3, 4, 4}},
    {5, true, {28, 30, 31}},
    {6, true, {28, 30, 31}},
    {7, true, {3, 3, 3}},
    {8, false, {28, 30, 31}},
    {9, false, {27, 29, 30}},
    {10, true, {28, 30, 31}},
    {11, true, {5, 5, 5}},
    {12, false, {28, 30, 31}},
}};

class SignChangeTest : public testing::TestWithParam<SignRow> {};

TEST_P(SignChangeTest, ChangesSignOnlyAfterTheLastDayOfItsFirstSign) {
  const SignRow& row = GetParam();
  for (std::size_t i = 0; i < kMonthLengths.size(); ++i) {
    const int days = kMonthLengths[i];
    for (int day = 1; day <= days; ++day) {
      // Equality flips the starting sign once the last day is passed. Curve 4 starts negative with
      // 3 for 28 days: day 3 gives true == false, so negative, and day 4 gives false == false, so
      // positive. The comparisons below are strict, so a value of exactly 0 fails either way.
      const bool positive = (day <= row.lastDayOfFirstSign[i]) == row.startsPositive;
      const double value = CurveAt(row.curve, day, days);
      if (positive) {
        EXPECT_GT(value, 0.0) << "day " << day << " of " << days;
      } else {
        EXPECT_LT(value, 0.0) << "day " << day << " of " << days;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllCurves, SignChangeTest, testing::ValuesIn(kSignRows),
                         [](const auto& info) { return CurveName(info.param.curve); });

}  // namespace
