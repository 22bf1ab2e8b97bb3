/*
 * Checks the evaluation of a conception month from two birth dates, and the month lengths it rests
 * on. Worked examples pin single results, sweeps over the 12 x 12 x 12 month combinations pin the
 * balance of verdicts and the link between the verdict value and the daily values, and pairs of
 * dates show that only the birth months count. The fixture fills the birth month table that every
 * evaluation reads, and the parameterized suites derive from it to share that step.
 */
#include "engine/month_evaluation.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/curve_selection.h"

namespace {

constexpr double kFourDecimals = 0.5e-4;

class MonthEvaluationTest : public testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so the table is filled anew every time, before
  // the body can evaluate anything.
  void SetUp() override { BuildBirthMonthTable(table_); }

  MonthEvaluation Evaluate(int motherMonth, int fatherMonth, int conceptionMonth) const {
    // The years and days are arbitrary; SameMonthDatesTest checks that they leave the result
    // alone.
    return EvaluateMonth(table_, {1980, motherMonth, 10}, {1978, fatherMonth, 20}, conceptionMonth);
  }

  BirthMonthTable table_;
};

// Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal, and it lets a NaN match
// itself.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

void ExpectIdentical(const MonthEvaluation& a, const MonthEvaluation& b) {
  EXPECT_EQ(a.pairCode, b.pairCode);
  EXPECT_EQ(a.conceptionMonth, b.conceptionMonth);
  EXPECT_EQ(a.daysInMonth, b.daysInMonth);
  EXPECT_EQ(Bits(a.verdictValue), Bits(b.verdictValue));
  EXPECT_EQ(a.verdict, b.verdict);
  // Stops this helper before the loop could read past the end of the shorter list; the calling
  // test itself goes on.
  ASSERT_EQ(a.dailyValues.size(), b.dailyValues.size());
  for (std::size_t i = 0; i < a.dailyValues.size(); ++i) {
    EXPECT_EQ(Bits(a.dailyValues[i]), Bits(b.dailyValues[i])) << "day " << i + 1;
  }
}

// Thirty days have April, June, September and November; February has 28, whatever the year;
// all the rest have 31.
TEST(DaysInMonthTest, FebruaryAlwaysHasTwentyEightDays) {
  for (int month = 1; month <= 12; ++month) {
    const bool thirty = month == 4 || month == 6 || month == 9 || month == 11;
    EXPECT_EQ(DaysInMonth(month), month == 2 ? 28 : thirty ? 30 : 31) << "month " << month;
  }
}

struct WorkedRow {
  const char* name;
  int mother;
  int father;
  int conceptionMonth;
  int pairCode;
  // Not a field of the evaluation: the test derives it again from the pair code and the conception
  // month.
  int curve;
  int daysInMonth;
  double verdictValue;
  Verdict verdict;
  double day1;
  // Left empty where the last day is not checked.
  std::optional<double> lastDay;
};

void PrintTo(const WorkedRow& row, std::ostream* out) {
  *out << row.name;
}

// FebJan_Feb traced: mother 2 and father 1 give pair code 10, whose cycle starts at curve 10, so
// February takes curve 11. Its day 16 of 28 is -35.3729, below zero, hence Girl. By April the
// cycle has passed 12 and come round to curve 1.
const std::array<WorkedRow, 6> kWorkedRows{{
    {"AugMar_Jan", 8, 3, 1, 12, 8, 31, -8.8948, Verdict::Girl, -5.9715, -11.1897},
    {"FebJan_Jan", 2, 1, 1, 10, 10, 31, 94.6788, Verdict::Boy, 8.0002, 70.8524},
    {"FebJan_Feb", 2, 1, 2, 10, 11, 28, -35.3729, Verdict::Girl, 66.0037, std::nullopt},
    {"FebJan_Apr", 2, 1, 4, 10, 1, 30, 50.0268, Verdict::Boy, 0.0051, std::nullopt},
    {"FebFeb_Mar", 2, 2, 3, 2, 7, 31, -2.9555, Verdict::Girl, 5.9997, -5.6523},
    {"JanJan_Jan", 1, 1, 1, 1, 6, 31, 10.0407, Verdict::Boy, 15.0, 6.5620},
}};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WorkedEvaluationTest : public MonthEvaluationTest,
                             public testing::WithParamInterface<WorkedRow> {};

TEST_P(WorkedEvaluationTest, GivesTheWorkedResult) {
  const WorkedRow& row = GetParam();
  const MonthEvaluation e = Evaluate(row.mother, row.father, row.conceptionMonth);
  EXPECT_EQ(e.pairCode, row.pairCode);
  EXPECT_EQ(e.conceptionMonth, row.conceptionMonth);
  EXPECT_EQ(SelectCurve(e.pairCode, e.conceptionMonth), row.curve);
  EXPECT_EQ(e.daysInMonth, row.daysInMonth);
  EXPECT_NEAR(e.verdictValue, row.verdictValue, kFourDecimals);
  EXPECT_EQ(e.verdict, row.verdict);
  // Day n is stored at index n - 1, and the reads below count on the full length, so a wrong size
  // has to end the test here.
  ASSERT_EQ(e.dailyValues.size(), static_cast<std::size_t>(row.daysInMonth));
  EXPECT_NEAR(e.dailyValues[0], row.day1, kFourDecimals);
  EXPECT_NEAR(e.dailyValues[VerdictDay - 1], row.verdictValue, kFourDecimals);
  if (row.lastDay) {
    EXPECT_NEAR(e.dailyValues[row.daysInMonth - 1], *row.lastDay, kFourDecimals);
  }
}

