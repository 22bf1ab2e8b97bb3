/*
 * Times the engine at three sizes: one month, every combination of months, and a single curve
 * value. The birth-month table is built before each timed loop, so its cost stays out of the
 * results, and DoNotOptimize keeps the unused results from being optimized away.
 */
#include <benchmark/benchmark.h>

#include "engine/curve_selection.h"
#include "engine/daily_curves.h"
#include "engine/month_evaluation.h"

namespace {

BirthMonthTable BuiltTable() {
  BirthMonthTable table;
  BuildBirthMonthTable(table);
  return table;
}

// One 31-day month: 32 curve evaluations (the verdict day, then every day).
void BM_EvaluateMonth(benchmark::State& state) {
  const BirthMonthTable table = BuiltTable();
  const CalendarDate mother{1980, 8, 12};
  const CalendarDate father{1978, 3, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateMonth(table, mother, father, 1));
  }
}
BENCHMARK(BM_EvaluateMonth);

void BM_EvaluateAllCombinations(benchmark::State& state) {
  const BirthMonthTable table = BuiltTable();
  for (auto _ : state) {
    for (int mother = 1; mother <= 12; ++mother) {
      for (int father = 1; father <= 12; ++father) {
        for (int month = 1; month <= 12; ++month) {
          benchmark::DoNotOptimize(
              EvaluateMonth(table, {1980, mother, 1}, {1978, father, 1}, month));
        }
      }
    }
  }
  // One iteration makes 12 * 12 * 12 = 1728 evaluations, so the reported rate is per evaluated
  // month.
  state.SetItemsProcessed(state.iterations() * 1728);
}
BENCHMARK(BM_EvaluateAllCombinations);

// One curve value; the day walks through a 31-day month as EvaluateMonth's loop does.
void BM_CurveValue(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    // Pair code 12 in month 1 selects curve 8, so only this curve's cost is measured.
    benchmark::DoNotOptimize(CurveValue(12, 1, day, 31));
    day = day == 31 ? 1 : day + 1;
  }
}
BENCHMARK(BM_CurveValue);

}  // namespace
