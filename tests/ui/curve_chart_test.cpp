#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/month_evaluation.h"
#include "ui/curve_chart.h"
#include "vcl/extctrls.h"
#include "vcl/graphics.h"
#include "vcl/pixel_rows.h"

namespace {

constexpr int kWidth = 155;
constexpr int kHeight = 113;
constexpr int kMiddleRow = 56;

using Pixels = std::vector<TColor>;  // row after row, kWidth pixels each

MonthEvaluation WorkedMonth(int mother, int father, int month) {
  BirthMonthTable table;
  BuildBirthMonthTable(table);
  return EvaluateMonth(table, CalendarDate{1980, mother, 1}, CalendarDate{1980, father, 1}, month);
}

MonthEvaluation MonthOf(const std::vector<double>& values) {
  MonthEvaluation evaluation;
  evaluation.daysInMonth = static_cast<std::uint8_t>(values.size());
  for (double value : values) evaluation.dailyValues.push_back(value);
  return evaluation;
}

MonthEvaluation ConstantMonth(int days, double value) {
  return MonthOf(std::vector<double>(days, value));
}

std::string ColorText(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "$%06X", static_cast<unsigned>(color));
  return text;
}

// Empty when the pictures agree; otherwise how many pixels differ and where the first one is.
std::string FirstDifference(const Pixels& drawn, const Pixels& expected) {
  if (drawn.size() != expected.size()) return "pictures of different sizes";
  int count = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] == expected[i]) continue;
    if (count++ == 0) first = i;
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, first at (" + std::to_string(first % kWidth) +
         ", " + std::to_string(first / kWidth) + "): drawn " + ColorText(drawn[first]) +
         ", expected " + ColorText(expected[first]);
}

class CurveChartTest : public ::testing::Test {
 protected:
  CurveChartTest() { image.SetBounds(168, 144, kWidth, kHeight); }

  // Draws and answers the bitmap the control then holds.
  const TBitmap& Draw(const MonthEvaluation& evaluation) {
    DrawCurveChart(&image, evaluation);
    const auto* bitmap = dynamic_cast<const TBitmap*>(image.Picture()->Graphic());
    if (!bitmap) throw std::logic_error("the control holds no bitmap");
    EXPECT_EQ(bitmap->Width(), kWidth);
    EXPECT_EQ(bitmap->Height(), kHeight);
    return *bitmap;
  }

  static Pixels PixelsOf(const TBitmap& bitmap) {
    Pixels pixels;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.Pixel(x, y));
    }
    return pixels;
  }

  TImage image{nullptr};
};

// Column x from the top, one letter a row.
std::string ColumnLetters(const TBitmap& bitmap, int x) {
  std::string letters;
  for (int y = 0; y < bitmap.Height(); ++y) letters += PixelLetter(bitmap.Pixel(x, y));
  return letters;
}

// A column that no day touches: the frame's rows and the middle line, or all frame.
std::string BareColumn(int x) {
  if (x == 0 || x == kWidth - 1) return std::string(kHeight, 'g');
  std::string letters(kHeight, '.');
  letters[0] = letters[kMiddleRow] = letters[kHeight - 1] = 'g';
  return letters;
}

std::string WithBar(std::string letters, int row, char color) {
  for (int y = row; y < kMiddleRow; ++y) letters[y] = color;
  for (int y = kMiddleRow + 1; y <= row; ++y) letters[y] = color;
  return letters;
}

std::string WithMarker(std::string letters, int row) {
  letters[row - 1] = letters[row] = 'G';
  return letters;
}

// One day as it must show: main bar on `column` (off the surface at 155), partner bar on
// `partner`, both from `row` to the middle line, the marker's lower right pixel at (column, row).
void ExpectDay(const TBitmap& bitmap, int column, int partner, int row, char color) {
  EXPECT_EQ(ColumnLetters(bitmap, partner), WithBar(BareColumn(partner), row, color))
      << "partner bar, column " << partner;
  if (column < kWidth) {
    EXPECT_EQ(ColumnLetters(bitmap, column),
              WithMarker(WithBar(BareColumn(column), row, color), row))
        << "main bar, column " << column;
    EXPECT_EQ(ColumnLetters(bitmap, column + 1), BareColumn(column + 1))
        << "right of the marker, column " << column + 1;
  }
  EXPECT_EQ(ColumnLetters(bitmap, column - 1), WithMarker(BareColumn(column - 1), row))
      << "marker's left column " << column - 1;
}

