// The hover help's countdown on a fake pointer and clock: a slot fires once
// the pointer has stayed exactly where it was for a second, measured by the
// clock whatever the ticks do.

#include <gtest/gtest.h>

#include "assist/DwellTimer.h"
#include "doubles/FakeClock.h"
#include "doubles/FakePointer.h"

namespace {

constexpr size_t kPeriod = 8;  // RBPeriod's slot
constexpr size_t kManual = 5;  // RBManual's slot
constexpr size_t kSelect = 6;  // RBSel's slot

// A fresh DwellTimer reads the fake pointer and clock that the test moves by hand. No real time
// passes in any test.
class DwellTimerTest : public ::testing::Test {
 protected:
  FakePointer pointer;
  FakeClock clock;
  DwellTimer dwell{pointer, clock};

  DwellTimerTest() {
    // Each test starts from the same time of day and the same pointer position. Only what a test
    // changes differs between runs.
    clock.time = LocalTime{2024, 3, 5, 14, 3, 7, 125, 2};
    pointer.position = {300, 200};
  }

  // Ticks every `step` ms for `ms` ms; the slots fired on the way.
  DwellTimer::Fired ticksFor(int ms, int step = 10) {
    DwellTimer::Fired fired;
    // The clock moves before each tick. After ticksFor(ms, step), the last tick has seen the clock
    // exactly ms later, for example 980 ms in 98 ticks of 10.
    for (int t = 0; t < ms; t += step) {
      clock.advanceMs(step);
      // The fired sets are OR-ed together, so a slot that fires on any tick appears in the result.
      fired |= dwell.tick();
    }
    return fired;
  }
  static DwellTimer::Fired only(size_t slot) { return DwellTimer::Fired().set(slot); }
};

TEST_F(DwellTimerTest, APointerAtRestFiresOneSecondAfterTheMoveWhateverTheTicks) {
  struct Case {
    const char* name;
    int step;
  } cases[] = {{"10 ms ticks", 10}, {"1 ms ticks", 1}, {"late 70 ms ticks", 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dwell.arm(kPeriod);
    EXPECT_TRUE(dwell.tick().none()) << "the first tick notes the position";
    // 980 - 980 % step rounds down to a whole number of ticks. That gives 980 ms for steps of 10
    // and 1, but 910 ms (13 ticks) for 70.
    EXPECT_TRUE(ticksFor(980 - 980 % c.step, c.step).none()) << "not yet";
    // Whatever the step, the armed slot and no other must fire within the next kRestMs.
    EXPECT_EQ(ticksFor(DwellTimer::kRestMs, c.step), only(kPeriod));
    EXPECT_TRUE(dwell.idle(kPeriod));
    // A slot that has fired is idle, so three more seconds of rest fire nothing. The loop's next
    // case then starts by arming the slot afresh.
    EXPECT_TRUE(ticksFor(3000).none()) << "it fires once";
  }
}

TEST_F(DwellTimerTest, APointerThatMovedByOnePixelFiresNothing) {
  // One pixel on either axis is enough to count as a move.
  for (const ScreenPoint moved : {ScreenPoint{301, 200}, ScreenPoint{300, 199}}) {
    pointer.position = {300, 200};
    dwell.arm(kPeriod);
    dwell.tick();
    clock.advanceMs(500);
    pointer.position = moved;
    EXPECT_TRUE(ticksFor(1000).none());
    // Nothing fired, yet the slot is idle, so the countdown is not left pending.
    EXPECT_TRUE(dwell.idle(kPeriod)) << "the countdown ended all the same";
  }
}

TEST_F(DwellTimerTest, AnotherMoveOverTheSameControlStartsTheSecondAgain) {
  dwell.arm(kPeriod);
  dwell.tick();
  clock.advanceMs(600);
  pointer.position = {301, 200};
  dwell.arm(kPeriod);
  dwell.tick();
  // The first arm and tick happened at 0 ms and the second at 600 ms. The 980 ms of ticks reach
  // 1580 ms.
  EXPECT_TRUE(ticksFor(980).none()) << "600 ms + 980 ms: past the first second, not the second one";
  // The next tick, at 1590 ms, is 990 ms after the second arm. It fires, so the countdown was
  // measured from the later arm.
  EXPECT_EQ(ticksFor(10), only(kPeriod));
}

TEST_F(DwellTimerTest, MovingOnToAnotherControlShowsOnlyTheSecondOne) {
  dwell.arm(kManual);
  dwell.tick();
  clock.advanceMs(300);
  pointer.position = {360, 200};
  dwell.arm(kSelect);
  dwell.tick();
  // kManual's countdown ends without firing, because the pointer is 60 px from where that
  // countdown began.
  EXPECT_TRUE(ticksFor(700).none()) << "the first countdown ends where the pointer no longer is";
  EXPECT_TRUE(dwell.idle(kManual));
  // kSelect was armed at 300 ms. Another 300 ms brings it to 1300 ms, a full second after its arm,
  // and only it fires.
  EXPECT_EQ(ticksFor(300), only(kSelect));
}

TEST_F(DwellTimerTest, TwoCountdownsEndingInOneTickBothFire) {
  dwell.arm(kManual);
  dwell.arm(kSelect);
  dwell.tick();
  const DwellTimer::Fired fired = ticksFor(DwellTimer::kRestMs);
  // Both slots were armed at the same moment, so a single tick must report both in one set.
  EXPECT_EQ(fired, only(kManual) | only(kSelect));
}

TEST_F(DwellTimerTest, TheSecondMayCrossMidnightOnSunday) {
  // The clock starts half a second before midnight on weekday 7, so the rest period spans both the
  // day change and the weekday wrap.
  clock.time = LocalTime{2024, 3, 10, 23, 59, 59, 500, 7};
  dwell.arm(kPeriod);
  dwell.tick();
  EXPECT_TRUE(ticksFor(980).none());
  // The fake clock has rolled the weekday from 7 round to 1 by now, and the countdown must be
  // unaffected.
  EXPECT_EQ(clock.time.weekday, 1) << "the clock went round to Monday";
  EXPECT_EQ(ticksFor(10), only(kPeriod));
}

}  // namespace
