/*
 * Turns a test file's bytes into a TestPlan, or into an error that names a line. parseTestFile
 * checks the header, splits the rest into lines and hands each line to a Reader. The Reader keeps
 * the step being gathered and the file-wide defaults until a `send` closes that step and appends
 * it to the plan. `set` statements must come before any step statement. The first statement that
 * fails stops the whole parse. describeExpectation writes an expectation back in the file's own
 * wording for reports.
 */
#include "sending/TestFile.h"

#include <charconv>
#include <regex>

#include "core/HexPairs.h"
#include "core/Translate.h"
#include "transmit/PayloadEncoder.h"

namespace {

// Only space and tab count as blanks. parseTestFile has already cut the CR from each line.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The first word of `text` and, in `rest`, what follows the blank after it.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
  size_t end = 0;
  while (end < text.size() && !isBlank(text[end])) ++end;
  // Only the single blank after the word is skipped, so `rest` keeps any further blanks. `send`
  // uses `rest` untrimmed, so "send  AT" gives the command " AT".
  rest = end < text.size() ? text.substr(end + 1) : std::string_view{};
  return text.substr(0, end);
}

// Accepts only a whole decimal number from 0 to `most`, blanks around it aside. "250" gives 250.
// "25x" fails because from_chars stops before the x. "-5" fails the lower bound. A number beyond
// int range fails through the error from_chars returns.
std::optional<int> milliseconds(std::string_view text, int most) {
  text = trimRight(trimLeft(text));
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
    return std::nullopt;
  return value;
}

std::optional<std::vector<std::optional<unsigned char>>> hexMask(std::string_view text) {
  std::vector<std::optional<unsigned char>> mask;
  std::string_view rest = trimLeft(text);
  while (!rest.empty()) {
    std::string_view after;
    const std::string_view word = firstWord(rest, after);
    rest = trimLeft(after);
    if (word.size() != 2) return std::nullopt;
    if (word == "??") {
      mask.emplace_back();
      continue;
    }
    if (!isHexDigit(word[0]) || !isHexDigit(word[1])) return std::nullopt;
    // The first digit is the high nibble: "1A" gives 1*16+10 = 26.
    mask.emplace_back(static_cast<unsigned char>(HexToInt(word[0]) * 16 + HexToInt(word[1])));
  }
  if (mask.empty()) return std::nullopt;
  return mask;
}

// The state of the reading: the step being gathered and what is set for all.
struct Reader {
  // Finished steps, in file order, plus the mode and tail that `set` gave.
  TestPlan plan;
  TestStep next;
  // True once any statement of `next` has been seen. lineOfNext holds that first line, so a file
  // ending without `send` can name where the step began.
  bool nextStarted = false;
  int lineOfNext = 0;
  // Changed by `set timeout`, and read only when a `send` closes a step.
  int defaultTimeoutMs = TestFile::kDefaultTimeoutMs;
  // The step's own `timeout`. When it is empty, the step falls back to the default in force at its
  // `send`.
  std::optional<int> nextTimeoutMs;
  // Lets a step carry one `expect` only.
  bool expectGiven = false;

  // The error for a statement that was not understood, or empty.
  std::string take(std::string_view line, int number);
  std::string takeSet(std::string_view rest);
  std::string takeExpect(std::string_view rest);
};

std::string Reader::takeSet(std::string_view rest) {
  std::string_view value;
  const std::string_view what = firstWord(rest, value);
  // This is checked before the setting's name, so any `set` after a step statement is refused,
  // even an unknown one.
  if (!plan.steps.empty() || nextStarted) return translateText("TestFile", "«set» стоит перед первым шагом");
  if (what == "mode") {
    value = trimRight(trimLeft(value));
    if (value == "ascii")
      plan.mode = OutputMode::Ascii;
    else if (value == "hex")
      plan.mode = OutputMode::Hex;
    else
      return translateText("TestFile", "режим «ascii» или «hex»");
    return {};
  }
  if (what == "tail") {
    // The tail is kept exactly as written after the single blank, trailing blanks included.
    plan.tail = std::string(value);
    return {};
  }
  if (what == "timeout") {
    const std::optional<int> ms = milliseconds(value, TestFile::kMaxTimeoutMs);
    if (!ms) return translateText("TestFile", "время ожидания: миллисекунды от 0 до 3600000");
    // Only steps whose `send` comes later pick up the new default.
    defaultTimeoutMs = *ms;
    return {};
  }
  return translateText("TestFile", "«set» знает mode, tail и timeout");
}

std::string Reader::takeExpect(std::string_view rest) {
  std::string_view value;
  const std::string_view kind = firstWord(rest, value);
  Expectation& expect = next.expect;
  if (expectGiven) return translateText("TestFile", "у шага уже есть «expect»");
  expectGiven = true;
  if (kind == "any" || kind == "nothing") {
    // `expect any` and `expect nothing` take nothing after them, though trailing blanks are
    // allowed.
    if (!trimRight(trimLeft(value)).empty())
      return fillIn(translateText("TestFile", "после «expect %1» ничего не пишется"), {kind});
    expect.kind = kind == "any" ? Expectation::Kind::Any : Expectation::Kind::Nothing;
    return {};
  }
  if (kind == "hex") {
    auto mask = hexMask(value);
    if (!mask) return translateText("TestFile", "ожидаются пары шестнадцатеричных цифр или ??, через пробел");
    expect.kind = Expectation::Kind::HexMask;
    expect.mask = std::move(*mask);
    return {};
  }
  if (kind == "contains")
    expect.kind = Expectation::Kind::Contains;
  else if (kind == "equals")
    expect.kind = Expectation::Kind::Equals;
  else if (kind == "regex")
    expect.kind = Expectation::Kind::Regex;
  else
    return translateText("TestFile", "ожидание: any, contains, equals, regex, hex или nothing");
  // The text is kept as written after the single blank, inner and trailing blanks included.
  // Nothing at all after the kind is refused.
  if (value.empty()) return fillIn(translateText("TestFile", "после «expect %1» нужен текст"), {kind});
  if (expect.kind == Expectation::Kind::Regex) {
    try {
      // Compiling a throwaway regex refuses a bad pattern here, with its line number.
      std::regex check{std::string(value)};
    } catch (const std::regex_error&) {
      return translateText("TestFile", "регулярное выражение с ошибкой");
    }
  }
  expect.text = std::string(value);
  return {};
}

