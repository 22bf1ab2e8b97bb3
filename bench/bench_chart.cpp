#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "engine/curve_selection.h"
#include "engine/month_evaluation.h"
#include "ui/curve_chart.h"
#include "vcl/extctrls.h"

namespace {

// One 31-day month into the chart's 155 x 113 control, as each month selection draws it.
void BM_DrawCurveChart(benchmark::State& state) {
  BirthMonthTable table;
  BuildBirthMonthTable(table);
  const MonthEvaluation evaluation =
      EvaluateMonth(table, CalendarDate{1980, 8, 1}, CalendarDate{1980, 3, 1}, 1);
  TImage image(nullptr);
  image.SetBounds(168, 144, 155, 113);
  for (auto _ : state) {
    DrawCurveChart(&image, evaluation);
    benchmark::DoNotOptimize(image.Picture()->Graphic());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawCurveChart);

}  // namespace
