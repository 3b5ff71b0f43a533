// The packet-end rule over every combination that matters: output mode, gap
// passed or not, the last byte held (CR, LF or another byte) and the amount
// held on either side of the 1500-byte threshold.

#include <gtest/gtest.h>

#include <string>

#include "receive/PacketEnd.h"

namespace {

constexpr OutputMode A = OutputMode::Ascii;
constexpr OutputMode H = OutputMode::Hex;
constexpr bool kGap = true;
constexpr bool kNoGap = false;

// `size` bytes of data ending in `last`.
std::string held(std::size_t size, char last) {
  std::string bytes(size - 1, 'd');
  bytes.push_back(last);
  return bytes;
}

TEST(PacketEnd, HandsOverAfterTheGapOrAbove1500BytesAndNeverForALineEnd) {
  struct Case {
    OutputMode mode;
    bool gapPassed;
    char last;
    std::size_t size;
    bool handOver;
    bool toldGap;
  } cases[] = {
      // The gap ends a packet of any size and any last byte; only ASCII is told so.
      {A, kGap, '\r', 1500, true, true},
      {A, kGap, '\n', 1500, true, true},
      {A, kGap, 'x', 1500, true, true},
      {A, kGap, '\r', 1501, true, true},
      {A, kGap, '\n', 1501, true, true},
      {A, kGap, 'x', 1501, true, true},
      {H, kGap, '\r', 1500, true, false},
      {H, kGap, '\n', 1500, true, false},
      {H, kGap, 'x', 1500, true, false},
      {H, kGap, '\r', 1501, true, false},
      {H, kGap, '\n', 1501, true, false},
      {H, kGap, 'x', 1501, true, false},
      // Before the gap: more than 1500 bytes end a packet, untold in either mode.
      {A, kNoGap, '\r', 1501, true, false},
      {A, kNoGap, '\n', 1501, true, false},
      {A, kNoGap, 'x', 1501, true, false},
      {H, kNoGap, '\r', 1501, true, false},
      {H, kNoGap, '\n', 1501, true, false},
      {H, kNoGap, 'x', 1501, true, false},
      // Up to 1500 bytes wait for the gap, a line end at the end or not.
      {A, kNoGap, '\r', 1500, false, false},
      {A, kNoGap, '\n', 1500, false, false},
      {A, kNoGap, 'x', 1500, false, false},
      {H, kNoGap, '\r', 1500, false, false},
      {H, kNoGap, '\n', 1500, false, false},
      {H, kNoGap, 'x', 1500, false, false},
      // A single byte is a packet once the line is quiet.
      {A, kNoGap, '\r', 1, false, false},
      {A, kGap, '\r', 1, true, true},
      {H, kNoGap, 'x', 1, false, false},
      {H, kGap, 'x', 1, true, false},
      // A full buffer goes at once.
      {A, kNoGap, 'x', 2048, true, false},
      {H, kNoGap, '\n', 2048, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.mode == A ? "ASCII" : "HEX") << (c.gapPassed ? " gap" : " no gap")
                                      << " last " << int(c.last) << " size " << c.size);
    const PacketEnd end = packetEnd(c.mode, c.gapPassed, held(c.size, c.last));
    EXPECT_EQ(end.handOver, c.handOver);
    EXPECT_EQ(end.gapPassed, c.toldGap);
  }
}

TEST(PacketEnd, NothingHeldIsNeverAPacket) {
  for (const OutputMode mode : {A, H})
    for (const bool gapPassed : {kGap, kNoGap}) {
      const PacketEnd end = packetEnd(mode, gapPassed, {});
      EXPECT_FALSE(end.handOver);
      EXPECT_FALSE(end.gapPassed);
    }
}

TEST(PacketEnd, TheLogViewRendersHexAlwaysAndAsciiAfterTheGapALineEndOrAbove1500Bytes) {
  struct Case {
    OutputMode mode;
    bool gapPassed;
    char last;
    std::size_t size;
    bool renders;
  } cases[] = {
      {H, kNoGap, 'x', 1, true},     {H, kNoGap, 'x', 1500, true}, {H, kGap, '\r', 10, true},
      {A, kGap, 'x', 1, true},       {A, kGap, 'x', 1500, true},   {A, kNoGap, '\r', 1, true},
      {A, kNoGap, '\n', 1500, true}, {A, kNoGap, 'x', 1501, true}, {A, kNoGap, 'x', 1500, false},
      {A, kNoGap, '\0', 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.mode == A ? "ASCII" : "HEX") << (c.gapPassed ? " gap" : " no gap")
                                      << " last " << int(c.last) << " size " << c.size);
    EXPECT_EQ(rendersHandOver(c.mode, c.gapPassed, held(c.size, c.last)), c.renders);
  }
  // Whatever the tick hands over, the view renders.
  for (const OutputMode mode : {A, H})
    for (const bool gap : {kGap, kNoGap})
      for (const std::size_t size : {std::size_t{1}, std::size_t{1500}, std::size_t{1501}}) {
        const std::string bytes = held(size, 'x');
        const PacketEnd end = packetEnd(mode, gap, bytes);
        if (end.handOver) {
          EXPECT_TRUE(rendersHandOver(mode, end.gapPassed, bytes));
        }
      }
}

}  // namespace
