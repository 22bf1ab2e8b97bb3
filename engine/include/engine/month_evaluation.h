#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/calendar.h"
#include "engine/curve_selection.h"

inline constexpr int VerdictDay = 16;
inline constexpr double VerdictThreshold = 0.1;

enum class Verdict { Boy, Girl, Unchanged };

// Month 1..12 -> its length 31, 28, 31, 30, ...; February always has 28 days.
int DaysInMonth(int month);

// The daily values of one month, held inline: at most 31 of them.
class DailyValues {
 public:
  static constexpr std::size_t Capacity = 31;

  std::size_t size() const { return size_; }
  double operator[](std::size_t index) const { return values_[index]; }
  const double* begin() const { return values_.data(); }
  const double* end() const { return values_.data() + size_; }
  void push_back(double value);  // throws std::length_error when full

 private:
  std::array<double, Capacity> values_{};
  std::size_t size_ = 0;
};

struct MonthEvaluation {
  std::uint8_t pairCode = 0;
  std::uint8_t conceptionMonth = 0;
  std::uint8_t daysInMonth = 0;
  double verdictValue = 0.0;
  Verdict verdict = Verdict::Unchanged;
  DailyValues dailyValues;  // element d-1 is day d
};

// Only the months of the two birth dates are read; conceptionMonth is 1..12.
MonthEvaluation EvaluateMonth(const BirthMonthTable& table, const CalendarDate& motherBirthDate,
                              const CalendarDate& fatherBirthDate, int conceptionMonth);
