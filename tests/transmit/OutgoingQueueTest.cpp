// The queue between SendPortData and the port: order, partial takes, a
// failing port, and the account of every byte that never goes out.
#include "transmit/OutgoingQueue.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "doubles/FakeSerialPort.h"

// Where gtest looks for it, beside the type.
void PrintTo(const OutgoingQueue::Abandoned& a, std::ostream* os) {
  *os << "{" << a.line << ", " << a.unsent << " of " << a.total << "}";
}

namespace {

class OutgoingQueueTest : public ::testing::Test {
 protected:
  OutgoingQueueTest() {
    port.existingPaths = {"/dev/ttyUSB0"};
    port.open("/dev/ttyUSB0");
    port.room = 0;
  }
  FakeSerialPort port;
  OutgoingQueue queue;
};

TEST_F(OutgoingQueueTest, BytesLeaveInOrderAsThePortMakesRoom) {
  struct Step {
    const char* push;  // queued before the pump; nullptr: nothing
    int room;          // what the port takes in this pump
    int taken;
    const char* written;  // everything the port has taken so far
    long long pending;
  };
  const Step steps[] = {
      {"abc", 0, 0, "", 3},
      {"defg", 2, 2, "ab", 5},
      {nullptr, 0, 0, "ab", 5},
      // A line is finished before the next one starts, and one pump
      // carries on into the next line.
      {nullptr, 3, 3, "abcde", 2},
      {"hi", 1, 1, "abcdef", 3},
      {nullptr, 100, 3, "abcdefghi", 0},
      {"j", 100, 1, "abcdefghij", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.written);
    if (s.push) queue.push(s.push, s.push);
    port.room = s.room;
    const OutgoingQueue::PumpResult result = queue.pump(port);
    EXPECT_EQ(result.taken, s.taken);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(port.written, s.written);
    EXPECT_EQ(queue.pendingBytes(), s.pending);
    EXPECT_EQ(queue.empty(), s.pending == 0);
  }
}

TEST_F(OutgoingQueueTest, AnEmptySendQueuesNothing) {
  queue.push("", "zz");
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(queue.abandon().empty());
}

TEST_F(OutgoingQueueTest, AFailingPortLeavesTheQueueToBeAccountedFor) {
  queue.push("abcd", "first");
  queue.push("ef", "second");
  port.room = 3;
  EXPECT_EQ(queue.pump(port).taken, 3);
  port.writeFails = true;
  port.room = 100;
  const OutgoingQueue::PumpResult result = queue.pump(port);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.taken, 0);
  EXPECT_EQ(queue.pendingBytes(), 3);
  const std::vector<OutgoingQueue::Abandoned> expected = {{"first", 1, 4}, {"second", 2, 2}};
  EXPECT_EQ(queue.abandon(), expected);
}

