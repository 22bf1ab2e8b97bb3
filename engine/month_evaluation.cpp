/*
 * Evaluates a whole conception month: the birth months give a pair code, the curve's value on the
 * verdict day decides the verdict, and the same curve is sampled for each day. Everything is
 * returned by value, and the table is only read.
 */
#include "engine/month_evaluation.h"

#include <stdexcept>

#include "argument_check.h"
#include "engine/daily_curves.h"

void DailyValues::push_back(double value) {
  if (size_ == Capacity) throw std::length_error("DailyValues full: at most 31 values");
  values_[size_++] = value;
}

int DaysInMonth(int month) {
  static constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  RequireInRange(month, 1, 12, "month");
  return kLengths[month - 1];
}

namespace {

// Both comparisons are strict, so exactly 0.1 or -0.1 still counts as Unchanged.
Verdict VerdictOf(double value) {
  if (value > VerdictThreshold) return Verdict::Boy;
  if (value < -VerdictThreshold) return Verdict::Girl;
  return Verdict::Unchanged;
}

}  // namespace

MonthEvaluation EvaluateMonth(const BirthMonthTable& table, const CalendarDate& motherBirthDate,
                              const CalendarDate& fatherBirthDate, int conceptionMonth) {
  // Checked here as well as in LookupPairCode, so that the exception names the caller's own
  // argument.
  RequireInRange(motherBirthDate.month, 1, 12, "motherBirthDate.month");
  RequireInRange(fatherBirthDate.month, 1, 12, "fatherBirthDate.month");
  RequireInRange(conceptionMonth, 1, 12, "conceptionMonth");

  MonthEvaluation result;
  result.pairCode = LookupPairCode(table, motherBirthDate.month, fatherBirthDate.month);
  result.conceptionMonth = static_cast<std::uint8_t>(conceptionMonth);
  result.daysInMonth = static_cast<std::uint8_t>(DaysInMonth(conceptionMonth));
  // Day 16 exists in every month length, and this value equals dailyValues[15] computed below.
  result.verdictValue =
      CurveValue(result.pairCode, result.conceptionMonth, VerdictDay, result.daysInMonth);
  result.verdict = VerdictOf(result.verdictValue);
  // Ascending order puts day d at element d-1, and no month exceeds the capacity of 31.
  for (int day = 1; day <= result.daysInMonth; ++day) {
    result.dailyValues.push_back(
        CurveValue(result.pairCode, result.conceptionMonth, day, result.daysInMonth));
  }
  return result;
}
