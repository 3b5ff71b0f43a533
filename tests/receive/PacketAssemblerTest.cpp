#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "doubles/FakeSerialPort.h"
#include "receive/PacketAssembler.h"

namespace {

// Drives the engine the way the receive controller does: the hand-over
// records the packet and empties the buffer.
struct PacketAssemblerTest : ::testing::Test {
  FakeSerialPort port;
  PacketAssembler rx;
  std::vector<std::string> packets;
  std::vector<bool> gapFlags;
  std::vector<size_t> leftInDriver;  // bytes still in the driver at each hand-over
  int queueSeenAtRead = -1;          // RxQueueCount as the last read found it
  PacketAssembler::WakeInput in{true, 10, true};
  int now = 1000;

  PacketAssemblerTest() {
    port.existingPaths = {"/dev/ttyUSB0"};
    port.open("/dev/ttyUSB0");
  }

  PacketAssembler::Wake wakeAt(int nowMs, const PacketAssembler::HandOver& handOver) {
    now = nowMs;
    return rx.wake(
        port, in, [this] { return now * 1000LL; }, handOver,
        [this](int) { queueSeenAtRead = rx.RxQueueCount(); });
  }

  int tickAt(int nowMs) {
    return wakeAt(nowMs,
                  [this](bool gapPassed) {
                    packets.emplace_back(rx.pending());
                    gapFlags.push_back(gapPassed);
                    leftInDriver.push_back(port.incoming.size());
                    rx.clear();
                  })
        .bytesRead;
  }
};

TEST_F(PacketAssemblerTest, PacketEndsOnceTheLineIsQuietLongerThanTheSeparationTime) {
  port.incoming = "OK\r\n";
  EXPECT_EQ(tickAt(1000), 4);
  port.incoming = "AT";
  EXPECT_EQ(tickAt(1005), 2);
  EXPECT_EQ(rx.LastRxMs(), 1005);
  EXPECT_EQ(queueSeenAtRead, 2);
  // The line end inside did not end the packet; exactly the separation time is not enough.
  tickAt(1015);
  EXPECT_TRUE(packets.empty());
  EXPECT_EQ(rx.RxQueueCount(), 0);
  tickAt(1016);
  ASSERT_EQ(packets, std::vector<std::string>{"OK\r\nAT"});
  EXPECT_EQ(gapFlags, std::vector<bool>{true});
  EXPECT_EQ(rx.RxLength(), 0u);
}

TEST_F(PacketAssemblerTest, GapFlagIsSetOnlyInAsciiMode) {
  in.asciiMode = false;
  port.incoming = "\x01\x02";
  tickAt(1000);
  tickAt(1011);
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(gapFlags, std::vector<bool>{false});
}

TEST_F(PacketAssemblerTest, IdleLineWithEmptyBufferHandsNothingOver) {
  for (int now = 1000; now < 1100; now += 7) tickAt(now);
  EXPECT_TRUE(packets.empty());
}

TEST_F(PacketAssemblerTest, SecondReadPastTheThresholdHandsTheWholeBufferOverAtOnce) {
  port.incoming = std::string(1400, 'a');
  tickAt(1000);
  EXPECT_TRUE(packets.empty());
  port.incoming = std::string(400, 'b');
  tickAt(1001);
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0], std::string(1400, 'a') + std::string(400, 'b'));
  EXPECT_EQ(gapFlags, std::vector<bool>{false});
}

TEST_F(PacketAssemblerTest, ThresholdIsMoreThan1500Bytes) {
  struct Case {
    int size;
    bool handedOverAtOnce;
  } cases[] = {{1500, false}, {1501, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    packets.clear();
    port.incoming = std::string(static_cast<size_t>(c.size), 'x');
    tickAt(2000);
    EXPECT_EQ(packets.size(), c.handedOverAtOnce ? 1u : 0u);
    tickAt(2011);  // the gap passes either way
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].size(), static_cast<size_t>(c.size));
  }
}

TEST_F(PacketAssemblerTest, ReadsNoMoreThanTheRoomAndLeavesTheRestInTheDriver) {
  std::string stream;
  for (int i = 0; i < 3000; ++i) stream += static_cast<char>('a' + i % 26);
  port.incoming = stream;
  // The first packet is the full room, handed over while the rest still
  // waits in the driver; the same wake then reads the rest.
  EXPECT_EQ(tickAt(1000), 3000);
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0], stream.substr(0, 2048));
  EXPECT_EQ(leftInDriver, std::vector<size_t>{952});
  EXPECT_EQ(rx.pending(), stream.substr(2048));

  tickAt(1011);
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[1], stream.substr(2048));
}

