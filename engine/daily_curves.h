#pragma once

#include <cstdint>

// 4 * (day - 1) / daysInMonth: day 1 sits at phase 0.
double Phase(std::uint8_t day, std::uint8_t daysInMonth);

// The value of curve SelectCurve(pairCode, conceptionMonth) at Phase(day, daysInMonth).
double CurveValue(std::uint8_t pairCode, std::uint8_t conceptionMonth, std::uint8_t day,
                  std::uint8_t daysInMonth);
