// A command cut at its line actions: which texts are actions and which are
// sent as they stand, what bytes go out between the actions in either
// output mode, where the tail and its checksums go.
#include "transmit/CommandEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transmit/ChecksumTemplates.h"
#include "transmit/PayloadEncoder.h"

namespace {

// The steps as one text: a run of bytes in quotes (a byte that does not
// print as <XX>), an action as written but with its length always shown.
std::string spelt(const std::vector<SendStep>& steps) {
  // Steps are joined by single spaces so each table entry reads as a list.
  std::string out;
  for (const SendStep& step : steps) {
    if (!out.empty()) out += ' ';
    // A step without an action is a run of bytes, shown in quotes: 0x20 to 0x7E as themselves and
    // any other byte as two uppercase hex digits in angle brackets, e.g. 0x0D as <0D>.
    if (!step.action) {
      out += '"';
      for (unsigned char c : step.bytes) {
        static const char kDigits[] = "0123456789ABCDEF";
        if (c >= 0x20 && c < 0x7F)
          out += static_cast<char>(c);
        else
          out += std::string("<") + kDigits[c >> 4] + kDigits[c & 0x0F] + ">";
      }
      out += '"';
      continue;
    }
    // Indexed by the action kind's integer value, so this order must match LineAction::Kind. The
    // value is always appended, so a bare [BREAK] shows as BREAK=250 under kDefaultBreakMs.
    static const char* const kNames[] = {"DTR=", "RTS=", "BREAK=", "WAIT="};
    out += kNames[static_cast<int>(step.action->kind)] + std::to_string(step.action->value);
  }
  return out;
}

// steps is the expected spelt() text of the whole command, and what names the case in the trace.
struct Case {
  const char* what;
  OutputMode mode;
  std::string line;
  std::string tail;
  std::string steps;
};

constexpr OutputMode kAscii = OutputMode::Ascii;
constexpr OutputMode kHex = OutputMode::Hex;

// Worked checksum: in ASCII the bytes '1','2','3' add to 0x96, so the tail puts "96" after "3" and
// the DTR action adds nothing. In HEX, 01 + 02 + 03 gives <06>.
TEST(CommandEncoderTest, CommandsBecomeBytesAndActionsInTheirOrder) {
  const Case cases[] = {
      {"a board into its bootloader", kAscii, "[DTR=0][RTS=1][WAIT=100][RTS=0]", "$0D",
       "DTR=0 RTS=1 WAIT=100 RTS=0"},
      {"bytes around an action, the tail at the end", kAscii, "AT[DTR=1]Z", "$0D", "\"AT\" DTR=1 \"Z<0D>\""},
      {"the tail ends the bytes, before a closing action", kAscii, "ATZ[DTR=0]", "$0D", "\"ATZ<0D>\" DTR=0"},
      {"a bare break is the length set", kAscii, "[BREAK]x", "", "BREAK=250 \"x\""},
      {"the limits of a break", kAscii, "[BREAK=1][BREAK=10000]", "", "BREAK=1 BREAK=10000"},
      {"the limits of a wait", kAscii, "[WAIT=0][WAIT=60000]", "", "WAIT=0 WAIT=60000"},
      {"leading zeros", kAscii, "[WAIT=0050]", "", "WAIT=50"},
      {"brackets around an action are text", kAscii, "[[DTR=1]]", "", "\"[\" DTR=1 \"]\""},
      {"an unclosed bracket before an action", kAscii, "[DTR=1 [RTS=0]", "", "\"[DTR=1 \" RTS=0"},
      {"escapes in the command stay literal", kAscii, "$0D[WAIT=5]$41", "$0A", "\"$0D\" WAIT=5 \"$41<0A>\""},
      {"a space between actions is a byte", kAscii, "[DTR=0] [DTR=1]", "", "DTR=0 \" \" DTR=1"},
      {"the checksum covers the bytes, not the actions", kAscii, "12[DTR=1]3", "[SUM_8(0..n)]",
       "\"12\" DTR=1 \"396\""},
      {"an action in the tail is text", kAscii, "A", "[DTR=1]", "\"A[DTR=1]\""},

      {"HEX: the spaces beside an action go with it", kHex, "01 02 [DTR=1] 03 04", "",
       "\"<01><02>\" DTR=1 \"<03><04>\""},
      {"HEX: no spaces at all", kHex, "01 02[DTR=1]03", " 0D", "\"<01><02>\" DTR=1 \"<03><0D>\""},
      {"HEX: the tail before a closing action", kHex, "01 02 [DTR=1]", " 0D", "\"<01><02><0D>\" DTR=1"},
      {"HEX: actions alone send no tail", kHex, "[DTR=0] [WAIT=50]  [DTR=1]", " 0D", "DTR=0 WAIT=50 DTR=1"},
      {"HEX: each run is read from its own start", kHex, "01 0[RTS=1]2", "", "\"<01><00>\" RTS=1 \" \""},
      {"HEX: the checksum covers the pairs only", kHex, "01 02 [WAIT=5] 03", " [SUM_8(0..n)]",
       "\"<01><02>\" WAIT=5 \"<03><06>\""},
  };
  // Each case also checks that the command's byte total is exactly its byte steps joined in order.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EncodedCommand command = encodeCommand(c.line, c.tail, c.mode, kDefaultBreakMs);
    // No case here is refused.
    EXPECT_FALSE(command.unreadableAt);
    EXPECT_EQ(spelt(command.steps), c.steps);
    std::string bytes;
    for (const SendStep& step : command.steps) bytes += step.bytes;
    EXPECT_EQ(command.bytes, bytes) << "the send counts the bytes of its steps";
  }
}

