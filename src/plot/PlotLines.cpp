/*
 * Turns received bytes into plot fields in two stages. PlotLineSplitter::feed collects bytes into
 * m_line across calls and passes each finished line to a sink. parsePlotLine then splits a line
 * into tokens and reads each token as a label:value pair or as a plain number named by its column.
 * parsePlotNumber checks the number grammar by hand before std::from_chars converts the unsigned
 * body, so a token it rejects is simply skipped. The splitter's three members carry state between
 * feed calls, and reset returns it to the start of a line.
 */
#include "plot/PlotLines.h"

#include <charconv>
#include <cmath>

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isSeparator(char c) {
  return c == ' ' || c == ',' || c == '\t';
}

// Splits a line at runs of separators.
std::vector<std::string_view> tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    // Only a non-empty run is kept, so leading, trailing or doubled separators give no empty
    // token; for example " 1,,2 " yields "1" and "2".
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace

bool parsePlotNumber(std::string_view text, double& value) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // The conversion starts after the optional sign, and the sign is reapplied from text[0] once the
  // body has been converted.
  const size_t mantissaStart = i;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // Digits are counted on both sides of the dot, so ".5" and "5." pass, but a lone "." or "-" does
  // not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
    // An exponent needs at least one digit, so "1e" and "1e+" fail instead of being read as 1.
    if (exponentDigits == 0) return false;
  }
  if (i != text.size()) return false;
  // from_chars takes no '+'; the grammar above has already been checked.
  std::string_view body = text.substr(mantissaStart);
  double parsed = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), parsed);
  // An overflow such as "1e999" becomes infinity and fails here; on every false return `value` is
  // left untouched.
  if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(parsed)) return false;
  value = text[0] == '-' ? -parsed : parsed;
  return true;
}

std::vector<PlotField> parsePlotLine(std::string_view line) {
  std::vector<PlotField> fields;
  const std::vector<std::string_view> parts = tokens(line);
  for (size_t column = 0; column < parts.size(); ++column) {
    const std::string_view part = parts[column];
    const size_t colon = part.find(':');
    double value = 0;
    if (colon == std::string_view::npos) {
      // The name is the 1-based index among all tokens, including skipped ones, so in "x 2" the
      // number is named "2".
      if (parsePlotNumber(part, value)) fields.push_back({std::to_string(column + 1), value});
      continue;
    }
    const std::string_view label = part.substr(0, colon);
    std::string_view text = part.substr(colon + 1);
    // "label: value": the value is the next field, when that is a number
    // (and not, say, the next label).
    if (text.empty() && column + 1 < parts.size() && parsePlotNumber(parts[column + 1], value))
      text = parts[++column];
    // An empty label such as ":5" is dropped, as is a non-numeric value; a trailing "a:" has no
    // next token and is dropped too.
    if (!label.empty() && parsePlotNumber(text, value)) fields.push_back({std::string(label), value});
  }
  return fields;
}

void PlotLineSplitter::feed(std::string_view bytes, const LineSink& sink) {
  for (const char c : bytes) {
    const bool cr = c == '\r';
    if (cr || c == '\n') {
      // The LF of a CR LF ends nothing more.
      if (!(c == '\n' && m_lastWasCr) && !m_overlong) sink(m_line);
      m_line.clear();
      m_overlong = false;
    } else if (m_line.size() < kMaxLine) {
      m_line.push_back(c);
    } else {
      // Further bytes are not stored; the whole line is discarded when its end arrives.
      m_overlong = true;
    }
    // m_lastWasCr survives between calls, so a CR ending one feed and an LF starting the next
    // still make one line end.
    m_lastWasCr = cr;
  }
}

void PlotLineSplitter::reset() {
  m_line.clear();
  m_lastWasCr = false;
  m_overlong = false;
}
