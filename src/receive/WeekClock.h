#pragma once
// The week clock: milliseconds since Monday 00:00:00.000 local time, 0 to
// 604 799 999. It returns to 0 once a week, at the start of Monday.

#include "platform/Clock.h"

int WeekClockMs(const LocalTime& t);

// The same clock in microseconds, 0 to 604 799 999 999: the receive engine
// times the gap between bytes with it, and the traffic records carry it.
long long WeekClockUs(const LocalTime& t);

// The time from one week-clock reading in microseconds to a later one,
// across the clock's return to 0 (readings less than a week apart).
long long WeekSpanUs(long long fromUs, long long toUs);

// The weekday and the time of day of a week-clock reading in microseconds;
// the date fields are left at their defaults.
LocalTime weekClockTime(long long us);