TEST_F(PacketAssemblerTest, FullBufferThatIsNotEmptiedReadsNothingMore) {
  port.incoming = std::string(2100, 'z');
  int calls = 0;
  EXPECT_EQ(wakeAt(1000, [&](bool) { ++calls; }).bytesRead, 2048);
  EXPECT_EQ(rx.RxLength(), 2048u);
  const int callsInFirstWake = calls;
  EXPECT_EQ(wakeAt(1001, [&](bool) { ++calls; }).bytesRead, 0);
  EXPECT_EQ(rx.RxLength(), 2048u);
  EXPECT_EQ(port.incoming.size(), 52u);
  // Each wake offers the full buffer again.
  EXPECT_GE(callsInFirstWake, 1);
  EXPECT_GT(calls, callsInFirstWake);
}

TEST_F(PacketAssemblerTest, LongSeparationTimeCutsATrickleAbove1500Bytes) {
  in.idleTimeoutMs = 100000;
  int now = 1000;
  for (int second = 0; second < 20 && packets.empty(); ++second, now += 1000) {
    port.incoming = std::string(100, 't');
    tickAt(now);
  }
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].size(), 1600u);
}

TEST_F(PacketAssemblerTest, ZeroSeparationTimeEndsThePacketAtTheFirstTickWithoutNewBytes) {
  in.idleTimeoutMs = 0;
  port.incoming = "ab";
  tickAt(1000);
  port.incoming = "cd";
  tickAt(1000);  // same millisecond, still arriving
  EXPECT_TRUE(packets.empty());
  tickAt(1001);
  EXPECT_EQ(packets, std::vector<std::string>{"abcd"});
}

TEST_F(PacketAssemblerTest, WeekClockWrapEndsThePacketOneSeparationTimeAfterTheWrap) {
  const int lastMsOfWeek = 604799999;
  port.incoming = "x";
  tickAt(lastMsOfWeek - 2);
  tickAt(3);  // Monday 00:00:00.003: without the wrap rule idle would be negative forever
  EXPECT_EQ(rx.LastRxMs(), 3);
  EXPECT_TRUE(packets.empty());
  tickAt(13);
  EXPECT_TRUE(packets.empty());
  tickAt(14);
  EXPECT_EQ(packets, std::vector<std::string>{"x"});
}

TEST_F(PacketAssemblerTest, ClosedPortIsNotPolledAndTheBufferIsKept) {
  port.incoming = "abc";
  tickAt(1000);
  in.portOpen = false;
  port.incoming = "def";
  EXPECT_EQ(tickAt(5000), 0);
  EXPECT_EQ(port.incoming, "def");
  EXPECT_EQ(rx.pending(), "abc");
  EXPECT_TRUE(packets.empty());

  // Open again with the line quiet since before the close: the bytes kept
  // are handed over together with what waited in the driver.
  in.portOpen = true;
  port.incoming.clear();
  tickAt(5001);
  EXPECT_EQ(packets, std::vector<std::string>{"abc"});
}

TEST_F(PacketAssemblerTest, TickArrivingDuringTheHandOverIsSkippedAndTheNextPolls) {
  port.incoming = "first";
  tickAt(1000);
  int nestedResults[2] = {-1, -1};
  wakeAt(1011, [&](bool) {
    packets.emplace_back(rx.pending());
    rx.clear();
    EXPECT_TRUE(rx.RxBusy());
    // A message box opened here runs further wakes inside the hand-over.
    port.incoming = "second";
    nestedResults[0] = wakeAt(1011, [](bool) {}).bytesRead;
    EXPECT_FALSE(rx.RxBusy());
    nestedResults[1] = wakeAt(1011, [](bool) {}).bytesRead;
  });
  EXPECT_EQ(nestedResults[0], 0);
  EXPECT_EQ(nestedResults[1], 6);
  EXPECT_FALSE(rx.RxBusy());
  EXPECT_EQ(rx.pending(), "second");
}

TEST_F(PacketAssemblerTest, HandOverThatThrowsDoesNotStopThePoll) {
  port.incoming = "abc";
  tickAt(1000);
  EXPECT_THROW(wakeAt(1011, [](bool) { throw std::runtime_error("disk full"); }), std::runtime_error);
  EXPECT_FALSE(rx.RxBusy());
  tickAt(1012);
  EXPECT_EQ(packets, std::vector<std::string>{"abc"});
}

