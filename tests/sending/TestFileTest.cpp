// Reading a test file: every statement and expectation kind into its plan,
// the settings that hold for every step and those for the next step only,
// and lines refused with their number (no plan at all then, so nothing is
// sent). A file without the header is no test file.
#include "sending/TestFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = Expectation::Kind;
using Mask = std::vector<std::optional<unsigned char>>;

// Builds the step a parsed plan should hold. The name falls back to the command when no name is
// given, so a step without a "name" line compares equal only if the parser does the same.
TestStep step(std::string command, Expectation expect, int line, int timeoutMs = 1000, int waitMs = 0,
              std::string name = {}) {
  TestStep s;
  // The name is chosen before the command is moved on the next line; in the other order an empty
  // name would copy a moved-from string.
  s.name = name.empty() ? command : name;
  s.command = std::move(command);
  s.expect = std::move(expect);
  s.timeoutMs = timeoutMs;
  s.waitMs = waitMs;
  s.lineNumber = line;
  return s;
}

TEST(TestFileTest, ReadsStepsAndSettings) {
  const std::string file =
      "#!quorvane test\r\n"
      "# a comment, then an empty line\r\n"
      "\r\n"
      "set tail $0D\r\n"
      "set timeout 250\r\n"
      "send ATZ\r\n"
      "name Signal\r\n"
      "  expect regex ^\\+CSQ: \\d+\r\n"
      "timeout 3000\r\n"
      "wait 100\r\n"
      "send AT+CSQ\r\n"
      "expect contains OK\n"
      "send [DTR=0][WAIT=50][DTR=1]AT\n"
      "expect equals  two  spaces \n"
      "send   ECHO  \n"
      "expect hex 01 03 ?? ff\n"
      "send 01 03\n"
      "expect nothing\n"
      "send\n"
      "expect any\n"
      "send last line without an end";
  const TestFileParse parsed = parseTestFile(file);
  ASSERT_TRUE(parsed.plan) << parsed.error;
  TestPlan want;
  want.tail = "$0D";
  want.steps = {
      step("ATZ", {}, 6, 250),
      step("AT+CSQ", {Kind::Regex, "^\\+CSQ: \\d+", {}}, 11, 3000, 100, "Signal"),
      step("[DTR=0][WAIT=50][DTR=1]AT", {Kind::Contains, "OK", {}}, 13, 250),
      // The text and the command are taken as written, blanks and all.
      step("  ECHO  ", {Kind::Equals, " two  spaces ", {}}, 15, 250),
      step("01 03", {Kind::HexMask, {}, Mask{0x01, 0x03, std::nullopt, 0xFF}}, 17, 250),
      step("", {Kind::Nothing, {}, {}}, 19, 250),
      step("last line without an end", {}, 21, 250),
  };
  // The whole plan is compared, so every field this file does not set, such as the mode, must
  // equal the TestPlan default.
  EXPECT_EQ(*parsed.plan, want);
}

TEST(TestFileTest, ModeHexAndAscii) {
  for (const auto& [line, mode] :
       {std::pair{"set mode hex", OutputMode::Hex}, {"set mode ascii", OutputMode::Ascii}}) {
    // The "send 01" line is needed because a file without any step is refused (see NoSteps below).
    const TestFileParse parsed = parseTestFile(std::string("#!quorvane test\n") + line + "\nsend 01\n");
    ASSERT_TRUE(parsed.plan) << parsed.error;
    EXPECT_EQ(parsed.plan->mode, mode) << line;
  }
}

TEST(TestFileTest, RefusesBadLinesWithTheirNumber) {
  struct Case {
    const char* what;
    std::string body;  // after the header line
    std::string error;
  };
  const Case cases[] = {
      {"UnknownWord", "send AT\nsned AT\n", "строка 3: непонятная строка «sned AT»"},
      {"UnknownKind", "expect maybe OK\nsend AT\n",
       "строка 2: ожидание: any, contains, equals, regex, hex или nothing"},
      {"KindWithoutText", "expect contains\nsend AT\n", "строка 2: после «expect contains» нужен текст"},
      {"NothingWithText", "expect nothing OK\nsend AT\n",
       "строка 2: после «expect nothing» ничего не пишется"},
      {"TwoExpectations", "expect any\nexpect nothing\nsend AT\n", "строка 3: у шага уже есть «expect»"},
      {"BadRegex", "expect regex ([a-\nsend AT\n", "строка 2: регулярное выражение с ошибкой"},
      {"HexOddDigit", "expect hex 01 3\nsend 01\n",
       "строка 2: ожидаются пары шестнадцатеричных цифр или ??, через пробел"},
      {"HexNotADigit", "expect hex 01 0G\nsend 01\n",
       "строка 2: ожидаются пары шестнадцатеричных цифр или ??, через пробел"},
      {"HexEmpty", "expect hex   \nsend 01\n",
       "строка 2: ожидаются пары шестнадцатеричных цифр или ??, через пробел"},
      {"TimeoutNotANumber", "timeout 1s\nsend AT\n", "строка 2: timeout: миллисекунды от 0 до 3600000"},
      {"WaitNegative", "wait -5\nsend AT\n", "строка 2: wait: миллисекунды от 0 до 3600000"},
      {"TimeoutTooLong", "timeout 3600001\nsend AT\n", "строка 2: timeout: миллисекунды от 0 до 3600000"},
      {"SetAfterAStep", "send AT\nset tail $0D\n", "строка 3: «set» стоит перед первым шагом"},
      {"SetUnknown", "set speed 9600\nsend AT\n", "строка 2: «set» знает mode, tail и timeout"},
      {"BadMode", "set mode binary\nsend AT\n", "строка 2: режим «ascii» или «hex»"},
      {"StepWithoutSend", "send AT\n\nname dangling\nexpect any\n", "строка 4: шаг без «send»"},
      {"NoSteps", "# nothing to do\n", "в файле нет ни одного шага («send»)"},
  };
  for (const Case& c : cases) {
    const TestFileParse parsed = parseTestFile("#!quorvane test\n" + c.body);
    // On any refused line the plan is absent as a whole, not cut short at the bad line.
    EXPECT_FALSE(parsed.plan) << c.what;
    EXPECT_EQ(parsed.error, c.error) << c.what;
  }
}

TEST(TestFileTest, OnlyTheExactHeaderMakesATestFile) {
  struct Case {
    std::string bytes;
    bool test;
  };
  // Only the exact first line counts. A CR before the LF is accepted, but a trailing blank or a
  // leading one is not. The header alone, with no newline, is still a test file, and empty input
  // is not.
  const Case cases[] = {
      {"#!quorvane test\nsend AT\n", true},
      {"#!quorvane test\r\nsend AT\r\n", true},
      {"#!quorvane test", true},
      {"AT\n#!quorvane test\n", false},
      {" #!quorvane test\n", false},
      {"#!quorvane tests\n", false},
      {"#!quorvane test \n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isTestFile(c.bytes), c.test) << c.bytes;
  EXPECT_EQ(parseTestFile("AT\n").error, "строка 1: нет заголовка «#!quorvane test»");
}

TEST(TestFileTest, DescribesExpectations) {
  EXPECT_EQ(describeExpectation({Kind::Contains, "OK", {}}), "contains \"OK\"");
  EXPECT_EQ(describeExpectation({Kind::HexMask, {}, Mask{0x01, std::nullopt, 0xAB}}), "hex 01 ?? AB");
  EXPECT_EQ(describeExpectation({Kind::Nothing, {}, {}}), "nothing");
}

}  // namespace