// Only an exact spelling is an action: uppercase names with no spaces, DTR or RTS of 0 or 1, BREAK
// from 1 to 10000, and WAIT from 0 to 60000 in plain digits. [WAIT=0000001] stays text, although
// [WAIT=0050] was accepted above.
TEST(CommandEncoderTest, TextThatIsNotExactlyAnActionIsSentAsItStands) {
  const char* const nearMisses[] = {
      "[DTR=2]",    "[dtr=1]",        "[Dtr=1]",       "[RTS=]",         "[ DTR=1]",  "[DTR=1 ]",
      "[DTR =1]",   "[DTR=01]",       "[BREAK=0]",     "[BREAK=10001]",  "[break]",   "[BREAK=]",
      "[BREAK ]",   "[WAIT=]",        "[WAIT]",        "[WAIT=60001]",   "[WAIT= 5]", "[WAIT=-1]",
      "[WAIT=+5]",  "[WAIT=5ms]",     "[WAIT=0x10]",   "[WAIT=1000000]", "[WAIT=5",   "WAIT=5]",
      "[WAIT=1.5]", "[WAIT=0000001]", "[SUM_8(0..n)]",
  };
  for (const char* text : nearMisses) {
    SCOPED_TRACE(text);
    const EncodedCommand command = encodeCommand(text, "$0D", kAscii, kDefaultBreakMs);
    // Each near miss goes out as one run of bytes, with the tail's <0D> after it.
    EXPECT_EQ(spelt(command.steps), "\"" + std::string(text) + "<0D>\"");
  }
}

// The echo keeps actions as typed. In ASCII the tail's escapes are decoded in it, and a line of
// only actions gets no tail. In HEX the tail is appended as written.
TEST(CommandEncoderTest, TheCommandIsShownAsTyped) {
  struct EchoCase {
    OutputMode mode;
    std::string line;
    std::string tail;
    std::string echo;
  };
  const EchoCase cases[] = {
      {kAscii, "AT[DTR=1]Z", "$0D$0A", "AT[DTR=1]Z\r\n"},
      {kAscii, "[DTR=0][RTS=1]", "$0D", "[DTR=0][RTS=1]"},
      {kHex, "01 [WAIT=5] 02", " 0D", "01 [WAIT=5] 02 0D"},
  };
  for (const EchoCase& c : cases)
    EXPECT_EQ(encodeCommand(c.line, c.tail, c.mode, kDefaultBreakMs).echo, c.echo) << c.line;
}

// unreadableAt counts from 0 across the line and tail together. In "01 [WAIT=5] zz" the first 'z'
// is at 12, and for "01 [WAIT=5]" plus " x0" the 'x' is at 11 + 1 = 12. A refusal leaves no steps
// and no bytes, and the echo is the raw line plus tail.
TEST(CommandEncoderTest, AHexCommandWithANonDigitIsRefusedAtItsPlaceAsTyped) {
  struct RefusedCase {
    std::string line;
    std::string tail;
    size_t at;
  };
  const RefusedCase cases[] = {
      // A near miss is text, and text in HEX must be digits.
      {"01 02 [DTR=2]", "", 6},
      {"01 [WAIT=5] zz", "", 12},
      {"01 [WAIT=5]", " x0", 12},
      {"[DTR=1]  x0", "", 9},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.line);
    const EncodedCommand command = encodeCommand(c.line, c.tail, kHex, kDefaultBreakMs);
    EXPECT_EQ(command.unreadableAt, c.at);
    EXPECT_TRUE(command.steps.empty());
    EXPECT_TRUE(command.bytes.empty());
    EXPECT_EQ(command.echo, c.line + c.tail);
  }
}

// Without actions, encodeCommand gives the same bytes, echo and refusal as encodePayload, whose
// tail has first gone through ConvAddStr. It makes one step when there are bytes and none when
// there are not, as for the refused "01 zz".
TEST(CommandEncoderTest, ACommandWithoutActionsEncodesAsBefore) {
  const Case cases[] = {
      {"", kAscii, "AT", "$0D$0A[XOR_8 (1..n)]", ""},
      {"", kAscii, "$0D", "", ""},
      {"", kHex, "01 02 0", " [SUM_8(0..n)]", ""},
      {"", kHex, "0102", "", ""},
      {"", kHex, "01 zz", "", ""},
      {"", kAscii, "[DTR=2]", "$", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const EncodedPayload payload = encodePayload(c.line, ConvAddStr(c.tail, c.line, c.mode), c.mode);
    const EncodedCommand command = encodeCommand(c.line, c.tail, c.mode, kDefaultBreakMs);
    EXPECT_EQ(command.bytes, payload.bytes);
    EXPECT_EQ(command.echo, payload.echo);
    EXPECT_EQ(command.unreadableAt, payload.unreadableAt);
    EXPECT_EQ(command.steps.size(), payload.bytes.empty() ? 0u : 1u);
  }
}

// A line has no length limit: one of brackets never closed must not make
// the cut look to the end of the line from every bracket.
TEST(CommandEncoderTest, ALongLineOfOpenBracketsIsCutInOnePass) {
  // 4 MiB of '[' followed by an action must give one text piece covering every bracket and one
  // 7-character action piece right after it.
  const std::string brackets(4 * 1024 * 1024, '[');
  const std::vector<CommandPiece> pieces = splitCommand(brackets + "[DTR=1]", kDefaultBreakMs);
  const std::vector<CommandPiece> expected = {{0, brackets.size(), std::nullopt},
                                              {brackets.size(), 7, LineAction{LineAction::Kind::Dtr, 1}}};
  // Compared with == inside EXPECT_TRUE, so a failure reports only that the pieces differ and does
  // not print them.
  EXPECT_TRUE(pieces == expected);
}

}  // namespace
