/*
 * Tests three pieces of receive-side timing: the week clock that turns a LocalTime into
 * milliseconds or microseconds since Monday 00:00 and back, the separation-time stepper that moves
 * a value one click up or down, and the packet statistics that count entries and keep the smallest
 * and largest gap between received times. In the LocalTime initialisers the eighth field is the
 * weekday, with 1 giving offset 0, and an optional ninth is the microsecond. The walk and range
 * helpers build whole click paths decade by decade, so each separation test compares a full
 * sequence rather than single steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "receive/PacketStatistics.h"
#include "receive/SeparationTime.h"
#include "receive/WeekClock.h"

namespace {

// Expectations follow from the weekday and time of day alone: ((days after Monday * 24 + hour) *
// 60 + minute) * 60000 + seconds and milliseconds, so Tuesday 21:10:01.250 is (45 * 60 + 10) *
// 60000 + 1250 = 162601250, and Sunday 23:59:59.999 is 604799999, the last millisecond of the
// week.
TEST(WeekClockMs, CountsFromMondayMidnight) {
  struct Case {
    LocalTime t;
    int expected;
  } cases[] = {
      {{2024, 3, 4, 0, 0, 0, 0, 1}, 0},
      {{2024, 3, 4, 0, 0, 1, 7, 1}, 1007},
      {{2024, 3, 5, 21, 10, 1, 250, 2}, ((24 + 21) * 60 + 10) * 60000 + 1250},
      {{2024, 3, 10, 23, 59, 59, 999, 7}, 604799999},
  };
  for (const Case& c : cases) EXPECT_EQ(WeekClockMs(c.t), c.expected) << c.t.weekday << " " << c.t.hour;
  // WeekClockUs keeps the microsecond field as well, so the last millisecond with microsecond 999
  // gives 604799999 * 1000 + 999, which needs a long long.
  LocalTime last = cases[3].t;
  last.microsecond = 999;
  EXPECT_EQ(WeekClockUs(last), 604799999999LL);
}

// The week count holds only weekday and time, so the round trip compares those fields and leaves
// the date out.
TEST(WeekClockTime, GivesBackTheWeekdayAndTimeOfAReading) {
  const LocalTime times[] = {
      {2024, 3, 4, 0, 0, 0, 0, 1, 0},
      {2024, 3, 5, 21, 10, 1, 250, 2, 7},
      {2024, 3, 7, 9, 59, 59, 999, 4, 999},
      {2024, 3, 10, 23, 59, 59, 999, 7, 999},
  };
  for (const LocalTime& t : times) {
    const LocalTime back = weekClockTime(WeekClockUs(t));
    EXPECT_EQ(std::vector<int>(
                  {back.weekday, back.hour, back.minute, back.second, back.millisecond, back.microsecond}),
              std::vector<int>({t.weekday, t.hour, t.minute, t.second, t.millisecond, t.microsecond}));
  }
}

// Each step feeds on the previous result; the returned list holds the start value too, so it has
// clicks + 1 entries.
std::vector<int> walk(int from, bool up, int clicks) {
  std::vector<int> values{from};
  for (int i = 0; i < clicks; ++i) values.push_back(stepSeparationTime(values.back(), up));
  return values;
}

// Inclusive at both ends and counts down for a negative step, e.g. range({}, 15, 100, 5) gives 15,
// 20, ..., 100.
std::vector<int> range(std::vector<int> values, int from, int to, int step) {
  for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(v);
  return values;
}

// Each band is walked in tenths of its top, so after 10 comes 15, not 11, and after 100 comes 150.
TEST(SeparationTime, UpFromZeroRunsThroughEveryDecade) {
  std::vector<int> expected = range({}, 0, 10, 1);
  expected = range(expected, 15, 100, 5);
  expected = range(expected, 150, 1000, 50);
  expected = range(expected, 1500, 10000, 500);
  expected = range(expected, 15000, 100000, 5000);
  expected.push_back(100000);  // stays at the top
  EXPECT_EQ(walk(0, true, static_cast<int>(expected.size()) - 1), expected);
}

// Each power of ten halves on the next click (10000 to 5000, 10 to 5) and the band below is walked
// with the upward step, so this path is not the upward one reversed: up goes 5, 6, ..., 10, down
// goes 10, 5.
TEST(SeparationTime, DownFrom100000HalvesFirstThenStepsToZero) {
  std::vector<int> expected{100000};
  expected = range(expected, 50000, 10000, -5000);
  expected = range(expected, 5000, 1000, -500);
  expected = range(expected, 500, 100, -50);
  expected = range(expected, 50, 10, -5);
  expected = range(expected, 5, 0, -1);
  expected.push_back(0);  // stays at zero
  EXPECT_EQ(walk(100000, false, static_cast<int>(expected.size()) - 1), expected);
}

// A negative value gains 1 going up and stays going down; anything above 100000 clamps to 100000
// either way; 99999, off the grid, still steps up to 100000 just as 95000 does.
TEST(SeparationTime, ValuesOutsideTheRange) {
  struct Case {
    int value;
    bool up;
    int expected;
  } cases[] = {
      {-5, true, -4},          {-5, false, -5},       {150000, true, 100000},
      {150000, false, 100000}, {99999, true, 100000}, {95000, true, 100000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepSeparationTime(c.value, c.up), c.expected) << c.value << (c.up ? " up" : " down");
  }
}

// The min label has two spaces after the colon and the max label one. recordReceived returns
// whether a gap was measured, so the first entry gives false. Entries at 5000, 5250, 6250 and 6350
// give gaps 250, 1000 and 100, hence min 100 and max 1000.
TEST(PacketStatistics, StartsWithoutGapsAndMeasuresFromTheSecondEntry) {
  PacketStatistics stats;
  EXPECT_EQ(stats.sendLabel(), "Send: 0");
  EXPECT_EQ(stats.readLabel(), "Read: 0");
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  NA");
  EXPECT_EQ(stats.maxLabel(), "MAX_T_W: NA");

  EXPECT_FALSE(stats.recordReceived(5000));
  EXPECT_EQ(stats.readLabel(), "Read: 1");
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  NA");
  EXPECT_TRUE(stats.recordReceived(5250));
  EXPECT_EQ(stats.readLabel(), "Read: 2");
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  250");
  EXPECT_EQ(stats.maxLabel(), "MAX_T_W: 250");

  EXPECT_TRUE(stats.recordReceived(6250));
  EXPECT_TRUE(stats.recordReceived(6350));
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  100");
  EXPECT_EQ(stats.maxLabel(), "MAX_T_W: 1000");
}

// A zero gap and a negative one are not measured, yet every call still counts, giving
// RxPacketCount 3. The next gap is taken from the last entry even though that entry was
// unmeasured: 70 after 20 gives 50.
TEST(PacketStatistics, ZeroAndNegativeGapsAreNotCounted) {
  PacketStatistics stats;
  stats.recordReceived(604799000);
  EXPECT_FALSE(stats.recordReceived(604799000));  // same millisecond
  EXPECT_FALSE(stats.recordReceived(20));         // across the weekly wrap
  EXPECT_EQ(stats.RxPacketCount, 3);
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  NA");
  EXPECT_EQ(stats.maxLabel(), "MAX_T_W: NA");
  EXPECT_TRUE(stats.recordReceived(70));
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  50");
}

// reset zeroes both counts, TxPacketCount set by hand included, and both gaps, but keeps the last
// received time, so 1700 is measured against 1300, a gap of 400.
TEST(PacketStatistics, ResetKeepsTheTimeOfTheLastEntry) {
  PacketStatistics stats;
  stats.TxPacketCount = 4;
  stats.recordReceived(1000);
  stats.recordReceived(1300);
  stats.reset();
  EXPECT_EQ(stats.sendLabel(), "Send: 0");
  EXPECT_EQ(stats.readLabel(), "Read: 0");
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  NA");
  EXPECT_EQ(stats.maxLabel(), "MAX_T_W: NA");
  EXPECT_TRUE(stats.recordReceived(1700));
  EXPECT_EQ(stats.minLabel(), "MIN_T_W:  400");
  EXPECT_EQ(stats.maxLabel(), "MAX_T_W: 400");
}

}  // namespace
