#include <gtest/gtest.h>

#include <string>

#include "transmit/PayloadEncoder.h"

namespace {

struct EncodeCase {
  OutputMode mode;
  std::string line;
  std::string tail;
  std::string bytes;
  std::string echo;
};

std::string hexOf(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

using std::string_literals::operator""s;

const EncodeCase kCases[] = {
    {OutputMode::Ascii, "AT", "$0D$0A", "AT\r\n", "AT\r\n"},
    {OutputMode::Ascii, "AT", "$0d", "AT\r", "AT\r"},
    // Escapes belong to the tail only: in the line a '$' is just a '$'.
    {OutputMode::Ascii, "$0D", "", "$0D", "$0D"},
    {OutputMode::Ascii, "A", "$G1", "A\x01", "A\x01"},
    // One digit before the end of the tail: the missing digit reads as 0.
    {OutputMode::Ascii, "A", "$A", "A\xA0", "A\xA0"},
    {OutputMode::Ascii, "A", "$", "A\0"s, "A\0"s},
    // An escape swallows three characters, so "$$4" is one byte and "1" another.
    {OutputMode::Ascii, "A", "$$41",
     "A\x04"
     "1",
     "A\x04"
     "1"},
    {OutputMode::Ascii, "A", "$,A,", "A\n,", "A\n,"},
    {OutputMode::Ascii, "", "$24", "$", "$"},
    {OutputMode::Hex, "00 01 02 03 0D 0E 12 13", "", "\x00\x01\x02\x03\x0D\x0E\x12\x13"s,
     "00 01 02 03 0D 0E 12 13"},
    {OutputMode::Hex, "01 02", " 0D", "\x01\x02\x0D", "01 02 0D"},
    // In HEX mode the '$' sits on a separator position and is skipped.
    {OutputMode::Hex, "01 02", "$0D", "\x01\x02\x0D", "01 02$0D"},
    {OutputMode::Hex, "01 02 0", "", "\x01\x02\x00"s, "01 02 0"},
    {OutputMode::Hex, "01 02 A", "", "\x01\x02\xA0", "01 02 A"},
    // Strictly positional: unseparated or single digits are not re-paired.
    {OutputMode::Hex, "0102", "", "\x01\x20", "0102"},
    {OutputMode::Hex, "1 2 3", "", "\x10\x03", "1 2 3"},
    // Anything goes on a separator position; a space on a digit position
    // reads as 0.
    {OutputMode::Hex, "ff,01-7e\t80", "", "\xFF\x01\x7E\x80", "ff,01-7e\t80"},
    {OutputMode::Hex, " 1 2", "", "\x01\x20", " 1 2"},
    {OutputMode::Hex, "", "", "", ""},
};

TEST(PayloadEncoderTest, EncodesBytesAndEchoForEveryNotationRule) {
  for (const EncodeCase& c : kCases) {
    SCOPED_TRACE((c.mode == OutputMode::Hex ? "HEX line '" : "ASCII line '") + c.line + "' tail '" + c.tail +
                 "'");
    const EncodedPayload out = encodePayload(c.line, c.tail, c.mode);
    EXPECT_EQ(hexOf(out.bytes), hexOf(c.bytes));
    EXPECT_EQ(out.echo, c.echo);
  }
}

// In HEX mode a character on a digit position that is neither a hex digit
// nor a space makes the whole text unsendable: it is named by its position
// in the line and tail together, and no byte is produced.
TEST(PayloadEncoderTest, HexRefusesATextWithACharacterThatIsNotADigit) {
  struct Case {
    std::string line;
    std::string tail;
    size_t position;  // counted from 1
  };
  const Case cases[] = {
      {"AT+HEX", "", 2},          {"G0", "", 1},       {"0g", "", 2},
      {"ff $1 zz", "", 4},                              // a '$' on a digit position is no digit either
      {"01 02 0x", "", 8},        {"01 02", " 0Z", 8},  // in the tail
      {"01 02 ", "$0D", 7},                             // the tail's '$' lands on a digit position
      {"01 \xC0\xC1", "", 4},                           // Windows-1251 letters
      {"0\t 01", "", 2},                                // a tab is not a space
      {"01 02 03 04 0:", "", 14},                       // the character after '9'
      {"01 02 03 04 0@", "", 14},                       // the character before 'A'
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.line + "' + '" + c.tail + "'");
    const EncodedPayload out = encodePayload(c.line, c.tail, OutputMode::Hex);
    ASSERT_TRUE(out.unreadableAt.has_value());
    EXPECT_EQ(*out.unreadableAt + 1, c.position);
    EXPECT_TRUE(out.bytes.empty()) << "nothing is sent";
    EXPECT_EQ(out.echo, c.line + c.tail);
    // ASCII mode sends the same text as it stands.
    EXPECT_FALSE(encodePayload(c.line, "", OutputMode::Ascii).unreadableAt.has_value());
  }
  for (const EncodeCase& c : kCases)
    EXPECT_FALSE(encodePayload(c.line, c.tail, c.mode).unreadableAt) << c.line;
}

TEST(PayloadEncoderTest, HexDigitRuleAcceptsBothCasesAndReadsAnythingElseAsZero) {
  const std::string digits = "0123456789ABCDEFabcdef";
  const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
  for (size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(HexToInt(digits[i]), values[i]) << digits[i];
  for (char c : std::string(" $GgZz/:@`\x00\xC0\xFF"s)) EXPECT_EQ(HexToInt(c), 0) << int(c);
}

TEST(PayloadEncoderTest, LongLinesAreEncodedWhole) {
  const std::string line(3000, 'x');
  const EncodedPayload ascii = encodePayload(line, "$0D", OutputMode::Ascii);
  EXPECT_EQ(ascii.bytes, line + "\r");

  std::string hexLine;
  for (int i = 0; i < 1000; ++i) hexLine += "A5 ";
  const EncodedPayload hex = encodePayload(hexLine, "", OutputMode::Hex);
  EXPECT_EQ(hex.bytes, std::string(1000, '\xA5'));
}

}  // namespace
