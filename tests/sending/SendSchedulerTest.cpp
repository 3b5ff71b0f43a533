// The send modes and the period clock as tables: what each mode enables, when
// a period tick sends (the period passed strictly, across midnight, with the
// port closed or earlier output still waiting), and the after-answer step;
// then the walk through a command file as scripts of events, to the end of
// the list and round again, in every mode.
#include "sending/SendScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "doubles/FakeClock.h"

namespace {

using Action = SendScheduler::Action;
using Step = SendScheduler::Step;

// A default Step is no action and no command; a period tick that is not due returns it.
const Step kNothing{};
// Steps other than SendCommand carry an empty command; only send() below puts text in one.
const Step kConsoleLine{Action::SendConsoleLine, {}};
const Step kAllSent{Action::AllSent, {}};
const Step kStopAllSent{Action::StopTimerAllSent, {}};
const Step kStartTimer{Action::StartTimer, {}};
Step send(const std::string& command) {
  return {Action::SendCommand, command};
}

TEST(SendSchedulerTest, SelectingAModeSetsTheControlsAndNeverStopsTheTimer) {
  struct Case {
    SendMode mode;
    ModeEffects effects;
  };
  // The three flags line up with SendModesTest's sendStart, ciklSend and timer columns: whether
  // SendStart and CiklSend are enabled and whether the period timer starts. Period is the only row
  // that starts it.
  const Case cases[] = {
      {SendMode::Manual, {true, false, false}},
      {SendMode::OnSelection, {false, false, false}},
      {SendMode::AfterAnswer, {true, true, false}},
      {SendMode::Period, {true, true, true}},
  };
  // One scheduler walks all four modes, so each selection also follows the one before.
  SendScheduler scheduler;
  // A new scheduler starts in Manual.
  EXPECT_EQ(scheduler.mode(), SendMode::Manual);
  for (const Case& c : cases) {
    EXPECT_EQ(scheduler.selectMode(c.mode), c.effects) << static_cast<int>(c.mode);
    EXPECT_EQ(scheduler.mode(), c.mode);
    // effectsOf gives the same flags from the mode alone, without selecting it.
    EXPECT_EQ(SendScheduler::effectsOf(c.mode), c.effects);
  }
}

TEST(SendSchedulerTest, PeriodClockIsTheTimeOfDayInMilliseconds) {
  LocalTime time;
  time.weekday = 3;
  // The weekday plays no part: midnight on any day reads 0.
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
  // 1 h 2 min 3 s 4 ms = 3600000 + 120000 + 3000 + 4 = 3723004.
  EXPECT_EQ(SendScheduler::periodClockMs(time), 3723004);
}

TEST(SendSchedulerTest, PeriodTextIsANumberOfDigitsOrNothing) {
  struct Case {
    const char* text;
    std::optional<int> period;
  };
  // Up to five digits, leading zeros allowed; a sign, a space, a letter, a sixth digit or an empty
  // text gives no period.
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

// A run of period ticks: each moves the clock, then ticks once.
struct Tick {
  // Milliseconds the clock moves before this tick.
  int advanceMs;
  // The period field's text, parsed on each tick.
  const char* period;
  bool portOpen;
  bool writerIdle;
  // Whether this tick must return the console-line step rather than nothing.
  bool sends;
};
struct RunCase {
  const char* what;
  LocalTime start;
  SendMode mode;
  std::vector<Tick> steps;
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
  for (const Tick& step : run.steps) {
    clock.advanceMs(step.advanceMs);
    // Each tick passes the clock as a time-of-day reading. The last argument, false, leaves cyclic
    // sending off, and with no command file loaded a send is the console line.
    const Step sent = scheduler.periodTick(SendScheduler::periodClockMs(clock.now()), step.period,
                                           step.portOpen, step.writerIdle, false);
    EXPECT_EQ(sent, step.sends ? kConsoleLine : kNothing) << run.what << ", step " << index;
    ++index;
  }
}

// Named booleans so each Tick row reads as port, writer and expected send.
constexpr bool kOpen = true, kClosed = false, kIdle = true, kBusy = false, kSend = true, kNone = false;

// In these runs a send that is on time, or at most a millisecond late, keeps the next one a whole
// period after it was due, while a later send counts from itself. A fresh scheduler behaves as if
// it last sent at reading 0. A reading below the last send starts the count afresh from that
// reading. Period 0 still needs the reading to move by at least 1 ms.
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
                      // Earlier output held the send up for 900 ms: the
                      // next one keeps a whole period away from it.
                      RunCase{"ASendHeldUpByEarlierOutputRestartsTheGrid",
                              at(12, 0, 0, 0),
                              SendMode::Period,
                              {{0, "1000", kOpen, kIdle, kSend},     // 0
                               {1000, "1000", kOpen, kBusy, kNone},  // 1000, due
                               {900, "1000", kOpen, kIdle, kSend},   // 1900
                               {100, "1000", kOpen, kIdle, kNone},   // 2000: only 100 since
                               {899, "1000", kOpen, kIdle, kNone},   // 2899
                               {1, "1000", kOpen, kIdle, kSend}}},   // 2900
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

// Leaving Period and selecting it again keeps the last send at 50000, so 500 ms later with a 1000
// ms period nothing is due.
TEST(SendSchedulerTest, ChangingModeKeepsThePeriodClock) {
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::Period);
  EXPECT_EQ(scheduler.periodTick(50000, "1000", true, true, false), kConsoleLine);
  scheduler.selectMode(SendMode::Manual);
  scheduler.selectMode(SendMode::Period);
  EXPECT_EQ(scheduler.periodTick(50500, "1000", true, true, false), kNothing);
  EXPECT_EQ(scheduler.lastPeriodSendMs(), 50000);
}

// The period timer sleeps for the wait it is given: a tick a millisecond
// before its end must send nothing and the tick at its end must send.
TEST(SendSchedulerTest, TheWaitEndsExactlyWhenTheNextTickSends) {
  for (const char* period : {"1", "10", "1000", "99999", "0"}) {
    SCOPED_TRACE(period);
    SendScheduler scheduler;
    scheduler.selectMode(SendMode::Period);
    // A reading near the middle of the day, clear of midnight for all the sends that follow, even
    // at period 99999.
    int t = 40'000'000;
    EXPECT_EQ(scheduler.periodWaitMs(t, period), 0) << "nothing sent yet: due at once";
    EXPECT_EQ(scheduler.periodTick(t, period, true, true, false), kConsoleLine);
    for (int sends = 0; sends < 5; ++sends) {
      const int wait = scheduler.periodWaitMs(t, period).value();
      // A wait of 0 is taken as 1 ms, the shortest sleep the test models.
      const int next = t + std::max(wait, 1);
      // When the wait is 1 ms or less, next - 1 is the moment of the last send itself, so the
      // early check is skipped.
      if (next - 1 > t) {
        EXPECT_EQ(scheduler.periodTick(next - 1, period, true, true, false), kNothing);
      }
      EXPECT_EQ(scheduler.periodTick(next, period, true, true, false), kConsoleLine);
      t = next;
    }
    // A millisecond late the grid keeps, so the next wait is a millisecond
    // shorter; seven late, the next send counts a whole period from this one.
    const int wait = scheduler.periodWaitMs(t, period).value();
    if (wait > 1) {
      // One millisecond past due: the send keeps to the grid, so the next wait is one shorter.
      t += wait + 1;
      EXPECT_EQ(scheduler.periodTick(t, period, true, true, false), kConsoleLine);
      EXPECT_EQ(scheduler.periodWaitMs(t, period), wait - 1);
      // Seven milliseconds past the new due time: this send starts a fresh count.
      t += wait - 1 + 7;
      EXPECT_EQ(scheduler.periodTick(t, period, true, true, false), kConsoleLine);
      EXPECT_EQ(scheduler.periodWaitMs(t, period), wait);
    }
  }
}

// The period timer as the program runs it: it sleeps for the wait it is
// given and wakes late by a varying amount, sometimes while earlier output
// is still going out. Whatever the lateness, no two sends come closer than
// the period less a millisecond, and while the ticks are on time the sends
// keep to the grid.
TEST(SendSchedulerTest, SendsNeverComeCloserThanThePeriodLessAMillisecond) {
  // One wake of the timer: how late it fires past the wait it was given, and whether earlier
  // output is still going out.
  struct Wake {
    int lateMs;
    bool writerIdle;
  };
  // Mostly small lateness with a few large ones of 13, 40 and 900 ms, and some wakes with the
  // writer busy; the pattern is replayed three rounds per period.
  const std::vector<Wake> pattern = {{0, true},  {1, true},  {2, true}, {0, true},   {5, true},
                                     {0, false}, {3, true},  {1, true}, {0, true},   {13, true},
                                     {1, false}, {0, false}, {1, true}, {0, true},   {40, true},
                                     {0, true},  {1, true},  {1, true}, {900, true}, {0, true}};
  for (const int period : {1, 2, 10, 100, 1000}) {
    SCOPED_TRACE(period);
    const std::string text = std::to_string(period);
    SendScheduler scheduler;
    scheduler.selectMode(SendMode::Period);
    int t = 30'000'000;
    std::optional<int> lastSend;
    for (int round = 0; round < 3; ++round) {
      for (const Wake& wake : pattern) {
        // Sleep the wait the scheduler asks for, at least 1 ms, then wake late by the pattern's
        // amount.
        t += std::max(scheduler.periodWaitMs(t, text).value(), 1) + wake.lateMs;
        // Busy or not-yet-due wakes send nothing and are left out of the spacing check.
        if (scheduler.periodTick(t, text, true, wake.writerIdle, false) != kConsoleLine) continue;
        if (lastSend) {
          // A send a millisecond late keeps the grid, so two sends may sit one millisecond closer
          // than the period; the test allows that millisecond and no more.
          EXPECT_GE(t - *lastSend, period - 1) << "send at " << t;
        }
        lastSend = t;
      }
    }
  }
}

TEST(SendSchedulerTest, OnTimeTicksKeepTheGrid) {
  // Ticks at most a millisecond late: every send stays on the grid of the
  // first one, so over a run the mean period is the setting.
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::Period);
  int t = 1'000'000;
  ASSERT_EQ(scheduler.periodTick(t, "10", true, true, false), kConsoleLine);
  const int first = t;
  for (int send = 1; send <= 100; ++send) {
    // send % 2 makes every other tick a millisecond late.
    t += std::max(scheduler.periodWaitMs(t, "10").value(), 1) + send % 2;
    ASSERT_EQ(scheduler.periodTick(t, "10", true, true, false), kConsoleLine) << send;
    // The lateness never accumulates: send n is exactly 10·n ms after the first.
    EXPECT_EQ(scheduler.lastPeriodSendMs(), first + 10 * send);
  }
}