TEST_F(PacketAssemblerTest, NextWakeIsWhenTheGapOfTheHeldBytesIsDue) {
  const int lastMsOfWeek = PacketAssembler::kWeekMs - 1;
  struct Case {
    const char* name;
    int idleTimeoutMs;
    int readAtMs;  // when "abc" is read
    int askAtMs;   // the wake whose answer is checked (nothing new arrives)
    int nextWakeMs;
  } cases[] = {
      {"right after the read", 10, 1000, 1000, 11},
      {"part of the gap gone", 10, 1000, 1004, 7},
      {"zero separation", 0, 1000, 1000, 1},
      {"the week clock wraps first", 10, lastMsOfWeek - 2, lastMsOfWeek - 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in.idleTimeoutMs = c.idleTimeoutMs;
    rx.clear();
    port.incoming = "abc";
    tickAt(c.readAtMs);
    EXPECT_EQ(wakeAt(c.askAtMs, [](bool) {}).nextWakeMs, c.nextWakeMs);
  }
  // Nothing held: only arriving bytes wake the engine.
  rx.clear();
  EXPECT_EQ(wakeAt(2000, [](bool) {}).nextWakeMs, -1);
  // The port closed: nothing to wake for until it opens again.
  port.incoming = "abc";
  tickAt(3000);
  in.portOpen = false;
  EXPECT_EQ(wakeAt(3001, [](bool) {}).nextWakeMs, -1);
}

TEST_F(PacketAssemblerTest, LongStreamYieldsAfterTheSliceAndLosesNothing) {
  std::string stream;
  for (int i = 0; i < 40000; ++i) stream += static_cast<char>(i % 251);
  port.incoming = stream;
  // A slow machine: every reading of the clock finds a millisecond gone.
  int clock = 1000;
  auto handOver = [this](bool) {
    packets.emplace_back(rx.pending());
    rx.clear();
  };
  int wakes = 0;
  while (!port.incoming.empty() && wakes < 100) {
    const PacketAssembler::Wake w = rx.wake(
        port, in, [&] { return 1000LL * clock++; }, handOver);
    ++wakes;
    EXPECT_LE(w.bytesRead, (PacketAssembler::kSliceMs + 1) * PacketAssembler::kBufferSize);
    // What the slice left waiting is not left to the port's watch.
    if (!port.incoming.empty()) {
      EXPECT_EQ(w.nextWakeMs, 0);
    }
  }
  EXPECT_GT(wakes, 1);
  rx.wake(
      port, in, [&] { return 1000LL * (clock += 100); }, handOver);
  std::string joined;
  for (const std::string& p : packets) {
    if (&p != &packets.back()) {
      EXPECT_GT(p.size(), 1500u);
    }
    joined += p;
  }
  EXPECT_EQ(joined, stream);
}

TEST_F(PacketAssemblerTest, GapIsTimedFinerThanTheMillisecond) {
  // Each reading of the clock finds 300 us gone: with a separation time of
  // 0 the first step that finds the line quiet ends the packet, in the same
  // wake; with 1 ms the quiet must last longer than 1000 us.
  struct Case {
    int idleTimeoutMs;
    size_t packetsInTheWake;
    int nextWakeMs;
  } cases[] = {{0, 1, -1}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idleTimeoutMs);
    packets.clear();
    in.idleTimeoutMs = c.idleTimeoutMs;
    long long us = 5'000'000;
    port.incoming = "PING";
    const PacketAssembler::Wake w = rx.wake(
        port, in, [&] { return us += 300; },
        [this](bool) {
          packets.emplace_back(rx.pending());
          rx.clear();
        });
    EXPECT_EQ(packets.size(), c.packetsInTheWake);
    EXPECT_EQ(w.nextWakeMs, c.nextWakeMs);
    rx.clear();
  }
}

// A driver that reports waiting bytes but whose reads fail.
struct FailingReadPort : FakeSerialPort {
  int read(char*, int) override { return 0; }
};

TEST(PacketAssemblerFailedRead, AddsNoBytesButKeepsThePacketOpen) {
  FailingReadPort port;
  port.existingPaths = {"p"};
  port.open("p");
  port.incoming = "abc";
  PacketAssembler rx;
  int handOvers = 0;
  const PacketAssembler::WakeInput in{true, 10, true};
  EXPECT_EQ(rx.wake(
                  port, in, [] { return 1000 * 1000LL; }, [&](bool) { ++handOvers; })
                .bytesRead,
            0);
  EXPECT_EQ(rx.RxLength(), 0u);
  EXPECT_EQ(rx.RxQueueCount(), 3);
  EXPECT_EQ(rx.LastRxMs(), 1000);
  EXPECT_EQ(handOvers, 0);
}

}  // namespace
