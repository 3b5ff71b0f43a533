// The engine that wakes on data must cut exactly the packets the 1 ms poll
// cut. Each script is a list of arrivals (bytes the device sends at a given
// millisecond) run twice on a fake port and a fake clock: once through the
// reference poll ticked every millisecond, once through the engine woken by
// the port's watch and by its own gap timer, as the receive controller
// drives it. Both must hand over the same packets, with the same gap flag,
// at the same millisecond.
//
// One difference is by design: bytes beyond the 2048-byte room are read in
// the same wake, where the poll read them at its next tick. The packets are
// the same; the gap after such a burst runs from when they were taken, so
// the engine's hand-over may come a tick earlier, never later.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "doubles/FakeSerialPort.h"
#include "receive/PacketAssembler.h"
#include "receive/ReferencePoll.h"

namespace {

constexpr int kWeek = PacketAssembler::kWeekMs;

struct Arrival {
  int atMs;
  std::string bytes;
};

struct Script {
  const char* name;
  int idleTimeoutMs;
  bool ascii;
  int startMs;                    // week-clock reading at the first millisecond
  std::vector<Arrival> arrivals;  // atMs counted from the start
  int lengthMs;
  bool burstsBeyondRoom = false;  // see the note above
  int closedFromMs = -1;          // the port is closed over [closedFromMs, reopenMs)
  int reopenMs = -1;
};

struct HandOverAt {
  int atMs;
  std::string packet;
  bool gapPassed;
};

int weekClock(const Script& s, int ms) {
  return (s.startMs + ms) % kWeek;
}

bool closedAt(const Script& s, int ms) {
  return s.closedFromMs >= 0 && ms >= s.closedFromMs && ms < s.reopenMs;
}

FakeSerialPort openPort() {
  FakeSerialPort port;
  port.existingPaths = {"/dev/ttyUSB0"};
  port.open("/dev/ttyUSB0");
  return port;
}

std::vector<HandOverAt> runReference(const Script& s) {
  FakeSerialPort port = openPort();
  ReferencePoll poll;
  std::vector<HandOverAt> out;
  size_t next = 0;
  for (int ms = 0; ms < s.lengthMs; ++ms) {
    for (; next < s.arrivals.size() && s.arrivals[next].atMs == ms; ++next)
      if (!closedAt(s, ms)) port.incoming += s.arrivals[next].bytes;
    const ReferencePoll::TickInput in{!closedAt(s, ms), weekClock(s, ms), s.idleTimeoutMs, s.ascii};
    poll.RxTimerTick(port, in, [&](bool gapPassed) {
      out.push_back({ms, std::string(poll.pending()), gapPassed});
      poll.clear();
    });
  }
  return out;
}

struct EngineRun {
  std::vector<HandOverAt> handOvers;
  int wakes = 0;
  bool timerSetAtEnd = false;
  bool heldAtEnd = false;
};

EngineRun runEngine(const Script& s) {
  FakeSerialPort port = openPort();
  PacketAssembler rx;
  EngineRun run;
  int ms = 0;
  std::optional<int> timerDue;
  auto wake = [&] {
    ++run.wakes;
    const PacketAssembler::WakeInput in{!closedAt(s, ms), s.idleTimeoutMs, s.ascii};
    const PacketAssembler::Wake w = rx.wake(
        port, in, [&] { return weekClock(s, ms) * 1000LL; },
        [&](bool gapPassed) {
          run.handOvers.push_back({ms, std::string(rx.pending()), gapPassed});
          rx.clear();
        });
    timerDue.reset();
    if (w.nextWakeMs >= 0) timerDue = ms + w.nextWakeMs;
  };
  port.watchReadable(wake);
  size_t next = 0;
  for (; ms < s.lengthMs; ++ms) {
    if (ms == s.reopenMs) wake();  // the controller wakes the engine when the port opens
    for (; next < s.arrivals.size() && s.arrivals[next].atMs == ms; ++next)
      if (!closedAt(s, ms)) port.deliver(s.arrivals[next].bytes);
    for (int guard = 0; timerDue && *timerDue <= ms; ++guard) {
      if (guard == 3) {
        ADD_FAILURE() << "the gap timer keeps firing at " << ms << " ms";
        break;
      }
      wake();
    }
  }
  run.timerSetAtEnd = timerDue.has_value();
  run.heldAtEnd = rx.RxLength() > 0;
  return run;
}

std::string pattern(size_t n, int seed) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>((i * 7 + static_cast<size_t>(seed)) % 256);
  return s;
}

