#pragma once

// 4 * (day - 1) / daysInMonth: day 1 sits at phase 0.
double Phase(int day, int daysInMonth);

// The value of curve SelectCurve(pairCode, conceptionMonth) at Phase(day, daysInMonth).
double CurveValue(int pairCode, int conceptionMonth, int day, int daysInMonth);
