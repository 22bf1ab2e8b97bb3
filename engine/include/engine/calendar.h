#pragma once

// A calendar date as a date picker gives it; the engine reads only the month.
struct CalendarDate {
  int year = 0;
  int month = 1;  // 1..12, January being 1
  int day = 1;
};