std::string Reader::take(std::string_view line, int number) {
  line = trimLeft(line);
  // Comments and empty lines neither start a step nor fail.
  if (line.empty() || line.front() == '#') return {};
  std::string_view rest;
  const std::string_view word = firstWord(line, rest);
  // `set` is handled before the step bookkeeping, so it never opens a step.
  if (word == "set") return takeSet(rest);
  if (!nextStarted) {
    nextStarted = true;
    lineOfNext = number;
  }
  if (word == "send") {
    next.command = std::string(rest);
    // A step with no `name` statement is named by its command.
    if (next.name.empty()) next.name = next.command;
    // The timeout is fixed now: the step's own, else the default in force at this line.
    next.timeoutMs = nextTimeoutMs.value_or(defaultTimeoutMs);
    next.lineNumber = number;
    plan.steps.push_back(std::move(next));
    // Resetting every per-step field makes the next statement begin a fresh step. Name, wait,
    // timeout and expect are never carried over.
    next = TestStep{};
    nextTimeoutMs.reset();
    expectGiven = false;
    nextStarted = false;
    return {};
  }
  if (word == "name") {
    next.name = std::string(trimRight(trimLeft(rest)));
    return {};
  }
  if (word == "wait" || word == "timeout") {
    const bool wait = word == "wait";
    const std::optional<int> ms = milliseconds(rest, wait ? TestFile::kMaxWaitMs : TestFile::kMaxTimeoutMs);
    // Both limits are 3600 * 1000, so one message fits either word.
    if (!ms) return fillIn(translateText("TestFile", "%1: миллисекунды от 0 до 3600000"), {word});
    if (wait)
      next.waitMs = *ms;
    else
      nextTimeoutMs = *ms;
    return {};
  }
  if (word == "expect") return takeExpect(rest);
  // An unknown line is quoted, cut to its first 40 bytes.
  return fillIn(translateText("TestFile", "непонятная строка «%1»"), {trimRight(line.substr(0, 40))});
}

}  // namespace

bool isTestFile(std::string_view bytes) {
  // The header must be the very first bytes, followed by the end of input, LF or CR LF. A header
  // with more text after it on the same line does not qualify.
  if (bytes.substr(0, TestFile::kHeader.size()) != TestFile::kHeader) return false;
  const std::string_view after = bytes.substr(TestFile::kHeader.size());
  return after.empty() || after.front() == '\n' || after.substr(0, 2) == "\r\n";
}

TestFileParse parseTestFile(std::string_view bytes) {
  if (!isTestFile(bytes))
    return {std::nullopt,
            fillIn(translateText("TestFile", "строка 1: нет заголовка «%1»"), {TestFile::kHeader})};
  Reader reader;
  size_t start = 0;
  int number = 0;
  while (start < bytes.size()) {
    const size_t lineFeed = bytes.find('\n', start);
    const size_t end = lineFeed == std::string_view::npos ? bytes.size() : lineFeed;
    std::string_view line = bytes.substr(start, end - start);
    // The CR is dropped so that CR LF and LF files read alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    // Stepping past the LF means a file that ends with LF yields no extra empty line.
    start = end + 1;
    if (number == 1) continue;
    std::string error = reader.take(line, number);
    if (!error.empty())
      return {std::nullopt,
              fillIn(translateText("TestFile", "строка %1: %2"), {std::to_string(number), error})};
  }
  // Statements after the last `send` are refused, and the error names the first of them.
  if (reader.nextStarted)
    return {std::nullopt, fillIn(translateText("TestFile", "строка %1: шаг без «send»"),
                                 {std::to_string(reader.lineOfNext)})};
  if (reader.plan.steps.empty())
    return {std::nullopt, translateText("TestFile", "в файле нет ни одного шага («send»)")};
  return {std::move(reader.plan), {}};
}

std::string describeExpectation(const Expectation& expect) {
  switch (expect.kind) {
    case Expectation::Kind::Any:
      return "any";
    case Expectation::Kind::Nothing:
      return "nothing";
    case Expectation::Kind::Contains:
      // The text is quoted as it is, with no escaping of quotes inside it.
      return "contains \"" + expect.text + "\"";
    case Expectation::Kind::Equals:
      return "equals \"" + expect.text + "\"";
    case Expectation::Kind::Regex:
      return "regex \"" + expect.text + "\"";
    case Expectation::Kind::HexMask: {
      std::string text = "hex";
      for (const auto& byte : expect.mask) {
        text += ' ';
        if (!byte)
          text += "??";
        else
          text.append(hexpairs::kTable.text[*byte].data(), 2);
      }
      return text;
    }
  }
  // Reached only if `kind` holds a value outside the enumeration.
  return {};
}
