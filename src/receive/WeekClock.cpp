/*
 * Turns local weekday and time readings into week-clock values in milliseconds or microseconds and
 * back, and measures spans across the clock's weekly return to 0.
 */
#include "receive/WeekClock.h"

int WeekClockMs(const LocalTime& t) {
  return ((((t.weekday - 1) * 24 + t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

long long WeekClockUs(const LocalTime& t) {
  return WeekClockMs(t) * 1000LL + t.microsecond;
}

long long WeekSpanUs(long long fromUs, long long toUs) {
  constexpr long long kWeekUs = 7LL * 24 * 3600 * 1000 * 1000;
  const long long us = toUs - fromUs;
  // A negative difference means the clock returned to 0 in between: from 604 799 000 000 to 1 000
  // 000 gives -604 798 000 000, plus a week 2 000 000; a span still negative after that gives 0.
  return us >= 0 ? us : us + kWeekUs >= 0 ? us + kWeekUs : 0;
}

LocalTime weekClockTime(long long us) {
  LocalTime t;
  t.microsecond = static_cast<int>(us % 1000);
  long long rest = us / 1000;
  t.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  rest /= 60;
  t.hour = static_cast<int>(rest % 24);
  t.weekday = static_cast<int>(rest / 24) + 1;
  return t;
}
