#pragma once

struct TPoint {
  int X = 0;
  int Y = 0;
};

// Right and Bottom are one past the last column and row.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(int left, int top, int right, int bottom) {
  return TRect{left, top, right, bottom};
}

constexpr TPoint Point(int x, int y) {
  return TPoint{x, y};
}

// A day of the calendar.
struct TDate {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  bool operator==(const TDate&) const = default;
};