TEST_F(CurveChartTest, FrameAndMiddleLineAreGrayAndEverythingAboveNegativeBarsBlack) {
  const TBitmap& chart = Draw(WorkedMonth(8, 3, 1));  // every value negative, rows 60 to 63
  const std::string frameRow(kWidth, 'g');
  const std::string blackRow = "g" + std::string(kWidth - 2, '.') + "g";
  for (int y = 0; y < kHeight; ++y) {
    std::string row;
    for (int x = 0; x < kWidth; ++x) row += PixelLetter(chart.Pixel(x, y));
    if (y == 0 || y == kMiddleRow || y == kHeight - 1) {
      EXPECT_EQ(row, frameRow) << "row " << y;
    } else if (y < kMiddleRow) {
      EXPECT_EQ(row, blackRow) << "row " << y;
    }
  }
  EXPECT_EQ(ColumnLetters(chart, 0), std::string(kHeight, 'g'));
}

// Every day of a month of +50.0 (row 28): its column and its partner bar a half step left. The
// columns are 155 x day / days rounded to the nearest, halves to even, worked out by hand.
TEST_F(CurveChartTest, ColumnsAndHalfStepsOfEveryMonthLength) {
  struct Case {
    int days;
    int halfStep;
    std::vector<int> columns;
  };
  const Case cases[] = {
      {31, 2, {5,  10, 15, 20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75, 80,
               85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155}},
      {30, 3, {5,  10, 16, 21, 26,  31,  36,  41,  47,  52,  57,  62,  67,  72,  78,
               83, 88, 93, 98, 103, 109, 114, 119, 124, 129, 134, 140, 145, 150, 155}},
      {29, 3, {5,  11, 16, 21,  27,  32,  37,  43,  48,  53,  59,  64,  69,  75, 80,
               86, 91, 96, 102, 107, 112, 118, 123, 128, 134, 139, 144, 150, 155}},
      {28, 3, {6,  11, 17, 22,  28,  33,  39,  44,  50,  55,  61,  66,  72,  77,
               83, 89, 94, 100, 105, 111, 116, 122, 127, 133, 138, 144, 149, 155}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.columns.size(), static_cast<std::size_t>(c.days));
    const TBitmap& chart = Draw(ConstantMonth(c.days, 50.0));
    for (int day = 1; day <= c.days; ++day) {
      SCOPED_TRACE(std::to_string(c.days) + " days, day " + std::to_string(day));
      const int column = c.columns[day - 1];
      ExpectDay(chart, column, column - c.halfStep, 28, 'N');
    }
  }
}

// These days need the exact product of the day step and the day: the product rounded to a
// double lands on a half and would go to the other column.
TEST_F(CurveChartTest, ColumnsThatNeedTheExactProduct) {
  struct Case {
    int days;
    int day;
    double roundedProduct;
    int column;
  };
  const Case cases[] = {{28, 14, 77.5, 77}, {30, 9, 46.5, 47}, {30, 21, 108.5, 109}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.days) + " days, day " + std::to_string(c.day));
    const double dayStep = static_cast<double>(kWidth) / c.days;
    const double rounded = dayStep * c.day;
    ASSERT_EQ(rounded, c.roundedProduct);
    ExpectDay(Draw(ConstantMonth(c.days, 50.0)), c.column, c.column - 3, 28, 'N');
  }
}