INSTANTIATE_TEST_SUITE_P(Worked, WorkedEvaluationTest, testing::ValuesIn(kWorkedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Each pair code meets each curve once in the twelve months, and on day 16 six curves are positive
// and six negative. That makes 6 of each verdict for each of the 144 pairs of parents, or 864, and
// the two counts together fill all 1728 combinations, leaving none Unchanged.
TEST_F(MonthEvaluationTest, AllCombinationsSplitEvenlyFarFromTheThreshold) {
  int boys = 0;
  int girls = 0;
  double smallest = INFINITY;
  int smallestCurve = 0;
  int smallestDays = 0;
  for (int mother = 1; mother <= 12; ++mother) {
    for (int father = 1; father <= 12; ++father) {
      for (int month = 1; month <= 12; ++month) {
        const MonthEvaluation e = Evaluate(mother, father, month);
        boys += e.verdict == Verdict::Boy;
        girls += e.verdict == Verdict::Girl;
        // The strict comparison keeps the first of equal values. The winner is curve 7 in a 31-day
        // month at -2.9555, nearer to zero than its -3.0029 for 30 days and -3.1098 for 28.
        if (std::fabs(e.verdictValue) < smallest) {
          smallest = std::fabs(e.verdictValue);
          smallestCurve = SelectCurve(e.pairCode, e.conceptionMonth);
          smallestDays = e.daysInMonth;
        }
      }
    }
  }
  EXPECT_EQ(boys, 864);
  EXPECT_EQ(girls, 864);
  EXPECT_NEAR(smallest, 2.9555, kFourDecimals);
  EXPECT_EQ(smallestCurve, 7);
  EXPECT_EQ(smallestDays, 31);
}

TEST_F(MonthEvaluationTest, VerdictDayValueIsDailyValueSixteenBitForBit) {
  for (int mother = 1; mother <= 12; ++mother) {
    for (int father = 1; father <= 12; ++father) {
      for (int month = 1; month <= 12; ++month) {
        const MonthEvaluation e = Evaluate(mother, father, month);
        ASSERT_EQ(e.dailyValues.size(), e.daysInMonth);
        EXPECT_EQ(Bits(e.dailyValues[VerdictDay - 1]), Bits(e.verdictValue))
            << "mother " << mother << ", father " << father << ", month " << month;
      }
    }
  }
}

// Two couples whose birth months agree while the days or years differ.
struct DatePairRow {
  const char* name;
  CalendarDate mother;
  CalendarDate father;
  CalendarDate otherMother;
  CalendarDate otherFather;
};

void PrintTo(const DatePairRow& row, std::ostream* out) {
  *out << row.name;
}

const std::array<DatePairRow, 4> kDatePairRows{{
    {"DaysDiffer", {1985, 5, 1}, {1983, 11, 30}, {1985, 5, 31}, {1983, 11, 1}},
    {"YearsDiffer", {1985, 5, 14}, {1983, 11, 2}, {2004, 5, 14}, {1950, 11, 2}},
    {"MotherBornOnLeapDay", {2000, 2, 29}, {1998, 7, 7}, {2001, 2, 1}, {1998, 7, 7}},
    {"FatherBornOnLeapDay", {1990, 9, 9}, {1996, 2, 29}, {1990, 9, 9}, {1997, 2, 28}},
}};

class SameMonthDatesTest : public MonthEvaluationTest,
                           public testing::WithParamInterface<DatePairRow> {};

TEST_P(SameMonthDatesTest, GiveIdenticalEvaluations) {
  const DatePairRow& row = GetParam();
  for (int month = 1; month <= 12; ++month) {
    // Names the month in failures reported from inside the helper, which knows only the two
    // evaluations.
    SCOPED_TRACE("conception month " + std::to_string(month));
    ExpectIdentical(EvaluateMonth(table_, row.mother, row.father, month),
                    EvaluateMonth(table_, row.otherMother, row.otherFather, month));
  }
}

INSTANTIATE_TEST_SUITE_P(Dates, SameMonthDatesTest, testing::ValuesIn(kDatePairRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Even with both parents born on 29 February, the conception month carries no year and so keeps 28
// days.
TEST_F(MonthEvaluationTest, LeapDayBirthCountsAsFebruary) {
  const MonthEvaluation e = EvaluateMonth(table_, {2000, 2, 29}, {1996, 2, 29}, 2);
  EXPECT_EQ(e.pairCode, 2);  // February and February
  EXPECT_EQ(e.daysInMonth, 28);
  EXPECT_EQ(e.dailyValues.size(), 28u);
}

}  // namespace
