/*
 * Scans the typed text as two-digit pairs separated by optional spaces or tabs, and spells each
 * byte with hexpairs::kTable, joined by single spaces.
 */
#include "ui/FindText.h"

#include "core/HexPairs.h"

namespace findtext {

namespace {

// Lower-case a–f are folded to upper case first; a negative result means not a digit.
int digit(char c) {
  if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return hexpairs::digitValue(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

}  // namespace

std::optional<std::string> asHexPairs(std::string_view typed) {
  std::string out;
  std::size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t')) ++i;
  };
  skipSpaces();
  while (i < typed.size()) {
    // A pair is two digits together; a lone digit makes the text no bytes.
    if (i + 1 >= typed.size() || digit(typed[i]) < 0 || digit(typed[i + 1]) < 0) return std::nullopt;
    const int value = digit(typed[i]) * 16 + digit(typed[i + 1]);
    if (!out.empty()) out += ' ';
    out.append(hexpairs::kTable.text[static_cast<unsigned>(value)].data(), 2);
    i += 2;
    skipSpaces();
  }
  // Empty text, or text of spaces only, names no bytes.
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace findtext
