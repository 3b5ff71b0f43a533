// The traffic log hands every record to its views in the order of the line:
// received records gather until a flush, anything else puts out what was
// gathered and goes out at once. It counts the bytes before a view sees
// them, and counts packets and gaps for what the on-screen view shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "receive/TrafficLog.h"

namespace {

// Writes down every call, as "name: what".
struct RecordingView : TrafficView {
  RecordingView(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}

  // Packet-end records print their packet in brackets and the others their raw bytes, so each
  // expected list shows which kind of record every view got.
  void traffic(const TrafficRecord& r) override {
    std::string what = r.direction == Direction::Sent ? "sent " : "read ";
    what += r.packetEnd ? "[" + std::string(r.packet) + "]" : std::string(r.bytes);
    calls.push_back(name + ": " + what);
  }
  void notice(std::string_view text) override { calls.push_back(name + ": notice " + std::string(text)); }
  void flush() override { calls.push_back(name + ": flush"); }

  std::string name;
  // Both views share one list, so the tests see the interleaving: each call reaches every
  // subscribed view, in subscription order, before the next call starts.
  std::vector<std::string>& calls;
};

TEST(TrafficLog, ReceivedRecordsGatherAndASentLineOrNoticePutsThemOutFirst) {
  std::vector<std::string> calls;
  RecordingView window("window", calls), file("file", calls);
  TrafficLog log;
  log.subscribe(window);
  log.subscribe(file);

  log.record(TrafficRecord::read("OK", 10));
  log.record(TrafficRecord::packetEnded("OK", 20, true));
  EXPECT_EQ(calls, (std::vector<std::string>{"window: read OK", "file: read OK", "window: read [OK]",
                                             "file: read [OK]"}))
      << "nothing is put out before the flush";

  calls.clear();
  // The sent record flushes the gathered reads, goes out, and is flushed; the notice does the
  // same, which is why two flush pairs stand back to back between them.
  log.record(TrafficRecord::sent("AT", "AT", 30));
  log.notice("cut");
  EXPECT_EQ(calls, (std::vector<std::string>{"window: flush", "file: flush", "window: sent [AT]",
                                             "file: sent [AT]", "window: flush", "file: flush",
                                             "window: flush", "file: flush", "window: notice cut",
                                             "file: notice cut", "window: flush", "file: flush"}));

  calls.clear();
  // Once unsubscribed, the window gets neither the read nor the explicit flush; the file view
  // still gets both.
  log.unsubscribe(window);
  log.record(TrafficRecord::read("x", 40));
  log.flush();
  EXPECT_EQ(calls, (std::vector<std::string>{"file: read x", "file: flush"}));
}

TEST(TrafficLog, BytesAreCountedByDirectionBeforeAnyViewSeesThem) {
  struct TotalsAtCall : TrafficView {
    explicit TotalsAtCall(const TrafficLog& log) : log(log) {}
    // The totals are read from inside the view's call, so each label shows counts that already
    // include the record being delivered.
    void traffic(const TrafficRecord&) override { seen.push_back(log.totals().label()); }
    const TrafficLog& log;
    std::vector<std::string> seen;
  };
  TrafficLog log;
  TotalsAtCall view(log);
  log.subscribe(view);
  log.record(TrafficRecord::read("abc", 1));
  log.record(TrafficRecord::sent("\x01\x02", "01 02", 2));
  log.record(TrafficRecord::packetEnded("abc", 3, false));
  EXPECT_EQ(view.seen, (std::vector<std::string>{"TX: 0 RX: 3", "TX: 2 RX: 3", "TX: 2 RX: 3"}))
      << "a packet end adds no bytes: they were counted as they were read";
}

TEST(TrafficLog, ShownEntriesCountAndReceivedOnesAreTimedOnTheWeekClock) {
  TrafficLog log;
  // countShown returns true only when a received gap was measured: the first received entry and
  // the sent one give false. Microseconds are cut to whole milliseconds, 1'250'999 to 1250, so the
  // gap from 1000 is 250; the sent entry between them counts as Tx and does not shorten the gap.
  EXPECT_FALSE(log.countShown(TrafficRecord::packetEnded("a", 1'000'000, true)));
  EXPECT_FALSE(log.countShown(TrafficRecord::sent("b", "b", 1'100'000)));
  EXPECT_TRUE(log.countShown(TrafficRecord::packetEnded("c", 1'250'999, true)));
  const PacketStatistics& s = log.statistics();
  EXPECT_EQ(s.TxPacketCount, 1);
  EXPECT_EQ(s.RxPacketCount, 2);
  EXPECT_EQ(s.MinGapMs, 250) << "timed in whole milliseconds, between received entries only";
  EXPECT_EQ(s.MaxGapMs, 250);

  log.resetStatistics();
  EXPECT_TRUE(log.countShown(TrafficRecord::packetEnded("d", 1'350'000, true)));
  // The received count restarts at 1 after the reset.
  EXPECT_EQ(s.RxPacketCount, 1);
  EXPECT_EQ(s.MinGapMs, 100) << "the gap after a reset runs from the last entry before it";
}

}  // namespace