TEST_F(OutgoingQueueTest, AbandoningAccountsForEveryByteThatWillNotGoOut) {
  struct Case {
    const char* what;
    int room;       // what the port took before the queue was abandoned
    int discarded;  // of that, what the driver throws away
    std::vector<OutgoingQueue::Abandoned> report;
  };
  // Two lines, "abc" (sent as "ABC\r") and "de" (sent as "DE\r").
  const Case cases[] = {
      {"nothing taken", 0, 0, {{"abc", 4, 4}, {"de", 3, 3}}},
      {"part of the first line taken", 2, 0, {{"abc", 2, 4}, {"de", 3, 3}}},
      {"all taken and sent", 7, 0, {}},
      {"all taken, the driver drops its last 4", 7, 4, {{"abc", 1, 4}, {"de", 3, 3}}},
      {"second line begun, the driver drops 3", 5, 3, {{"abc", 2, 4}, {"de", 3, 3}}},
      {"the driver drops more than was taken", 7, 100, {{"abc", 4, 4}, {"de", 3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutgoingQueue queue;
    port.written.clear();
    queue.push("ABC\r", "abc");
    queue.push("DE\r", "de");
    port.room = c.room;
    queue.pump(port);
    EXPECT_EQ(queue.abandon(c.discarded), c.report);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.pendingBytes(), 0);
    EXPECT_TRUE(queue.abandon(100).empty()) << "nothing is charged twice";
  }
}

TEST_F(OutgoingQueueTest, OnlyTheLastLinesFinishedCanBeChargedForWhatADriverDrops) {
  port.room = -1;
  queue.push(std::string(70000, 'a'), "old");
  queue.push("b", "short");
  queue.push(std::string(OutgoingQueue::kRememberedBytes, 'c'), "newest");
  queue.pump(port);
  ASSERT_TRUE(queue.empty());
  // The newest line alone covers what any driver holds: the older two are
  // forgotten.
  const std::vector<OutgoingQueue::Abandoned> expected = {
      {"newest", OutgoingQueue::kRememberedBytes, OutgoingQueue::kRememberedBytes}};
  EXPECT_EQ(queue.abandon(1000000), expected);
}

TEST_F(OutgoingQueueTest, AnOwnerTakesBackItsOwnLinesAndLeavesTheOthersInOrder) {
  struct Case {
    const char* what;
    int room;  // what the port took before the owner took its lines back
    OutgoingQueue::Withdrawn withdrawn;
    const char* afterwards;  // everything the port has taken once the rest went out
  };
  // "f1" and "f2" are owner 1's, "x" the send path's between them.
  const Case cases[] = {
      {"nothing taken yet", 0, {8, true}, "xx"},
      {"the first of its lines part way out", 2, {6, true}, "f1xx"},
      {"its first line out, the other's going", 5, {3, false}, "f1f1fxx"},
      // Only its action is left: the line going out is taken back, no byte.
      {"all its bytes out", 100, {0, true}, "f1f1fxxf2f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutgoingQueue queue;
    port.written.clear();
    queue.push({{"f1f1f", std::nullopt}}, "f1", 1);
    queue.push("xx", "x");
    queue.push({{"f2f", std::nullopt}, {{}, LineAction{LineAction::Kind::Dtr, 1}}}, "f2", 1);
    port.room = c.room;
    queue.pump(port);
    EXPECT_EQ(queue.withdraw(1), c.withdrawn);
    EXPECT_EQ(queue.withdraw(1), OutgoingQueue::Withdrawn{}) << "nothing is taken back twice";
    port.room = 100;
    queue.pump(port);
    EXPECT_EQ(port.written, c.afterwards);
    // What is left of the owner's is nothing: a close reports no line of it.
    for (const OutgoingQueue::Abandoned& cut : queue.abandon(0)) EXPECT_NE(cut.line, "f2");
  }
}

TEST(OutgoingQueueStall, TheLimitGrowsWithWhatIsLeftAndShrinksWithTheRate) {
  struct Case {
    long long bytes;
    int baud;
    int ms;
  };
  const Case cases[] = {
      {0, 9600, 1000},          {2048, 1200, 19773},  // 2048 * 11 bits at 1200 baud, plus a second
      {16000, 115200, 2527},    {100, 0, 1114},       // no rate known: 9600
      {1LL << 40, 50, INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OutgoingQueue::stallLimitMs(c.bytes, c.baud), c.ms) << c.bytes << " bytes at " << c.baud;
}

// The queue is bounded: a line that would take it past the bound is refused
// whole, never queued in part, and lines that fit still go in behind.
TEST_F(OutgoingQueueTest, ALineThatWouldPassTheBoundIsRefusedWhole) {
  const long long bound = OutgoingQueue::kMaxPendingBytes;
  EXPECT_EQ(bound, 16 * 1024 * 1024);
  EXPECT_FALSE(queue.push(std::string(bound + 1, 'a'), "too big alone"));
  EXPECT_TRUE(queue.empty());

  ASSERT_TRUE(queue.push(std::string(bound - 4, 'a'), "big"));
  EXPECT_FALSE(queue.fits(5));
  EXPECT_FALSE(queue.push("12345", "five"));
  EXPECT_EQ(queue.pendingBytes(), bound - 4);
  EXPECT_TRUE(queue.fits(4));
  EXPECT_TRUE(queue.push("1234", "four"));
  EXPECT_EQ(queue.pendingBytes(), bound);

  port.room = -1;
  queue.pump(port);
  ASSERT_EQ(port.written.size(), static_cast<size_t>(bound));
  EXPECT_EQ(port.written.substr(bound - 5), "a1234");
  EXPECT_TRUE(queue.fits(bound)) << "room again once the port has taken it";
}

}  // namespace
