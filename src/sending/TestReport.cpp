/*
 * Formats a test run's results as text: a line per step and a summary line for people, and JUnit
 * XML for tools. Answers go through answerText, so control bytes and bytes outside ASCII show as
 * hex codes. Every XML text and attribute value passes through appendXmlText, which escapes markup
 * characters and replaces bytes XML cannot carry. Durations arrive in microseconds or milliseconds
 * and are printed with a fixed number of decimals.
 */
#include "sending/TestReport.h"

#include <cstdio>

#include "core/HexPairs.h"
#include "core/Translate.h"

namespace {

// The decimal count is passed to %.*f: fixed(1.2345, 3) gives "1.234" or "1.235" by the C
// library's rounding.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// 12345 µs reads "12.345 мс". A missing time reads as a dash.
std::string msText(const std::optional<long long>& us) {
  return us ? fillIn(translateText("TestReport", "%1 мс"), {fixed(static_cast<double>(*us) / 1000.0, 3)})
            : std::string("—");
}

// With rounds the round is appended, so each repeat of a step is a distinct test case name.
std::string stepName(const TestPlan& plan, const StepResult& result, bool rounds) {
  const std::string& name = plan.steps[static_cast<size_t>(result.index)].name;
  return rounds ? fillIn(translateText("TestReport", "%1 (круг %2)"), {name, std::to_string(result.round)})
                : name;
}

// What went wrong with a step that did not pass.
std::string failureText(const TestPlan& plan, const StepResult& result) {
  const TestStep& step = plan.steps[static_cast<size_t>(result.index)];
  // The verdict word comes first, then what was expected and what came back, or that nothing came.
  std::string text(verdictWord(result.verdict));
  text += result.answer.empty()
              ? fillIn(translateText("TestReport", ": ожидалось %1, ответа нет"),
                       {describeExpectation(step.expect)})
              : fillIn(translateText("TestReport", ": ожидалось %1, ответ «%2»"),
                       {describeExpectation(step.expect), answerText(result.answer, plan.mode)});
  return text;
}

// The length of the UTF-8 sequence that starts `text`, 0 when there is none.
size_t utf8Length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // Continuation bytes 80–BF, C0, C1 and F5 or above cannot lead a sequence, so they give 0.
  // "\xC3\xA9" gives 2.
  const size_t length = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
  // A sequence cut off by the end of the text gives 0.
  if (length == 0 || length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

void appendXmlText(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // A byte that is not UTF-8 would make the whole file unreadable.
      const size_t length = utf8Length(text.substr(i));
      // Each byte that does not start a valid sequence becomes one '?', and scanning resumes at
      // the next byte.
      if (length == 0) {
        out += '?';
      } else {
        out += text.substr(i, length);
        // This skips the rest of the sequence, because the loop's own increment moves past its
        // last byte.
        i += length - 1;
      }
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      // Attribute values are written in double quotes, so escaping '"' is what keeps them closed.
      case '"':
        out += "&quot;";
        break;
      default:
        // XML has no way to carry most control characters, even escaped.
        out += static_cast<unsigned char>(c) < 0x20 && c != '\t' ? '?' : c;
    }
  }
}

// The leading space lets attributes be appended straight after a tag name: ` name="value"`.
std::string attribute(std::string_view name, std::string_view value) {
  std::string out = " ";
  out += name;
  out += "=\"";
  appendXmlText(out, value);
  out += '"';
  return out;
}

}  // namespace