TEST(SendSchedulerTest, NoWaitOutsideThePeriodModeOrWithoutAPeriodAndAfreshPastMidnight) {
  SendScheduler scheduler;
  // Outside Period mode there is no wait, even with a valid period.
  EXPECT_EQ(scheduler.periodWaitMs(1000, "1000"), std::nullopt) << "another mode";
  scheduler.selectMode(SendMode::Period);
  // An empty or unreadable period gives no wait either.
  EXPECT_EQ(scheduler.periodWaitMs(1000, ""), std::nullopt);
  EXPECT_EQ(scheduler.periodWaitMs(1000, "1x"), std::nullopt);
  EXPECT_EQ(scheduler.periodTick(SendScheduler::kDayMs - 300, "1000", true, true, false), kConsoleLine);
  // Sent at kDayMs - 300; 200 ms later the 1000 ms period has 800 left.
  EXPECT_EQ(scheduler.periodWaitMs(SendScheduler::kDayMs - 100, "1000"), 800);
  // A reading of 200 is below the last send, so it counts as the start of a fresh period: 1000 ms.
  EXPECT_EQ(scheduler.periodWaitMs(200, "1000"), 1000) << "the count starts afresh past midnight";
}

TEST(SendSchedulerTest, AfterAnswerSendsOnlyInItsModeWithNothingMoreWaiting) {
  struct Case {
    SendMode mode;
    int waiting;
    Step step;
  };
  // Only AfterAnswer with no unread bytes gives a send; 3 bytes still waiting hold it back.
  const Case cases[] = {
      {SendMode::AfterAnswer, 0, kConsoleLine}, {SendMode::AfterAnswer, 3, kNothing},
      {SendMode::Manual, 0, kNothing},          {SendMode::OnSelection, 0, kNothing},
      {SendMode::Period, 0, kNothing},
  };
  for (const Case& c : cases) {
    for (const bool withFile : {false, true}) {
      SendScheduler scheduler;
      scheduler.selectMode(c.mode);
      // With a command file loaded, the after-answer step sends the file's next command instead of
      // the console line.
      if (withFile) scheduler.loadCommandFile({"A"});
      const Step expected = withFile && c.step == kConsoleLine ? send("A") : c.step;
      EXPECT_EQ(scheduler.afterAnswer(c.waiting, false), expected)
          << static_cast<int>(c.mode) << " " << c.waiting << " file " << withFile;
    }
  }
}

