#include "engine/curve_selection.h"

#include <gtest/gtest.h>

#include <array>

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

// The curve of each pair code in each conception month, January first: the cycle begins at
// the pair code's cycle start and goes on by one, 13 becoming 1. Written out by hand.
constexpr std::array<std::array<int, 12>, 12> kCurveOfPairCode{{
    {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5},  // pair code 1
    {5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4},  // pair code 2
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3},  // pair code 3
    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2},  // pair code 4
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},  // pair code 5
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},  // pair code 6
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},  // pair code 7: no cycle begins at 7
    {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},  // pair code 8
    {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // pair code 9
    {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9},  // pair code 10
    {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8},  // pair code 11
    {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7},  // pair code 12
}};

TEST(SelectCurveTest, EveryPairCodeAndMonthGivesItsCurve) {
  for (int code = 1; code <= 12; ++code) {
    for (int month = 1; month <= 12; ++month) {
      EXPECT_EQ(SelectCurve(code, month), kCurveOfPairCode[code - 1][month - 1])
          << "pair code " << code << ", month " << month;
    }
  }
}

}  // namespace
