/*
 * Reads INI text into a flat list of section, key and value entries, and writes such a list back.
 * parse takes the text a line at a time. It rejects control bytes and ill-formed UTF-8 before
 * trimming, then treats each line as blank, comment, section header or key=value, unquoting quoted
 * values. At the first bad line it returns only that line's number. format groups entries by
 * section in first-seen order and quotes just the values needsQuotes flags, using only escapes
 * that unquoted reads back.
 */
#include "records/IniText.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "records/LineText.h"

namespace IniText {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Once a first non-blank exists, a last one does too; " ab " gives first 1, last 2, length 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) with no control character but the tab.
bool soundText(std::string_view line) {
  for (const char c : line)
    if (isControl(static_cast<unsigned char>(c))) return false;
  return linetext::isWellFormedUtf8(line);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value in quotes, from its opening quote to the end of the line; nothing
// when the quote stays open, an escape is unknown, or more than blanks
// follow the closing quote.
std::optional<std::string> unquoted(std::string_view text) {
  std::string value;
  // Starts at 1 to skip the opening quote the caller found.
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Only blanks may follow the closing quote: "a" b fails, "a" gives a.
      if (!trimmed(text.substr(i + 1)).empty()) return std::nullopt;
      return value;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    // A backslash as the last character leaves the quote open.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        value += '\\';
        break;
      case '"':
        value += '"';
        break;
      case 'n':
        value += '\n';
        break;
      case 'r':
        value += '\r';
        break;
      case 't':
        value += '\t';
        break;
      case 'x': {
        // Two digits, and only below 0x80: a lone byte above would not be UTF-8.
        if (text.size() - i < 3) return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        // A high digit above 7 would make a byte of 0x80 or more; \x41 gives 4*16+1 = 0x41.
        if (high < 0 || low < 0 || high > 7) return std::nullopt;
        value += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  // The line ended before a closing quote.
  return std::nullopt;
}

bool needsQuotes(std::string_view value) {
  if (value.empty()) return false;
  if (kBlanks.find(value.front()) != std::string_view::npos) return true;
  if (kBlanks.find(value.back()) != std::string_view::npos) return true;
  return std::any_of(value.begin(), value.end(), [](char c) {
    return c == '"' || c == '\\' || c == ',' || c == ';' || isControl(static_cast<unsigned char>(c));
  });
}

std::string quoted(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (const char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (isControl(static_cast<unsigned char>(c))) {
          out += "\\x";
          // Only bytes below 0x20 and 0x7F reach here; 0x7F writes \x7F, which unquoted accepts
          // since its high digit is 7.
          out += kHex[(c >> 4) & 0x0F];
          out += kHex[c & 0x0F];
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

}  // namespace

Parsed parse(std::string_view text) {
  Parsed parsed;
  std::string section(kGeneral);
  int number = 0;
  // A failure discards the entries read so far.
  const auto bad = [&number] { return Parsed{{}, number}; };
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // The CR of a CR LF ending goes before soundText, which would reject it as a control byte.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!soundText(line)) return bad();

    line = trimmed(line);
    // A comment is recognised only at the start of a line; a later ; or # stays in the value.
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') return bad();
      // The name is trimmed: "[ Port ]" names Port, "[ ]" is bad.
      const std::string_view name = trimmed(line.substr(1, line.size() - 2));
      if (name.empty()) return bad();
      section = name;
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return bad();
    // The key ends at the first '=', so a value may hold '=' and a key cannot.
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view raw = trimmed(line.substr(equals + 1));
    if (key.empty()) return bad();
    std::optional<std::string> value = std::string(raw);
    // Only a value that opens with a quote is unquoted; a quote later in a bare value stays as it
    // is.
    if (!raw.empty() && raw.front() == '"') value = unquoted(raw);
    if (!value) return bad();
    parsed.entries.push_back({section, std::string(key), std::move(*value)});
  }
  return parsed;
}

std::string format(const Entries& entries) {
  std::vector<std::string_view> sections;
  for (const Entry& e : entries)
    if (std::find(sections.begin(), sections.end(), e.section) == sections.end())
      sections.push_back(e.section);

  std::string out;
  for (const std::string_view section : sections) {
    if (!out.empty()) out += '\n';
    out += '[';
    out += section;
    out += "]\n";
    for (const Entry& e : entries) {
      // Every section rescans all entries, so entries keep their order within a section.
      if (e.section != section) continue;
      out += e.key;
      out += '=';
      out += needsQuotes(e.value) ? quoted(e.value) : e.value;
      out += '\n';
    }
  }
  return out;
}

}  // namespace IniText
