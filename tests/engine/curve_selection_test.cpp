#include "engine/curve_selection.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Rows: mother's birth month; columns: father's birth month.
constexpr std::array<std::array<int, 12>, 12> kExpectedTable{{
    {1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9},
    {10, 2, 6, 10, 2, 6, 10, 2, 6, 10, 2, 6},
    {7, 11, 3, 7, 11, 3, 7, 11, 3, 7, 11, 3},
    {4, 8, 12, 4, 8, 12, 4, 8, 12, 4, 8, 12},
    {1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9},
    {10, 2, 6, 10, 2, 6, 10, 2, 6, 10, 2, 6},
    {7, 11, 3, 7, 11, 3, 7, 11, 3, 7, 11, 3},
    {4, 8, 12, 4, 8, 12, 4, 8, 12, 4, 8, 12},
    {1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9},
    {10, 2, 6, 10, 2, 6, 10, 2, 6, 10, 2, 6},
    {7, 11, 3, 7, 11, 3, 7, 11, 3, 7, 11, 3},
    {4, 8, 12, 4, 8, 12, 4, 8, 12, 4, 8, 12},
}};

BirthMonthTable BuiltTable() {
  BirthMonthTable table;
  BuildBirthMonthTable(table);
  return table;
}

TEST(BirthMonthTableTest, EveryCellMatchesTheTable) {
  const BirthMonthTable table = BuiltTable();
  for (int mother = 1; mother <= 12; ++mother) {
    for (int father = 1; father <= 12; ++father) {
      EXPECT_EQ(LookupPairCode(table, mother, father), kExpectedTable[mother - 1][father - 1])
          << "mother " << mother << ", father " << father;
    }
  }
}

TEST(CycleStartTest, MatchesTheCycleTable) {
  constexpr std::array<int, 12> kExpected{6, 5, 4, 3, 2, 1, 1, 12, 11, 10, 9, 8};
  for (int code = 1; code <= 12; ++code) {
    EXPECT_EQ(CycleStart(code), kExpected[code - 1]) << "pair code " << code;
  }
}

struct SelectCase {
  const char* name;
  int pairCode;
  int conceptionMonth;
  int curve;
};

void PrintTo(const SelectCase& c, std::ostream* out) {
  *out << c.name;
}

class SelectCurveTest : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectCurveTest, GivesTheCurve) {
  const SelectCase& c = GetParam();
  EXPECT_EQ(SelectCurve(c.pairCode, c.conceptionMonth), c.curve);
}

// Pair code 7 starts at curve 1: mother born in March, father in January.
constexpr std::array<SelectCase, 9> kSelectCases{{
    {"Code1Jan_CycleStart", 1, 1, 6},
    {"Code1Jul_LastBeforeWrap", 1, 7, 12},
    {"Code1Aug_WrapsToOne", 1, 8, 1},
    {"Code12Jan", 12, 1, 8},
    {"Code8Jan", 8, 1, 12},
    {"Code8Feb_WrapsToOne", 8, 2, 1},
    {"Code7Jan", 7, 1, 1},
    {"Code7Jul", 7, 7, 7},
    {"Code2Dec", 2, 12, 4},
}};

INSTANTIATE_TEST_SUITE_P(Cycles, SelectCurveTest, testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectCurveTest, PairCodesSixAndSevenSelectTheConceptionMonth) {
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(SelectCurve(6, month), month) << "month " << month;
    EXPECT_EQ(SelectCurve(7, month), month) << "month " << month;
  }
}

TEST(SelectCurveTest, EachPairCodeRunsThroughAllTwelveCurves) {
  for (int code = 1; code <= 12; ++code) {
    std::array<int, 13> seen{};
    for (int month = 1; month <= 12; ++month) {
      const int curve = SelectCurve(code, month);
      ASSERT_GE(curve, 1);
      ASSERT_LE(curve, 12);
      ++seen[curve];
    }
    for (int curve = 1; curve <= 12; ++curve) {
      EXPECT_EQ(seen[curve], 1) << "pair code " << code << ", curve " << curve;
    }
  }
}

}  // namespace