// An answer is to the command whose bytes went out last: one that comes
// before them is not, and one that comes while the command still waits or
// works the line is taken when that is done, once.
TEST(SendSchedulerTest, AnAnswerCountsOnlyOnceTheCommandsBytesAreOut) {
  using Outgoing = SendScheduler::Outgoing;
  struct Case {
    const char* what;
    Outgoing outgoing;
    int waitingWhenDone;  // bytes unread when the output is done
    Step onAnswer;
    Step whenDone;
  };
  const Case cases[] = {
      {"nothing of ours on its way", Outgoing::None, 0, send("B"), kNothing},
      {"our bytes not out yet: not our answer", Outgoing::Bytes, 0, kNothing, kNothing},
      {"in the command's wait: answered after it", Outgoing::LineSteps, 0, kNothing, send("B")},
      {"more of the answer by then: it goes on", Outgoing::LineSteps, 2, kNothing, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SendScheduler scheduler;
    scheduler.selectMode(SendMode::AfterAnswer);
    scheduler.loadCommandFile({"A", "B", "C"});
    // The first command goes out by start; the answer then decides whether "B" follows.
    ASSERT_EQ(scheduler.startSendCommands(), send("A"));
    // The third argument says what of our own output is still on its way when the answer arrives.
    // With bytes still to go, the answer is not ours and is dropped; one arriving during the
    // line's later steps is held for outputDone.
    EXPECT_EQ(scheduler.afterAnswer(0, false, c.outgoing), c.onAnswer);
    EXPECT_EQ(scheduler.outputDone(c.waitingWhenDone, false), c.whenDone);
    EXPECT_EQ(scheduler.outputDone(0, false), kNothing) << "an answer is taken once";
  }
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::AfterAnswer);
  // An answer held while the line's steps still run.
  scheduler.afterAnswer(0, false, Outgoing::LineSteps);
  EXPECT_EQ(scheduler.outputDone(0, false, false), kNothing) << "the port closed";
  EXPECT_EQ(scheduler.outputDone(0, false), kNothing) << "an answer held over a close is forgotten";
  scheduler.afterAnswer(0, false, Outgoing::LineSteps);
  scheduler.selectMode(SendMode::Manual);
  scheduler.selectMode(SendMode::AfterAnswer);
  EXPECT_EQ(scheduler.outputDone(0, false), kNothing) << "an answer held in another mode is forgotten";
}

