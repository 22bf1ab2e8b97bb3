/*
 * Paints a month's daily values on a black ground as pairs of vertical bars from a grey middle
 * line, each value topped by a small green mark. Every call clears the picture and redraws it
 * whole, so nothing carries over between months.
 */
#include "ui/curve_chart.h"

#include "vcl/graphics.h"
#include "vcl/round.h"

void DrawCurveChart(TImage* target, const MonthEvaluation& evaluation) {
  target->Picture()->Clear();
  TCanvas* canvas = target->Canvas();
  const int width = target->Width();
  const int height = target->Height();
  const int days = evaluation.daysInMonth;
  const double dayStep = static_cast<double>(width) / days;
  // For a width of 155 and 30 days the step is 5.17 and its half, 2.58, rounds to 3.
  const int halfStep = RoundHalfEven(dayStep / 2);
  const double valueScale = static_cast<double>(height) / 200;
  const double zeroLevel = static_cast<double>(height) / 2;
  const int middleRow = RoundHalfEven(zeroLevel);

  canvas->Brush.Color = clBlack;
  canvas->FillRect(Rect(0, 0, width, height));
  canvas->Pen.Color = clGray;
  canvas->Rectangle(0, 0, width, height);
  canvas->MoveTo(0, middleRow);
  canvas->LineTo(width, middleRow);

  for (int day = 1; day <= days; ++day) {
    // The column comes from the exact product: rounding it to a double first moves three days.
    const int x = RoundHalfEvenProduct(dayStep, day);
    // Days count from 1 but the values from 0, so dailyValues needs at least daysInMonth entries.
    const double value = evaluation.dailyValues[day - 1];
    // Rows grow downwards, hence the minus: at height 200 a value of 50 lands on row 50, and -100
    // on row 200, the bottom edge.
    const int y = RoundHalfEven(zeroLevel - valueScale * value);
    canvas->Pen.Color = value > 0.0 ? clNavy : clPurple;
    canvas->MoveTo(x, y);
    canvas->LineTo(x, middleRow);
    canvas->MoveTo(x - halfStep, y);
    canvas->LineTo(x - halfStep, middleRow);
    canvas->Pen.Color = clGreen;
    canvas->Rectangle(x - 1, y - 1, x + 1, y + 1);
  }
}
