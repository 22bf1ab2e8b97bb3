#pragma once

#include <array>
#include <cstdint>

// Pair codes of the couple, row = mother's birth month, column = father's, row after row.
struct BirthMonthTable {
  std::array<std::uint8_t, 144> cells{};
};

// Writes all 144 cells.
void BuildBirthMonthTable(BirthMonthTable& table);

// Months 1..12; the mother's month picks the row.
std::uint8_t LookupPairCode(const BirthMonthTable& table, int motherMonth, int fatherMonth);

// Pair code 1..12 -> the curve number at which its twelve-month cycle begins.
int CycleStart(int pairCode);

// Pair code and conception month (each 1..12) -> curve number 1..12.
int SelectCurve(int pairCode, int conceptionMonth);