// In ASCII, "OK\r\n" reads "OK<0D><0A>", and DEL and every byte from 0x80 up are coded as well. In
// HEX, the same bytes read "4F 4B 0D 0A".
std::string answerText(std::string_view bytes, OutputMode mode) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const std::array<char, 3>& pair = hexpairs::kTable.text[byte];
    if (mode == OutputMode::Hex) {
      if (i > 0) text += ' ';
      text.append(pair.data(), 2);
    } else if (byte < 0x20 || byte >= 0x7F) {
      text += '<';
      text.append(pair.data(), 2);
      text += '>';
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

std::string stepLine(const TestPlan& plan, const StepResult& result, bool rounds) {
  std::string word(verdictWord(result.verdict));
  // resize pads the verdict to 8 characters ("PASS" becomes "PASS    ") and would cut a longer
  // word, so the columns line up.
  word.resize(8, ' ');
  std::string line = word;
  if (rounds) line += std::to_string(result.round) + ":";
  // The index counts from 0 but is shown from 1: index 1 of 3 steps reads "2/3".
  line += std::to_string(result.index + 1) + "/" + std::to_string(plan.steps.size()) + "  ";
  line += plan.steps[static_cast<size_t>(result.index)].name + "  ";
  // First the time to the first byte, then the time to the end of the answer.
  line += msText(result.firstByteUs) + "  " + msText(result.answerEndUs);
  if (!result.answer.empty()) line += "  «" + answerText(result.answer, plan.mode) + "»";
  if (result.verdict != Verdict::Pass)
    line += fillIn(translateText("TestReport", ", ожидалось %1"),
                   {describeExpectation(plan.steps[static_cast<size_t>(result.index)].expect)});
  return line;
}

std::string summaryLine(const RunSummary& summary) {
  std::string line =
      fillIn(translateText("TestReport", "Пройдено %1 из %2, не пройдено %3, время %4 с"),
             {std::to_string(summary.passed), std::to_string(summary.passed + summary.failed),
              std::to_string(summary.failed), fixed(static_cast<double>(summary.elapsedMs) / 1000.0, 3)});
  if (!summary.error.empty()) line += fillIn(translateText("TestReport", "; прервано: %1"), {summary.error});
  return line;
}

std::string junitXml(std::string_view suite, const TestPlan& plan, const std::vector<StepResult>& results,
                     const RunSummary& summary, bool rounds) {
  const bool broken = !summary.error.empty();
  // An interrupted run gets one extra test case carrying the error, and `tests` counts it.
  const std::string tests = std::to_string(results.size() + (broken ? 1 : 0));
  const std::string failures = std::to_string(summary.failed);
  const std::string errors = broken ? "1" : "0";
  const std::string time = fixed(static_cast<double>(summary.elapsedMs) / 1000.0, 3);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites";
  xml += attribute("name", suite) + attribute("tests", tests) + attribute("failures", failures) +
         attribute("errors", errors) + attribute("time", time) + ">\n";
  xml += "  <testsuite" + attribute("name", suite) + attribute("tests", tests) +
         attribute("failures", failures) + attribute("errors", errors) + attribute("skipped", "0") +
         attribute("time", time) + ">\n";
  for (const StepResult& result : results) {
    xml += "    <testcase" + attribute("name", stepName(plan, result, rounds)) +
           attribute("classname", suite) +
           attribute("time", fixed(static_cast<double>(result.elapsedUs) / 1e6, 6));
    // A passing case closes itself. Only failures get a body.
    if (result.verdict == Verdict::Pass) {
      xml += "/>\n";
      continue;
    }
    const std::string message = failureText(plan, result);
    xml += ">\n      <failure" + attribute("message", message) +
           attribute("type", verdictWord(result.verdict)) + ">";
    // The message goes both into the attribute and into the element text, so tools that show
    // either one see it.
    appendXmlText(xml, message);
    xml += "</failure>\n    </testcase>\n";
  }
  if (broken) {
    // The extra case that holds the run's error, named "run", with no time of its own.
    xml += "    <testcase" + attribute("name", "run") + attribute("classname", suite) +
           attribute("time", "0") + ">\n      <error" + attribute("message", summary.error) +
           attribute("type", "error") + "/>\n    </testcase>\n";
  }
  xml += "  </testsuite>\n</testsuites>\n";
  return xml;
}
