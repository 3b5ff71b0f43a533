// Judging a step from the traffic after its command: each expectation kind
// against answers that match, fail, come in pieces or never come, and the
// times from the sent record to the first byte and the deciding packet end,
// over the week clock's turn.
#include "sending/TestVerdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "receive/PacketAssembler.h"

namespace {

using Kind = Expectation::Kind;
using Mask = std::vector<std::optional<unsigned char>>;

// A packet of the answer: its bytes, then its end.
struct Packet {
  std::string bytes;
};

struct Case {
  const char* what;
  Expectation expect;
  std::vector<Packet> packets;
  Verdict verdict;
  bool beforeTimeout;  // known before the timeout ran out
};

TEST(TestVerdictTest, JudgesEachKind) {
  const Expectation contains{Kind::Contains, "OK", {}};
  const Expectation equals{Kind::Equals, "READY", {}};
  const Expectation regex{Kind::Regex, "^\\+CSQ: [0-9]+,", {}};
  const Expectation mask{Kind::HexMask, {}, Mask{0x01, 0x03, 0x02, std::nullopt, std::nullopt}};
  const Expectation nothing{Kind::Nothing, {}, {}};
  const Expectation any{};
  const Case cases[] = {
      {"ContainsPasses", contains, {{"AT\r\r\nOK\r\n"}}, Verdict::Pass, true},
      {"ContainsOverPackets", contains, {{"AT\r\n"}, {"O"}, {"K\r\n"}}, Verdict::Pass, true},
      {"ContainsWrongAnswerFailsAtTimeout", contains, {{"ERROR\r\n"}}, Verdict::Fail, false},
      {"ContainsSilence", contains, {}, Verdict::Timeout, false},
      {"EqualsPasses", equals, {{"READY\r\n"}}, Verdict::Pass, true},
      {"EqualsInPieces", equals, {{"REA"}, {"DY"}}, Verdict::Pass, true},
      {"EqualsWrongFailsAtOnce", equals, {{"READY!\r\n"}}, Verdict::Fail, true},
      {"EqualsOtherTextFailsAtOnce", equals, {{"BUSY"}}, Verdict::Fail, true},
      {"EqualsShortFailsAtTimeout", equals, {{"REA"}}, Verdict::Fail, false},
      {"RegexPasses", regex, {{"+CSQ: 17,99\r\n"}}, Verdict::Pass, true},
      {"RegexNoMatch", regex, {{"+CSQ: ,99\r\n"}}, Verdict::Fail, false},
      {"MaskPasses", mask, {{std::string("\x01\x03\x02\x00\x2A", 5)}}, Verdict::Pass, true},
      {"MaskInPieces", mask, {{"\x01\x03"}, {std::string("\x02\x00\x2A", 3)}}, Verdict::Pass, true},
      {"MaskWrongByte", mask, {{"\x01\x83\x02"}}, Verdict::Fail, true},
      {"MaskTooLong", mask, {{std::string("\x01\x03\x02\x00\x2A\x00", 6)}}, Verdict::Fail, true},
      {"MaskSilence", mask, {}, Verdict::Timeout, false},
      {"NothingPasses", nothing, {}, Verdict::Pass, false},
      {"NothingFailsOnAByte", nothing, {{"x"}}, Verdict::Fail, true},
      {"AnyPasses", any, {{"?"}}, Verdict::Pass, true},
      {"AnySilence", any, {}, Verdict::Timeout, false},
  };
  for (const Case& c : cases) {
    StepJudge judge(c.expect);
    judge.start(1000);
    std::optional<Verdict> early;
    long long t = 2000;
    for (const Packet& p : c.packets) {
      if (!early) early = judge.read(p.bytes, t += 10);
      if (!early) early = judge.packetEnded(t += 5);
    }
    EXPECT_EQ(early.has_value(), c.beforeTimeout) << c.what;
    EXPECT_EQ(judge.timedOut(), c.verdict) << c.what;
  }
}

TEST(TestVerdictTest, TimesTheAnswerFromTheSentRecord) {
  StepJudge judge({Kind::Contains, "OK", {}});
  judge.start(PacketAssembler::kWeekUs - 300);
  EXPECT_FALSE(judge.read("O", PacketAssembler::kWeekUs - 100));
  EXPECT_FALSE(judge.packetEnded(50));
  EXPECT_FALSE(judge.read("K", 400));
  EXPECT_EQ(judge.packetEnded(700), Verdict::Pass);
  EXPECT_EQ(judge.firstByteUs(), 200);
  EXPECT_EQ(judge.answerEndUs(), 1000);
  EXPECT_EQ(judge.answer(), "OK");
  // Traffic after the verdict changes nothing.
  EXPECT_EQ(judge.read("more", 900), Verdict::Pass);
  EXPECT_EQ(judge.answer(), "OK");
}

}  // namespace
