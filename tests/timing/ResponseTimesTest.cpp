// Answer times read off the traffic: which bytes answer which command, the
// two times, the unanswered, the figures of a row and the bound on rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "receive/TrafficRecord.h"
#include "timing/ResponseTimes.h"

namespace {

// One week in microseconds, used to place a command 5,000 µs before the week clock turns over, so
// its answer arrives with a smaller timestamp.
constexpr long long kWeekUs = 7LL * 24 * 3600 * 1000 * 1000;

// Each command is sent as its text plus "\r" but recorded under the bare text, so rows are keyed
// "AT" and not "AT\r" (see the check on the row's command below).
struct Feed {
  ResponseTimes times;
  void sent(const std::string& text, long long us) {
    times.record(TrafficRecord::sent(text + "\r", text, us));
  }
  void read(long long us) { times.record(TrafficRecord::read("x", us)); }
  void ended(long long us) { times.record(TrafficRecord::packetEnded("x", us, true)); }
  // at() throws std::out_of_range for a row that does not exist, so a missing row fails the test
  // instead of reading past the vector.
  const ResponseTimes::Row& row(std::size_t i) const { return times.rows().at(i); }
};

// Traced: the command goes at 1,000, so the first byte at 21,000 gives 20,000 and the end of its
// packet at 25,000 gives 24,000. The read at 22,500 changes neither, and the packet ending at
// 40,000 adds no sample.
TEST(ResponseTimesTest, TimesTheFirstByteAndTheEndOfItsPacketFromTheCommand) {
  Feed f;
  f.sent("AT", 1'000);
  f.read(21'000);
  f.read(22'500);
  f.ended(25'000);
  f.ended(40'000);  // a packet after the answer's: nothing of this command's
  const ResponseSummary first = f.row(0).firstByte.summary();
  const ResponseSummary end = f.row(0).answerEnd.summary();
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(first.medianUs, 20'000);
  EXPECT_EQ(end.count, 1);
  EXPECT_EQ(end.medianUs, 24'000);
  EXPECT_EQ(f.row(0).sent, 1);
  EXPECT_EQ(f.row(0).unanswered, 0);
}

// The cases put the wait at 1,000,000 µs from the command: a byte at exactly 1,000,000 is an
// answer, one at 1,000,001 is not. settle() moves the clock on with no traffic, which is what lets
// a wait run out.
TEST(ResponseTimesTest, WhatCountsAsUnanswered) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, long long>> steps;  // s: send, r: read, e: packet end, t: settle
    long long unanswered;
    long long answered;
  };
  const std::vector<Case> cases = {
      {"silence until the next command", {{'s', 0}, {'s', 500'000}}, 1, 0},
      {"a byte later than the wait", {{'s', 0}, {'r', 1'000'001}, {'e', 1'000'002}}, 1, 0},
      {"the wait runs out with nothing read", {{'s', 0}, {'t', 1'000'001}}, 1, 0},
      {"the wait not yet out", {{'s', 0}, {'t', 999'999}}, 0, 0},
      {"a byte just within the wait", {{'s', 0}, {'r', 1'000'000}, {'e', 1'000'001}}, 0, 1},
      {"an answered command followed by another", {{'s', 0}, {'r', 10}, {'s', 20}}, 0, 1},
      {"bytes before any command", {{'r', 0}, {'e', 1}, {'t', 5'000'000}}, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh Feed per case, so no row or pending command carries into the next case.
    Feed f;
    for (const auto& [kind, us] : c.steps) {
      if (kind == 's') f.sent("AT", us);
      if (kind == 'r') f.read(us);
      if (kind == 'e') f.ended(us);
      if (kind == 't') f.times.settle(us);
    }
    long long unanswered = 0, answered = 0;
    // Answers are counted as first-byte samples summed over every row.
    for (const auto& row : f.times.rows()) {
      unanswered += row.unanswered;
      answered += row.firstByte.count();
    }
    EXPECT_EQ(unanswered, c.unanswered) << c.what;
    EXPECT_EQ(answered, c.answered) << c.what;
  }
}

// Traced: AT at kWeekUs - 5,000 is read at 3,000 after the turn, giving 8,000. ATI is sent at
// 10,000 and read at 12,000, giving 2,000. AT again is sent at 20,000 and read at 27,000, giving
// 7,000. Rows keep first-sent order, so AT is row 0 with two sends.
TEST(ResponseTimesTest, OneRowPerCommandTextAndTheWeekClockTurning) {
  Feed f;
  f.sent("AT", kWeekUs - 5'000);
  f.read(3'000);  // the clock returned to 0 on Monday
  f.ended(4'000);
  f.sent("ATI", 10'000);
  f.read(12'000);
  f.ended(13'000);
  f.sent("AT", 20'000);
  f.read(27'000);
  f.ended(28'000);
  ASSERT_EQ(f.times.rows().size(), 2u);
  EXPECT_EQ(f.row(0).command, "AT");
  EXPECT_EQ(f.row(0).sent, 2);
  EXPECT_EQ(f.row(0).firstByte.summary().shortestUs, 7'000);
  EXPECT_EQ(f.row(0).firstByte.summary().longestUs, 8'000);
  EXPECT_EQ(f.row(1).firstByte.summary().medianUs, 2'000);
}

// None of these three records makes a row, and none leaves a command waiting for an answer.
TEST(ResponseTimesTest, TransfersAndUnshownLinesAreNoCommands) {
  ResponseTimes times;
  times.record(TrafficRecord::sentInTransfer("\x01", 0));
  times.record(TrafficRecord::sentUnshown("abc", 0));
  times.record(TrafficRecord::sent({}, "Файл a.bin : 3 байт", 0));
  EXPECT_TRUE(times.rows().empty());
  EXPECT_FALSE(times.waiting());
}

// The first kMostCommands distinct texts each get a row. The five after them share one extra row
// marked others, whose sent count is 5.
TEST(ResponseTimesTest, CommandsPastTheBoundShareOneRow) {
  Feed f;
  for (std::size_t i = 0; i < ResponseTimes::kMostCommands + 5; ++i) f.sent("C" + std::to_string(i), 0);
  ASSERT_EQ(f.times.rows().size(), ResponseTimes::kMostCommands + 1);
  EXPECT_TRUE(f.times.rows().back().others);
  EXPECT_EQ(f.times.rows().back().sent, 5);
  f.sent("C0", 0);  // a known one keeps its own row
  EXPECT_EQ(f.row(0).sent, 2);
}

// With samples of 1 to 10 ms, the median is the fifth, 5,000, and p90 is the ninth, 9,000. Five
// histogram bins hold two samples each, and an empty set summarises to a count of 0.
TEST(ResponseTimesTest, FiguresOfARow) {
  ResponseSamples samples;
  for (long long ms = 1; ms <= 10; ++ms) samples.add(ms * 1000);
  const ResponseSummary s = samples.summary();
  EXPECT_EQ(s.count, 10);
  EXPECT_EQ(s.shortestUs, 1000);
  EXPECT_EQ(s.medianUs, 5000);
  EXPECT_EQ(s.p90Us, 9000);
  EXPECT_EQ(s.longestUs, 10000);
  EXPECT_EQ(samples.histogram(5), (std::vector<int>{2, 2, 2, 2, 2}));
  EXPECT_EQ(ResponseSamples().summary().count, 0);
}

// Samples cycle through 20,000 to 20,999 five times over kKept, then a 7 is added. The count and
// the extremes cover all n + 1 samples, while the median only comes near 20,500 and the histogram
// holds just kKept.
TEST(ResponseTimesTest, ASoakKeepsBoundedSamplesAndExactExtremes) {
  ResponseSamples samples;
  const long long n = 5 * static_cast<long long>(ResponseSamples::kKept);
  for (long long i = 0; i < n; ++i) samples.add(20'000 + i % 1000);
  samples.add(7);
  const ResponseSummary s = samples.summary();
  EXPECT_EQ(s.count, n + 1);
  EXPECT_EQ(s.shortestUs, 7);
  EXPECT_EQ(s.longestUs, 20'999);
  EXPECT_NEAR(s.medianUs, 20'500, 30);
  int kept = 0;
  for (int c : samples.histogram(10)) kept += c;
  EXPECT_EQ(kept, static_cast<int>(ResponseSamples::kKept));
}

}  // namespace
