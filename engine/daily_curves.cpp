/*
 * Computes the value of one of twelve fixed formulas for a day of a month. CurveValue picks the
 * curve, Phase turns the day into x, and EvaluateCurve works in Real precision before the result
 * is rounded to double.
 */
#include "engine/daily_curves.h"

#include <cfloat>
#include <cmath>
#include <type_traits>

#include "argument_check.h"
#include "engine/curve_selection.h"

namespace {

// Intermediates are 80-bit extended where long double is that format (x86-64) and binary64
// elsewhere. Coefficients are long double literals, so each is the nearest value in either.
using Real = std::conditional_t<(LDBL_MANT_DIG == 64), long double, double>;

// Squares the base once per exponent bit and multiplies in those whose bit is set: for 3, result
// becomes base, then base * base^2. The last squaring is skipped because nothing would use it.
Real WholePower(Real base, unsigned exponent) {
  Real result = 1;
  while (exponent != 0) {
    if (exponent & 1u) result *= base;
    exponent >>= 1;
    if (exponent != 0) base *= base;
  }
  return result;
}

// x^0 is 1 and 0^p is 0 for p > 0, so no logarithm of 0 is ever taken.
Real Power(Real base, Real exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  // Whole exponents such as 2 and 3 go by multiplication; 1.5 and 2.5 fall through to the
  // logarithm, which needs a positive base. Phase is never negative and zero has already returned.
  if (exponent > 0 && exponent == std::trunc(exponent)) {
    return WholePower(base, static_cast<unsigned>(exponent));
  }
  return std::exp(exponent * std::log(base));
}

Real EvaluateCurve(int curve, Real x) {
  // The parentheses fix the order of the additions. Floating-point sums depend on that order, so
  // regrouping terms can change the last digits.
  switch (curve) {
    case 1:
      return (71.6358L * x + 0.0051L) / (0.14L * Power(x, 2) + (0.652L * x + 1));
    case 2:
      return ((52.0042L - 3.3392L * Power(x, 2)) + 4.521L * Power(x, 2.5L)) - 3.0084L * std::exp(x);
    case 3:
      return (1.521L * Power(x, 3) + (2.9657L * x - 21.1312L)) - 65.9099L * std::sqrt(x);
    case 4:
      return 80.8898L * std::sqrt(x) + ((-42.9728L - 23.027L * x) - 0.0121L * std::exp(x));
    case 5:
      return 12.3946L * std::exp(-x) +
             ((2.8556L * Power(x, 1.5L) + 13.5531L) - 0.6794L * Power(x, 2.5L));
    case 6:
      return (5.3677L * Power(x, 1.5L) + (15 - 9.1264L * x)) - 0.2412L * Power(x, 3);
    case 7:
      return ((5.113L * Power(x, 1.5L) + 5.9997L) - 1.9055L * Power(x, 2)) -
             11.2022L * std::sqrt(x);
    case 8:
      return (0.6004L * Power(x, 2.5L) + (-5.6637L - 2.1844L * x)) - 0.3078L * std::exp(x);
    case 9:
      return 14.3759L * std::exp(-x) +
             (0.8468L * std::exp(x) + (-27.2256L - 0.3523L * Power(x, 2.5L)));
    case 10:
      return 83.8575L * std::sqrt(x) +
             ((8.5734L - 9.8741L * Power(x, 1.5L)) - 0.5732L * std::exp(x));
    case 11:
      return ((7.4737L * Power(x, 2.5L) + 66.0037L) - 2.809L * Power(x, 3)) - 84.69L * std::sqrt(x);
  }
  // Curve 12: SelectCurve yields nothing outside 1..12.
  return (8.1962L * x - 43.9728L) / (0.0538L * Power(x, 2) + (1 - 0.3253L * x));
}

}  // namespace

// Maps a month of any accepted length onto 0 up to just below 4: day 16 of 31 gives 60 / 31, about
// 1.935, and day 31 about 3.871. A length of 29 is rejected.
double Phase(int day, int daysInMonth) {
  if (daysInMonth != 28 && daysInMonth != 30 && daysInMonth != 31) {
    ThrowOutOfRange("daysInMonth", daysInMonth);
  }
  RequireInRange(day, 1, daysInMonth, "day");
  return static_cast<double>(4 * (day - 1)) / daysInMonth;
}

double CurveValue(int pairCode, int conceptionMonth, int day, int daysInMonth) {
  // SelectCurve throws on a bad pair code or month, which matters because EvaluateCurve treats any
  // number outside 1..11 as curve 12.
  const int curve = SelectCurve(pairCode, conceptionMonth);
  // Phase has already rounded to double, so x gains no digits here; only the arithmetic after it
  // is wider.
  const Real x = Phase(day, daysInMonth);
  return static_cast<double>(EvaluateCurve(curve, x));
}
