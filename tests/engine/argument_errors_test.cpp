/*
 * Calls the engine's functions with arguments just outside their ranges and checks that
 * std::out_of_range comes back with the argument's name and value as its text. The cases are rows
 * of one table: a single parameterized test runs the call held in a row and compares the message.
 * The last test is apart from the table and covers the capacity limit of DailyValues.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/curve_selection.h"
#include "engine/daily_curves.h"
#include "engine/month_evaluation.h"

namespace {

BirthMonthTable BuiltTable() {
  BirthMonthTable table;
  BuildBirthMonthTable(table);
  return table;
}

// The table passed on is properly built, so an exception can come only from the months given. The
// result is dropped, as the rows wait for the throw.
void Evaluate(const CalendarDate& mother, const CalendarDate& father, int conceptionMonth) {
  EvaluateMonth(BuiltTable(), mother, father, conceptionMonth);
}

// The name becomes part of a googletest test name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct ErrorRow {
  const char* name;
  std::function<void()> call;
  const char* message;
};

// googletest finds this by the type's namespace and prints the name when a row fails, in place of
// the struct's raw bytes.
void PrintTo(const ErrorRow& row, std::ostream* out) {
  *out << row.name;
}

const CalendarDate kMay{1980, 5, 5};
const CalendarDate kMonth13{1980, 13, 1};
const CalendarDate kMonthZero{1980, 0, 1};

// The size must equal the number of rows: one row too many does not compile, and one too few
// leaves a row with a null name and an empty call. Phase(1, 0) must blame daysInMonth although day
// 1 also lies beyond a month of 0 days, so the length has to be judged before the day.
const std::array<ErrorRow, 32> kErrorRows{{
    {"LookupMotherZero", [] { LookupPairCode(BuiltTable(), 0, 1); }, "motherMonth out of range: 0"},
    {"LookupFather13", [] { LookupPairCode(BuiltTable(), 1, 13); }, "fatherMonth out of range: 13"},
    {"CycleStartZero", [] { CycleStart(0); }, "pairCode out of range: 0"},
    {"CycleStart13", [] { CycleStart(13); }, "pairCode out of range: 13"},
    // 257 would pass for 1 and -1 for 255 if they were narrowed to 8 bits before the check.
    {"CycleStart257", [] { CycleStart(257); }, "pairCode out of range: 257"},
    {"CycleStartMinusOne", [] { CycleStart(-1); }, "pairCode out of range: -1"},
    {"SelectPair13", [] { SelectCurve(13, 1); }, "pairCode out of range: 13"},
    {"SelectMonthZero", [] { SelectCurve(1, 0); }, "conceptionMonth out of range: 0"},
    {"SelectMonth13", [] { SelectCurve(1, 13); }, "conceptionMonth out of range: 13"},
    {"SelectPair257", [] { SelectCurve(257, 1); }, "pairCode out of range: 257"},
    {"SelectMonthMinusOne", [] { SelectCurve(1, -1); }, "conceptionMonth out of range: -1"},
    {"PhaseDayZero", [] { Phase(0, 30); }, "day out of range: 0"},
    {"PhaseDay31Of30", [] { Phase(31, 30); }, "day out of range: 31"},
    {"PhaseLength29", [] { Phase(1, 29); }, "daysInMonth out of range: 29"},
    {"PhaseLengthZero", [] { Phase(1, 0); }, "daysInMonth out of range: 0"},
    {"PhaseDay257Of30", [] { Phase(257, 30); }, "day out of range: 257"},
    {"PhaseLengthMinusOne", [] { Phase(1, -1); }, "daysInMonth out of range: -1"},
    {"CurvePairZero", [] { CurveValue(0, 1, 1, 31); }, "pairCode out of range: 0"},
    {"CurveMonth13", [] { CurveValue(1, 13, 1, 31); }, "conceptionMonth out of range: 13"},
    {"CurveDay29Of28", [] { CurveValue(1, 2, 29, 28); }, "day out of range: 29"},
    {"CurveLength32", [] { CurveValue(1, 1, 1, 32); }, "daysInMonth out of range: 32"},
    {"CurvePair257", [] { CurveValue(257, 1, 1, 31); }, "pairCode out of range: 257"},
    {"CurveMonthMinusOne", [] { CurveValue(1, -1, 1, 31); }, "conceptionMonth out of range: -1"},
    {"CurveDay257", [] { CurveValue(1, 1, 257, 31); }, "day out of range: 257"},
    {"CurveLengthMinusOne", [] { CurveValue(1, 1, 1, -1); }, "daysInMonth out of range: -1"},
    {"DaysInMonthZero", [] { DaysInMonth(0); }, "month out of range: 0"},
    {"DaysInMonth13", [] { DaysInMonth(13); }, "month out of range: 13"},
    {"EvaluateMother13", [] { Evaluate(kMonth13, kMay, 1); },
     "motherBirthDate.month out of range: 13"},
    {"EvaluateFatherZero", [] { Evaluate(kMay, kMonthZero, 1); },
     "fatherBirthDate.month out of range: 0"},
    {"EvaluateConception13", [] { Evaluate(kMay, kMay, 13); }, "conceptionMonth out of range: 13"},
    {"EvaluateConceptionMinusOne", [] { Evaluate(kMay, kMay, -1); },
     "conceptionMonth out of range: -1"},
    {"EvaluateConception257", [] { Evaluate(kMay, kMay, 257); },
     "conceptionMonth out of range: 257"},
}};

class ArgumentErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(ArgumentErrorTest, ThrowsOutOfRangeNamingArgumentAndValue) {
  const ErrorRow& row = GetParam();
  try {
    row.call();
    // Reached when the call returns normally. An exception of another type passes the catch below,
    // and googletest reports it as a failure.
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    // The std::string makes this compare the text; two plain char pointers would be compared by
    // address.
    EXPECT_EQ(std::string(e.what()), row.message);
  }
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, ArgumentErrorTest, testing::ValuesIn(kErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DailyValuesTest, PushBeyondCapacityThrowsAndKeepsTheValues) {
  DailyValues values;
  for (std::size_t i = 0; i < DailyValues::Capacity; ++i) values.push_back(static_cast<double>(i));
  EXPECT_THROW(values.push_back(99.0), std::length_error);
  ASSERT_EQ(values.size(), DailyValues::Capacity);
  // The values pushed are 0, 1, 2 and so on, so a last value of 30 shows both that the capacity is
  // 31 and that 99 replaced nothing.
  EXPECT_EQ(values[DailyValues::Capacity - 1], 30.0);
}

}  // namespace
