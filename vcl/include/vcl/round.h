#pragma once

#include <cmath>

// The one conversion from real to integer: nearest integer, exact halves to the even one.
// Decided by comparison with the exact half point, so no FPU rounding mode is involved.
// The caller keeps the value within the range of int.
inline int RoundHalfEven(long double value) {
  const long double below = std::floor(value);
  const long double half = below + 0.5L;
  const int lower = static_cast<int>(below);
  if (value < half) return lower;
  if (value > half) return lower + 1;
  return lower % 2 == 0 ? lower : lower + 1;
}

// RoundHalfEven of the exact product a * n, never of the product rounded to a double.
// std::fma recovers the rounding error of the double product exactly on every platform,
// while long double has a 64-bit significand only on some of them.
inline int RoundHalfEvenProduct(double a, int n) {
  const double product = a * n;
  const double error = std::fma(a, n, -product);
  // Halves are doubles, so an exact product lies on the same side of every half as its
  // rounded double; only a product that rounded onto a half needs the error's sign.
  const double half = std::floor(product) + 0.5;
  if (product != half || error == 0.0) return RoundHalfEven(product);
  const int lower = static_cast<int>(std::floor(product));
  return error > 0.0 ? lower + 1 : lower;
}