// A walk through a command file: "Команда из файла", a period tick (each
// one a period later, port open) or an answer, and the step each gives.
enum class Event { Start, Tick, Answer };
struct Expect {
  Event event;
  Step step;
};
struct WalkCase {
  const char* what;
  SendMode mode;
  std::vector<std::string> commands;
  bool cyclic;
  std::vector<Expect> walk;
};

class FileWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FileWalkTest, StepsThroughTheListAndEndsOrWraps) {
  const WalkCase& c = GetParam();
  SendScheduler scheduler;
  scheduler.selectMode(c.mode);
  scheduler.loadCommandFile(c.commands);
  int t = 10000;
  int index = 0;
  for (const Expect& e : c.walk) {
    Step step;
    switch (e.event) {
      case Event::Start:
        step = scheduler.startSendCommands();
        break;
      case Event::Tick:
        // Each tick adds 1001 ms, past the 1000 ms period, so every tick is due with the port open
        // and the writer idle.
        t += 1001;
        step = scheduler.periodTick(t, "1000", true, true, c.cyclic);
        break;
      case Event::Answer:
        // An answer with no bytes waiting.
        step = scheduler.afterAnswer(0, c.cyclic);
        break;
    }
    EXPECT_EQ(step, e.step) << c.what << ", event " << index;
    // The place in the file may reach the list's size, meaning the end, but never passes it.
    EXPECT_LE(scheduler.nextFileCommand(), scheduler.commands().size()) << c.what << ", event " << index;
    ++index;
  }
}