// Day 2 of a 31-day month stands on column 10 with its partner bar on column 8.
TEST_F(CurveChartTest, RowsAndColoursOfValues) {
  struct Case {
    double value;
    int row;
    char color;
  };
  const Case cases[] = {
      {+95.0, 3, 'N'},    {-96.3, 111, 'P'}, {+50.0268, 28, 'N'}, {+1.77, 55, 'N'},
      {+1.769, 56, 'N'},  {+1.0, 56, 'N'},   {+0.0051, 56, 'N'},  {0.0, 56, 'P'},
      {-0.0051, 57, 'P'}, {-1.0, 57, 'P'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value));
    ExpectDay(Draw(ConstantMonth(31, c.value)), 10, 8, c.row, c.color);
  }
}

TEST_F(CurveChartTest, WorkedCharts) {
  struct Case {
    int mother, father, month;
    int day;
    int column, partner, row;
    char color;
  };
  const Case cases[] = {
      {8, 3, 1, 1, 5, 3, 60, 'P'}, {8, 3, 1, 16, 80, 78, 62, 'P'}, {8, 3, 1, 31, 155, 153, 63, 'P'},
      {2, 1, 2, 1, 6, 3, 19, 'N'}, {2, 1, 2, 14, 77, 74, 75, 'P'}, {2, 1, 2, 28, 155, 152, 81, 'P'},
      {2, 1, 4, 1, 5, 2, 56, 'N'}, {2, 1, 4, 16, 83, 80, 28, 'N'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("months " + std::to_string(c.mother) + "/" + std::to_string(c.father) + "/" +
                 std::to_string(c.month) + ", day " + std::to_string(c.day));
    ExpectDay(Draw(WorkedMonth(c.mother, c.father, c.month)), c.column, c.partner, c.row, c.color);
  }
}

// The charts of the months the end-to-end cases pick, against the pictures drawn once and
// looked at, read by Qt's own decoder.
TEST_F(CurveChartTest, WorkedMonthsLookAsTheirReferencePictures) {
  struct Case {
    int mother, father, month;
  };
  const Case cases[] = {{8, 3, 1}, {8, 3, 2}, {8, 3, 3}, {8, 3, 4},
                        {8, 3, 5}, {8, 3, 6}, {3, 3, 1}};
  for (const Case& c : cases) {
    char name[64];
    std::snprintf(name, sizeof name, "/mother%02d-father%02d-month%02d.png", c.mother, c.father,
                  c.month);
    SCOPED_TRACE(name);
    const QImage reference(QString::fromUtf8(TM_REFERENCES) + QString::fromUtf8(name));
    ASSERT_EQ(reference.size(), QSize(kWidth, kHeight));
    Pixels expected;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const QRgb rgb = reference.pixel(x, y);
        expected.push_back(RGBToColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
      }
    }
    EXPECT_EQ(FirstDifference(PixelsOf(Draw(WorkedMonth(c.mother, c.father, c.month))), expected),
              "");
  }
}

TEST_F(CurveChartTest, DrawingTwiceGivesTheSamePixels) {
  const MonthEvaluation month = WorkedMonth(2, 1, 2);
  const Pixels first = PixelsOf(Draw(month));
  EXPECT_EQ(FirstDifference(PixelsOf(Draw(month)), first), "");
}

// Whatever the control held before, the chart is the one a fresh control shows.
TEST_F(CurveChartTest, ANewChartLeavesNothingOfThePreviousPicture) {
  const MonthEvaluation second = WorkedMonth(2, 1, 2);  // 28 days
  TImage fresh(nullptr);
  fresh.SetBounds(0, 0, kWidth, kHeight);
  DrawCurveChart(&fresh, second);
  const Pixels expected = PixelsOf(*static_cast<TBitmap*>(fresh.Picture()->Graphic()));

  Draw(ConstantMonth(31, 95.0));  // tall bars on other columns
  EXPECT_EQ(FirstDifference(PixelsOf(Draw(second)), expected), "") << "after another month";

  image.Picture()->Clear();
  TBitmap* small = image.Picture()->Bitmap();
  small->SetSize(20, 10);
  small->Canvas()->Brush.Color = clWhite;
  small->Canvas()->FillRect(Rect(0, 0, 20, 10));
  EXPECT_EQ(FirstDifference(PixelsOf(Draw(second)), expected), "") << "after a small bitmap";
}

}  // namespace
