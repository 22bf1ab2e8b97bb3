/*
 * Maps two birth months to a pair code, and a pair code with a conception month to a curve number.
 * The table is filled once by the builder and then only read; months and codes count from 1, so 1
 * is subtracted before indexing or modulo.
 */
#include "engine/curve_selection.h"

#include "argument_check.h"

void BuildBirthMonthTable(BirthMonthTable& table) {
  for (int mother = 1; mother <= 12; ++mother) {
    for (int father = 1; father <= 12; ++father) {
      // 9 stands for -3 modulo 12, which keeps the sum non-negative.
      const int code = (4 * (father - 1) + 9 * (mother - 1)) % 12 + 1;
      // Mother 8 and father 3 give (8 + 63) % 12 + 1 = 12, stored in cell 86.
      table.cells[(mother - 1) * 12 + (father - 1)] = static_cast<std::uint8_t>(code);
    }
  }
}

std::uint8_t LookupPairCode(const BirthMonthTable& table, int motherMonth, int fatherMonth) {
  RequireInRange(motherMonth, 1, 12, "motherMonth");
  RequireInRange(fatherMonth, 1, 12, "fatherMonth");
  return table.cells[(motherMonth - 1) * 12 + (fatherMonth - 1)];
}

int CycleStart(int pairCode) {
  RequireInRange(pairCode, 1, 12, "pairCode");
  if (pairCode <= 6) return 7 - pairCode;
  if (pairCode == 7) return 1;  // shares the cycle of pair code 6; no cycle begins at curve 7
  return 20 - pairCode;
}

int SelectCurve(int pairCode, int conceptionMonth) {
  const int start = CycleStart(pairCode);
  RequireInRange(conceptionMonth, 1, 12, "conceptionMonth");
  // Pair code 12 starts at curve 8, so month 6 wraps to (7 + 5) % 12 + 1 = 1.
  return (start - 1 + conceptionMonth - 1) % 12 + 1;
}