constexpr Event kStart = Event::Start, kTick = Event::Tick, kAnswer = Event::Answer;
const std::vector<std::string> kThree{"A", "B", "C"};

// Manual and AfterAnswer report AllSent once the list is done and start over at the first command
// on the next event. Period instead stops the timer with the notice; with cyclic sending on it
// lets one tick pass before the first command again, while AfterAnswer wraps at once. Manual
// ignores cyclic sending, and OnSelection never walks the file.
INSTANTIATE_TEST_SUITE_P(
    Walks, FileWalkTest,
    ::testing::Values(
        WalkCase{"ManualClicksSendInOrderThenNoticeThenTheFirstAgain",
                 SendMode::Manual,
                 {"A", "B", "C", "D"},
                 false,
                 {{kStart, send("A")},
                  {kStart, send("B")},
                  {kStart, send("C")},
                  {kStart, send("D")},
                  {kStart, kAllSent},
                  {kStart, send("A")}}},
        WalkCase{"ManualIgnoresCyclicSending",
                 SendMode::Manual,
                 kThree,
                 true,
                 {{kStart, send("A")}, {kStart, send("B")}, {kStart, send("C")}, {kStart, kAllSent}}},
        WalkCase{"ManualAnswersAndTicksSendNothing",
                 SendMode::Manual,
                 kThree,
                 false,
                 {{kAnswer, kNothing}, {kTick, kNothing}, {kStart, send("A")}}},
        WalkCase{"AfterAnswerOneCommandPerAnswerThenNotice",
                 SendMode::AfterAnswer,
                 kThree,
                 false,
                 {{kStart, send("A")},
                  {kAnswer, send("B")},
                  {kAnswer, send("C")},
                  {kAnswer, kAllSent},
                  {kAnswer, send("A")}}},
        WalkCase{"AfterAnswerCyclicAnswersTheLastWithTheFirst",
                 SendMode::AfterAnswer,
                 kThree,
                 true,
                 {{kStart, send("A")},
                  {kAnswer, send("B")},
                  {kAnswer, send("C")},
                  {kAnswer, send("A")},
                  {kAnswer, send("B")}}},
        WalkCase{"AfterAnswerStartAtTheEndGivesTheNotice",
                 SendMode::AfterAnswer,
                 {"A"},
                 false,
                 {{kStart, send("A")}, {kStart, kAllSent}, {kStart, send("A")}}},
        WalkCase{"PeriodStartOnlyStartsTheTimer",
                 SendMode::Period,
                 kThree,
                 false,
                 {{kStart, kStartTimer}, {kStart, kStartTimer}, {kTick, send("A")}}},
        WalkCase{"PeriodEndsWithTheTimerStoppedAndTheNotice",
                 SendMode::Period,
                 kThree,
                 false,
                 {{kTick, send("A")},
                  {kTick, send("B")},
                  {kTick, send("C")},
                  {kTick, kStopAllSent},
                  {kTick, send("A")}}},
        WalkCase{"PeriodCyclicLetsOnePeriodPassThenStartsAgain",
                 SendMode::Period,
                 kThree,
                 true,
                 {{kTick, send("A")},
                  {kTick, send("B")},
                  {kTick, send("C")},
                  {kTick, kNothing},
                  {kTick, send("A")}}},
        WalkCase{"OnSelectionNeverStepsThroughTheFile",
                 SendMode::OnSelection,
                 kThree,
                 true,
                 {{kStart, kNothing}, {kAnswer, kNothing}, {kTick, kNothing}}},
        WalkCase{"AnEmptyLineIsACommandOfItsOwn",
                 SendMode::AfterAnswer,
                 {"A", "", "C"},
                 false,
                 {{kStart, send("A")}, {kAnswer, send("")}, {kAnswer, send("C")}}},
        WalkCase{"EmptyListManualNoticesEveryTime",
                 SendMode::Manual,
                 {},
                 false,
                 {{kStart, kAllSent}, {kStart, kAllSent}}},
        WalkCase{"EmptyListAfterAnswerSendsNothingAndStaysQuiet",
                 SendMode::AfterAnswer,
                 {},
                 false,
                 {{kAnswer, kNothing}, {kAnswer, kNothing}}},
        WalkCase{"EmptyListPeriodStopsAtOnce", SendMode::Period, {}, false, {{kTick, kStopAllSent}}},
        WalkCase{"EmptyListPeriodCyclicTicksWithoutEffect",
                 SendMode::Period,
                 {},
                 true,
                 {{kTick, kNothing}, {kTick, kNothing}}}),
    [](const auto& info) { return std::string(info.param.what); });