// Irregular traffic from a fixed seed: bursts of 1 to 500 bytes (line ends
// and zero bytes among them) at gaps around the separation time, so that
// packets end by the gap, by the 1500-byte cut, and only just miss the gap.
std::vector<Arrival> irregular(unsigned seed, int count, int maxGapMs) {
  std::vector<Arrival> out;
  unsigned state = seed;
  auto next = [&](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  int at = 0;
  for (int i = 0; i < count; ++i) {
    at += static_cast<int>(next(static_cast<unsigned>(maxGapMs) + 1));
    std::string bytes = pattern(1 + next(500), static_cast<int>(i));
    if (next(3) == 0) bytes += "\r\n";
    out.push_back({at, bytes});
    ++at;
  }
  return out;
}

std::vector<Arrival> every(int periodMs, int count, size_t size) {
  std::vector<Arrival> out;
  for (int i = 0; i < count; ++i) out.push_back({i * periodMs, pattern(size, i)});
  return out;
}

std::vector<Script> scripts() {
  const int lastMsOfWeek = kWeek - 1;
  return {
      {"line end does not end a packet", 10, true, 1000, {{0, "OK\r\n"}, {5, "AT"}}, 40},
      {"hex packet carries no gap flag", 10, false, 1000, {{0, "\x01\x02"}}, 40},
      {"zero separation: same millisecond joins",
       0,
       true,
       1000,
       {{0, "ab"}, {0, "cd"}, {1, "ef"}, {3, "gh"}},
       10},
      {"1400 then 400 is cut at once",
       10,
       true,
       1000,
       {{0, std::string(1400, 'a')}, {1, std::string(400, 'b')}},
       40},
      {"exactly 1500 waits for the gap", 10, true, 1000, {{0, std::string(1500, 'x')}}, 40},
      {"1501 is cut at once", 10, true, 1000, {{0, std::string(1501, 'x')}}, 40},
      {"steady stream cut above 1500", 3, true, 1000, every(1, 40, 300), 60},
      {"trickle under a long separation time", 100000, true, 1000, every(1000, 20, 100), 21000},
      {"gap just missed and just made", 5, true, 1000, {{0, "a"}, {6, "b"}, {13, "c"}, {19, "d"}}, 40},
      {"week clock wraps mid packet", 10, true, lastMsOfWeek - 2, {{0, "x"}, {1, "y"}}, 40},
      {"week clock wraps with zero separation",
       0,
       true,
       lastMsOfWeek - 1,
       {{0, "x"}, {1, "y"}, {2, "z"}},
       10},
      {"irregular, separation 5", 5, true, 1000, irregular(1, 300, 12), 3000},
      {"irregular, separation 0", 0, true, 1000, irregular(2, 300, 3), 1500},
      {"irregular hex, separation 20", 20, false, 1000, irregular(3, 200, 45), 6000},
      {"irregular, separation 1", 1, true, 1000, irregular(4, 300, 4), 1600},
      {"held bytes handed over after reopening",
       10,
       true,
       1000,
       {{0, "abc"}, {20, "lost"}},
       80,
       false,
       3,
       50},
      {"reopened before the gap passed", 100, true, 1000, {{0, "abc"}, {60, "def"}}, 300, false, 3, 50},
      {"burst beyond the room", 10, true, 1000, {{0, pattern(3000, 1)}}, 40, true},
      {"bursts beyond the room, quiet between",
       4,
       false,
       1000,
       {{0, pattern(5000, 2)}, {30, pattern(2500, 3)}},
       80,
       true},
  };
}

TEST(EngineMatchesPoll, SamePacketsAtTheSameMillisecond) {
  for (const Script& s : scripts()) {
    SCOPED_TRACE(s.name);
    const std::vector<HandOverAt> reference = runReference(s);
    const EngineRun engine = runEngine(s);
    ASSERT_FALSE(reference.empty());
    ASSERT_EQ(engine.handOvers.size(), reference.size());
    for (size_t i = 0; i < reference.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(engine.handOvers[i].packet, reference[i].packet);
      EXPECT_EQ(engine.handOvers[i].gapPassed, reference[i].gapPassed);
      if (s.burstsBeyondRoom)
        EXPECT_LE(engine.handOvers[i].atMs, reference[i].atMs);
      else
        EXPECT_EQ(engine.handOvers[i].atMs, reference[i].atMs);
    }
    // The gap timer runs only while bytes are held: with everything handed
    // over the engine sleeps.
    EXPECT_EQ(engine.timerSetAtEnd, engine.heldAtEnd);
  }
}

TEST(EngineMatchesPoll, SleepsWhileNothingArrives) {
  // A poll ticks 1000 times a second; the engine wakes for each arrival and
  // for each gap, and not in between.
  Script s{"two packets a second apart", 10, true, 1000, {{0, "ping\r"}, {1000, "pong\r"}}, 2000};
  const EngineRun engine = runEngine(s);
  ASSERT_EQ(engine.handOvers.size(), 2u);
  EXPECT_LE(engine.wakes, 4);
}

}  // namespace
