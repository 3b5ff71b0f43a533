#pragma once
// TestFile: a command file that says what each command should answer. Its
// first line is exactly the header "#!quorvane test"; a file that does not
// begin with it is a plain command file (CommandFile.h) and is read as one.
//
// After the header, one statement a line (CR LF or LF), leading blanks
// ignored; an empty line and a line starting with '#' say nothing:
//
//   set mode ascii|hex    commands typed, answers shown as in that output mode
//   set tail TEXT         the tail added to every command ($0D: a CR)
//   set timeout MS        the timeout of every later step (1000 to start with)
//   name TEXT             the next step's name (else its command)
//   wait MS               the next step waits this long before it sends
//   timeout MS            the next step's own timeout
//   expect any            some answer (what a step expects unless told)
//   expect contains TEXT  the answer holds TEXT
//   expect equals TEXT    the answer is TEXT (line breaks at its end aside)
//   expect regex RE       the answer has a match of RE (ECMAScript)
//   expect hex 01 03 ??   the answer's bytes, `??` for any byte
//   expect nothing        no byte comes within the timeout
//   send COMMAND          the command, as the rest of the line holds it
//                         (line actions such as [DTR=0] or [WAIT=50] act);
//                         it ends the step
//
// A file with any line the reader does not understand is refused whole: the
// message names the first such line by its number, and no step is run.
// Toolkit-free: parseTestFile() is the whole rule over bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "receive/OutputMode.h"

struct Expectation {
  enum class Kind : unsigned char { Any, Contains, Equals, Regex, HexMask, Nothing };
  Kind kind = Kind::Any;
  // Contains, Equals, Regex: the text as written.
  std::string text;
  // HexMask: one entry per byte, empty for `??`.
  std::vector<std::optional<unsigned char>> mask;

  bool operator==(const Expectation&) const = default;
};

struct TestStep {
  std::string name;
  std::string command;
  Expectation expect;
  int timeoutMs = 0;
  int waitMs = 0;
  int lineNumber = 0;  // where its `send` stands

  bool operator==(const TestStep&) const = default;
};

struct TestPlan {
  OutputMode mode = OutputMode::Ascii;
  std::string tail;
  std::vector<TestStep> steps;

  bool operator==(const TestPlan&) const = default;
};

struct TestFileParse {
  std::optional<TestPlan> plan;  // the steps, when the file was understood
  std::string error;             // else: "строка N: …"
};

namespace TestFile {
inline constexpr std::string_view kHeader = "#!quorvane test";
inline constexpr int kDefaultTimeoutMs = 1000;
inline constexpr int kMaxTimeoutMs = 3600 * 1000;
inline constexpr int kMaxWaitMs = 3600 * 1000;
}  // namespace TestFile

// The bytes begin with the header line.
bool isTestFile(std::string_view bytes);

// The plan of a test file (its header included).
TestFileParse parseTestFile(std::string_view bytes);

// How an expectation reads in a report: "contains \"OK\"", "hex 01 03 ??".
std::string describeExpectation(const Expectation& expect);
