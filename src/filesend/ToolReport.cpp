/*
 * Reads the tools' standard error line by line. feed cuts the text at every CR or LF, and
 * parseToolLine sorts each line by its known prefixes into progress, file start, result or
 * message. take then folds the sorted lines into the running count, the file list and the last
 * messages that reason() joins. Lines the tools print for their own debugging are recognised by
 * their shape and dropped. finish must be called once the tool has ended, so that a last line
 * without a line end is still counted.
 */
#include "filesend/ToolReport.h"

#include <array>
#include <cctype>
#include <charconv>

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Reads a number after any blanks; moves `text` past it.
std::optional<long long> number(std::string_view& text) {
  text = trimmed(text);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A failed parse, or no digits at all, gives no number and leaves `text` trimmed but otherwise
  // unmoved.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// "N/ T ..." or "N ...": the count and, after a slash, the total.
ToolLine countLine(std::string_view rest, long long unit) {
  const std::optional<long long> count = number(rest);
  if (!count) return {};
  // Sector counts are scaled to bytes: "Xmodem sectors/kbytes sent:  16/ 2k" gives 16 × 128 = 2048
  // bytes and no total.
  ToolLine line{ToolLine::Kind::Progress, *count * unit, std::nullopt, {}};
  // Sectors are followed by kilobytes, not a total.
  if (unit == 1 && !rest.empty() && rest.front() == '/') {
    // For "Bytes Sent:  10240/ 200000   BPS:..." the count is 10240 and the total 200000; number
    // skips the blank after the slash and stops at the next blank.
    rest.remove_prefix(1);
    line.total = number(rest);
  }
  return line;
}

// What the tools print for their own debugging: version, settings,
// greetings.
bool isChatter(std::string_view line) {
  static constexpr std::array<std::string_view, 4> kInside{"waiting to receive", "ready to receive",
                                                           "Give your local", "Blocks received:"};
  for (std::string_view part : kInside)
    if (line.find(part) != std::string_view::npos) return true;
  // "rb 0.12.21rc", "mode:1", "zconv=0", "zmanag=0, Lzmanag=8"
  const size_t space = line.find(' ');
  // Exactly one space, followed by a digit: a name and version such as "rb 0.12.21rc".
  if (space != std::string_view::npos && space + 1 < line.size() &&
      std::isdigit(static_cast<unsigned char>(line[space + 1])) &&
      line.find(' ', space + 1) == std::string_view::npos)
    return true;
  // A single word holding ':' or '=', such as "mode:1" or "zconv=0".
  if (line.find(' ') == std::string_view::npos && line.find_first_of(":=") != std::string_view::npos)
    return true;
  if (startsWith(line, "zmanag=") || line.find("ackbibi") != std::string_view::npos) return true;
  // ZMODEM's frames as rz and sz trace them: "zshhdr: ZRINIT 23000000",
  // "zrdat32: 1024 ZCRCG".
  const size_t colon = line.find(':');
  // line is never empty here, because parseToolLine returns earlier for an empty line. A frame
  // trace needs a leading 'z', only lower-case letters and digits before the colon, and 'Z' or a
  // digit two places past it.
  if (line.front() != 'z' || colon == std::string_view::npos || colon + 2 >= line.size()) return false;
  for (char c : line.substr(0, colon))
    if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
      return false;
  const char next = line[colon + 2];
  return next == 'Z' || std::isdigit(static_cast<unsigned char>(next));
}

}  // namespace

ToolLine parseToolLine(std::string_view raw) {
  const std::string_view line = trimmed(raw);
  if (line.empty()) return {};
  struct Counter {
    std::string_view prefix;
    long long unit;
  };
  static constexpr std::array<Counter, 4> kCounters{{{"Xmodem sectors/kbytes sent:", 128},
                                                     {"Ymodem sectors/kbytes sent:", 128},
                                                     {"Bytes Sent:", 1},
                                                     {"Bytes received:", 1}}};
  // Prefixes are matched against the trimmed line, so leading blanks do not matter.
  for (const Counter& counter : kCounters)
    if (startsWith(line, counter.prefix)) return countLine(line.substr(counter.prefix.size()), counter.unit);
  for (std::string_view prefix : {std::string_view("Sending:"), std::string_view("Receiving:")})
    if (startsWith(line, prefix))
      return {ToolLine::Kind::File, 0, std::nullopt, std::string(trimmed(line.substr(prefix.size())))};
  if (line == "Transfer complete") return {ToolLine::Kind::Complete, 0, std::nullopt, {}};
  if (line == "Transfer incomplete") return {ToolLine::Kind::Incomplete, 0, std::nullopt, {}};
  // Chatter is tested only after every known form has failed to match.
  if (isChatter(line)) return {};
  return {ToolLine::Kind::Message, 0, std::nullopt, std::string(line)};
}

void ToolReport::feed(std::string_view text) {
  // A CR LF pair yields an extra empty line, which parses to Nothing; a progress line redrawn with
  // CR is taken at each redraw.
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      take(parseToolLine(m_partial));
      m_partial.clear();
    } else {
      m_partial += c;
    }
  }
}

void ToolReport::finish() {
  take(parseToolLine(m_partial));
  m_partial.clear();
}

void ToolReport::take(const ToolLine& line) {
  switch (line.kind) {
    case ToolLine::Kind::Nothing:
      break;
    case ToolLine::Kind::Progress:
      // sb counts the closing empty block of a batch from 0 again.
      if (m_batchEnded) break;
      // The tools print a running count, so each progress line replaces the last one rather than
      // adding to it.
      m_bytes = line.bytes;
      // A line without a total keeps the last total known for this file.
      if (line.total) m_total = line.total;
      break;
    case ToolLine::Kind::File:
      if (line.text.empty()) {
        // Nothing here clears the flag, so every later progress line is dropped.
        m_batchEnded = true;
        break;
      }
      m_files.push_back(line.text);
      // A new file starts its count and total afresh; a repeated name is listed a second time.
      m_bytes = 0;
      m_total.reset();
      break;
    case ToolLine::Kind::Complete:
      m_complete = true;
      break;
    case ToolLine::Kind::Incomplete:
      // The last result line wins; when there is none, complete() stays false.
      m_complete = false;
      break;
    case ToolLine::Kind::Message:
      // A retry repeats: keep one of each, the latest last.
      for (auto it = m_messages.begin(); it != m_messages.end(); ++it)
        if (*it == line.text) {
          m_messages.erase(it);
          break;
        }
      m_messages.push_back(line.text);
      // With kReasonLines 2, messages A, B, A leave B, A; a further C then leaves A, C.
      if (m_messages.size() > kReasonLines) m_messages.erase(m_messages.begin());
      break;
  }
}

std::string ToolReport::reason() const {
  std::string joined;
  for (const std::string& message : m_messages) {
    // Messages "x" and "y" give "x; y".
    if (!joined.empty()) joined += "; ";
    joined += message;
  }
  return joined;
}