// Started in the default Manual mode; the mode changes that follow leave the place at 1, so the
// next answer sends "B".
TEST(SendSchedulerTest, ModeChangesKeepThePlaceInTheFile) {
  SendScheduler scheduler;
  scheduler.loadCommandFile(kThree);
  EXPECT_EQ(scheduler.startSendCommands(), send("A"));
  for (SendMode mode : {SendMode::OnSelection, SendMode::Period, SendMode::AfterAnswer})
    scheduler.selectMode(mode);
  EXPECT_EQ(scheduler.nextFileCommand(), 1u);
  EXPECT_EQ(scheduler.afterAnswer(0, false), send("B"));
}

TEST(SendSchedulerTest, PeriodicFileRunWaitsForTheOpenPortAndContinuesWhereItWas) {
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::Period);
  scheduler.loadCommandFile(kThree);
  // Times here are raw clock readings in milliseconds.
  EXPECT_EQ(scheduler.periodTick(1000, "100", true, true, false), send("A"));
  EXPECT_EQ(scheduler.periodTick(5000, "100", false, true, false), kNothing);
  EXPECT_EQ(scheduler.periodTick(9000, "100", false, true, false), kNothing);
  EXPECT_EQ(scheduler.nextFileCommand(), 1u) << "a closed port takes no step";
  // The first open tick is due and sends the next command, not the first again.
  EXPECT_EQ(scheduler.periodTick(9001, "100", true, true, false), send("B"));
}

TEST(SendSchedulerTest, PeriodZeroAndTheLargestPeriodWalkTheFile) {
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::Period);
  scheduler.loadCommandFile(kThree);
  // Period 0: the first tick sends, the same reading again does not, and one millisecond later
  // does.
  EXPECT_EQ(scheduler.periodTick(500, "0", true, true, false), send("A"));
  EXPECT_EQ(scheduler.periodTick(500, "0", true, true, false), kNothing) << "the clock has not moved";
  EXPECT_EQ(scheduler.periodTick(501, "0", true, true, false), send("B"));
  // Switching to 99999 mid-run: 99998 ms after the last send is too soon, while 99999 is due.
  EXPECT_EQ(scheduler.periodTick(501 + 99998, "99999", true, true, false), kNothing);
  EXPECT_EQ(scheduler.periodTick(501 + 99999, "99999", true, true, false), send("C"));
}

TEST(SendSchedulerTest, AFileReplacedOrClosedWhileItRuns) {
  SendScheduler scheduler;
  scheduler.selectMode(SendMode::Period);
  scheduler.loadCommandFile(kThree);
  // Loading a file makes it the source of sends.
  EXPECT_EQ(scheduler.source(), SendScheduler::Source::CommandFile);
  EXPECT_EQ(scheduler.periodTick(2000, "1000", true, true, false), send("A"));
  EXPECT_EQ(scheduler.periodTick(3001, "1000", true, true, false), send("B"));

  // Loading another list while running restarts the place at 0.
  scheduler.loadCommandFile({"X", "Y"});
  EXPECT_EQ(scheduler.nextFileCommand(), 0u);
  EXPECT_EQ(scheduler.periodTick(4002, "1000", true, true, false), send("X"));

  // Closed: the run goes on with the console line; the place is kept.
  scheduler.closeCommandFile();
  EXPECT_EQ(scheduler.source(), SendScheduler::Source::ConsoleLine);
  EXPECT_TRUE(scheduler.commands().empty());
  // With no file the due tick sends the console line.
  EXPECT_EQ(scheduler.periodTick(5003, "1000", true, true, false), kConsoleLine);
  // Closing does not reset the place: it still shows 1 from the run through "X", "Y".
  EXPECT_EQ(scheduler.nextFileCommand(), 1u);

  // Only a new load resets the place, so the run starts again at "A".
  scheduler.loadCommandFile(kThree);
  EXPECT_EQ(scheduler.periodTick(6004, "1000", true, true, false), send("A"))
      << "a new load starts at the first";
}

}  // namespace
