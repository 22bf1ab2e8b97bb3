// Draws the chart of one month with the program's own drawing code, for the end-to-end tests
// to compare with the screen.
// Usage: render_chart MOTHER_MONTH FATHER_MONTH CONCEPTION_MONTH OUT.ppm
// Writes the chart as a binary PPM and prints the verdict ("boy", "girl" or "unchanged") and the
// number of days of the month.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/calendar.h"
#include "engine/curve_selection.h"
#include "engine/month_evaluation.h"
#include "ui/curve_chart.h"
#include "vcl/extctrls.h"
#include "vcl/graphics.h"

namespace {

constexpr int kChartWidth = 155;
constexpr int kChartHeight = 113;

bool ReadMonth(const char* text, int& month) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 1 || value > 12) return false;
  month = static_cast<int>(value);
  return true;
}

const char* VerdictWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::Boy:
      return "boy";
    case Verdict::Girl:
      return "girl";
    case Verdict::Unchanged:
      break;
  }
  return "unchanged";
}

bool WritePpm(const TBitmap& bitmap, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << bitmap.Width() << ' ' << bitmap.Height() << "\n255\n";
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor color = bitmap.Pixel(x, y);
      out.put(static_cast<char>(GetRValue(color)));
      out.put(static_cast<char>(GetGValue(color)));
      out.put(static_cast<char>(GetBValue(color)));
    }
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  int mother = 0;
  int father = 0;
  int conception = 0;
  if (argc != 5 || !ReadMonth(argv[1], mother) || !ReadMonth(argv[2], father) ||
      !ReadMonth(argv[3], conception)) {
    std::cerr << "usage: render_chart MOTHER_MONTH FATHER_MONTH CONCEPTION_MONTH OUT.ppm\n";
    return 2;
  }
  BirthMonthTable table;
  BuildBirthMonthTable(table);
  const MonthEvaluation evaluation = EvaluateMonth(table, CalendarDate{1980, mother, 1},
                                                   CalendarDate{1980, father, 1}, conception);
  TImage image(nullptr);
  image.SetBounds(0, 0, kChartWidth, kChartHeight);
  DrawCurveChart(&image, evaluation);
  const TBitmap* bitmap = image.Picture()->Bitmap();
  if (!WritePpm(*bitmap, argv[4])) {
    std::cerr << "render_chart: cannot write " << argv[4] << '\n';
    return 1;
  }
  std::cout << VerdictWord(evaluation.verdict) << ' ' << int(evaluation.daysInMonth) << '\n';
  return 0;
}
