// The send modes and the period clock as tables: what each mode enables, when
// a period tick sends (the period passed strictly, across midnight, with the
// port closed or earlier output still waiting), and the after-answer step.
#include "sending/SendScheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "doubles/FakeClock.h"

namespace {

using Action = SendScheduler::Action;

TEST(SendSchedulerTest, SelectingAModeSetsTheControlsAndNeverStopsTheTimer) {
  struct Case {
    SendMode mode;
    ModeEffects effects;
  };
  const Case cases[] = {
      {SendMode::Manual, {true, false, false}},
      {SendMode::OnSelection, {false, false, false}},
      {SendMode::AfterAnswer, {true, true, false}},
      {SendMode::Period, {true, true, true}},
  };
  SendScheduler scheduler;
  EXPECT_EQ(scheduler.mode(), SendMode::Manual);
  for (const Case& c : cases) {
    EXPECT_EQ(scheduler.selectMode(c.mode), c.effects) << static_cast<int>(c.mode);
    EXPECT_EQ(scheduler.mode(), c.mode);
    EXPECT_EQ(scheduler.startSendCommands(), c.mode == SendMode::Period);
  }
}

TEST(SendSchedulerTest, PeriodClockIsTheTimeOfDayInMilliseconds) {
  LocalTime time;
  time.weekday = 3;
  EXPECT_EQ(SendScheduler::periodClockMs(time), 0);
  time.hour = 23;
  time.minute = 59;
  time.second = 59;
  time.millisecond = 999;
  EXPECT_EQ(SendScheduler::periodClockMs(time), SendScheduler::kDayMs - 1);
  time = {};
  time.hour = 1;
  time.minute = 2;
  time.second = 3;
  time.millisecond = 4;
  EXPECT_EQ(SendScheduler::periodClockMs(time), 3723004);
}

TEST(SendSchedulerTest, PeriodTextIsANumberOfDigitsOrNothing) {
  struct Case {
    const char* text;
    std::optional<int> period;
  };
  const Case cases[] = {
      {"1000", 1000},
      {"0", 0},
      {"00007", 7},
      {"99999", 99999},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {" 5", std::nullopt},
      {"100000", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SendScheduler::parsePeriod(c.text), c.period) << c.text;
}

// A run of period ticks: each step moves the clock, then ticks once.
struct Step {
  int advanceMs;
  const char* period;
  bool portOpen;
  bool writerIdle;
  bool sends;
};
struct RunCase {
  const char* what;
  LocalTime start;
  SendMode mode;
  std::vector<Step> steps;
};

LocalTime at(int hour, int minute, int second, int ms) {
  LocalTime t;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.millisecond = ms;
  return t;
}

class PeriodTickTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(PeriodTickTest, SendsOnceThePeriodHasPassed) {
  const RunCase& run = GetParam();
  FakeClock clock;
  clock.time = run.start;
  SendScheduler scheduler;
  scheduler.selectMode(run.mode);
  int index = 0;
  for (const Step& step : run.steps) {
    clock.advanceMs(step.advanceMs);
    const Action action = scheduler.periodTick(SendScheduler::periodClockMs(clock.now()), step.period,
                                               step.portOpen, step.writerIdle);
    EXPECT_EQ(action, step.sends ? Action::SendConsoleLine : Action::None) << run.what << ", step " << index;
    ++index;
  }
}

constexpr bool kOpen = true, kClosed = false, kIdle = true, kBusy = false, kSend = true, kNone = false;

INSTANTIATE_TEST_SUITE_P(
    Runs, PeriodTickTest,
    ::testing::Values(RunCase{"FirstTickSendsAtOnceThenOnceThePeriodHasPassed",
                              at(12, 0, 0, 0),
                              SendMode::Period,
                              {{0, "1000", kOpen, kIdle, kSend},
                               {999, "1000", kOpen, kIdle, kNone},
                               {1, "1000", kOpen, kIdle, kSend},
                               {999, "1000", kOpen, kIdle, kNone},
                               {6, "1000", kOpen, kIdle, kSend}}},
                      // Ticks a little late each time: every send is still
                      // due a whole period after the one before was due.
                      RunCase{"LateTicksDoNotPushLaterSendsBack",
                              at(12, 0, 0, 0),
                              SendMode::Period,
                              {{0, "10", kOpen, kIdle, kSend},    // due 0
                               {11, "10", kOpen, kIdle, kSend},   // 11, due 10
                               {8, "10", kOpen, kIdle, kNone},    // 19
                               {1, "10", kOpen, kIdle, kSend},    // 20, due 20
                               {10, "10", kOpen, kIdle, kSend},   // 30
                               {9, "10", kOpen, kIdle, kNone},    // 39
                               {2, "10", kOpen, kIdle, kSend},    // 41, due 40
                               {9, "10", kOpen, kIdle, kSend}}},  // 50
                      RunCase{"ATickAWholePeriodLateStartsAfreshInsteadOfCatchingUp",
                              at(12, 0, 0, 0),
                              SendMode::Period,
                              {{0, "10", kOpen, kIdle, kSend},
                               {35, "10", kOpen, kIdle, kSend},  // 35: one send, not three
                               {1, "10", kOpen, kIdle, kNone},
                               {9, "10", kOpen, kIdle, kSend}}},  // 45
                      RunCase{"PeriodZeroSendsWheneverTheClockHasMoved",
                              at(8, 0, 0, 0),
                              SendMode::Period,
                              {{0, "0", kOpen, kIdle, kSend},
                               {0, "0", kOpen, kIdle, kNone},
                               {1, "0", kOpen, kIdle, kSend},
                               {1, "0", kOpen, kIdle, kSend},
                               {0, "0", kOpen, kIdle, kNone}}},
                      RunCase{"TheLargestPeriod",
                              at(10, 0, 0, 0),
                              SendMode::Period,
                              {{0, "99999", kOpen, kIdle, kSend},
                               {99998, "99999", kOpen, kIdle, kNone},
                               {1, "99999", kOpen, kIdle, kSend}}},
                      RunCase{"StartWithinTheFirstPeriodAfterMidnightWaits",
                              at(0, 0, 0, 400),
                              SendMode::Period,
                              {{0, "1000", kOpen, kIdle, kNone},
                               {599, "1000", kOpen, kIdle, kNone},
                               {1, "1000", kOpen, kIdle, kSend}}},
                      RunCase{"PassingMidnightCountsAfreshFromTheNewReading",
                              at(23, 59, 59, 500),
                              SendMode::Period,
                              {{0, "1000", kOpen, kIdle, kSend},
                               {700, "1000", kOpen, kIdle, kNone},  // 00:00:00.200: the count restarts here
                               {999, "1000", kOpen, kIdle, kNone},
                               {1, "1000", kOpen, kIdle, kSend}}},  // 1000 after the restart
                      RunCase{"AClosedPortSendsNothingAndTheFirstOpenTickCatchesUp",
                              at(9, 0, 0, 0),
                              SendMode::Period,
                              {{0, "1000", kOpen, kIdle, kSend},
                               {1500, "1000", kClosed, kIdle, kNone},
                               {5000, "1000", kClosed, kIdle, kNone},
                               {1, "1000", kOpen, kIdle, kSend},
                               {1, "1000", kOpen, kIdle, kNone}}},
                      RunCase{"OutputStillWaitingSkipsTheTickUntilItHasGone",
                              at(9, 0, 0, 0),
                              SendMode::Period,
                              {{0, "100", kOpen, kIdle, kSend},
                               {101, "100", kOpen, kBusy, kNone},
                               {300, "100", kOpen, kBusy, kNone},
                               {1, "100", kOpen, kIdle, kSend}}},
                      RunCase{"AnEmptyOrUnreadablePeriodPausesUntilANumberIsThere",
                              at(9, 0, 0, 0),
                              SendMode::Period,
                              {{0, "", kOpen, kIdle, kNone},
                               {5000, "", kOpen, kIdle, kNone},
                               {5000, "1x", kOpen, kIdle, kNone},
                               {1, "1000", kOpen, kIdle, kSend}}},
                      RunCase{"OtherModesTickWithoutEffect",
                              at(9, 0, 0, 0),
                              SendMode::AfterAnswer,
                              {{0, "0", kOpen, kIdle, kNone}, {5000, "0", kOpen, kIdle, kNone}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SendSchedulerTest, ChangingModeKeepsThePeriodClock) {
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::Period);
  EXPECT_EQ(scheduler.periodTick(50000, "1000", true, true), Action::SendConsoleLine);
  scheduler.selectMode(SendMode::Manual);
  scheduler.selectMode(SendMode::Period);
  EXPECT_EQ(scheduler.periodTick(50500, "1000", true, true), Action::None);
  EXPECT_EQ(scheduler.lastPeriodSendMs(), 50000);
}

TEST(SendSchedulerTest, AfterAnswerSendsOnlyInItsModeWithNothingMoreWaiting) {
  struct Case {
    SendMode mode;
    int waiting;
    Action action;
  };
  const Case cases[] = {
      {SendMode::AfterAnswer, 0, Action::SendConsoleLine},
      {SendMode::AfterAnswer, 3, Action::None},
      {SendMode::Manual, 0, Action::None},
      {SendMode::OnSelection, 0, Action::None},
      {SendMode::Period, 0, Action::None},
  };
  for (const Case& c : cases) {
    SendScheduler scheduler;
    scheduler.selectMode(c.mode);
    EXPECT_EQ(scheduler.afterAnswer(c.waiting), c.action) << static_cast<int>(c.mode) << " " << c.waiting;
  }
}

}  // namespace
