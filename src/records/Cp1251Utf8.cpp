/*
 * Converts Windows-1251 text to UTF-8 and back through one 128-entry table for bytes 0x80 and up;
 * bytes below 0x80 are their own characters. toUtf8 looks up each byte and encodes its character
 * in one to three UTF-8 bytes. fromUtf8 strictly decodes one UTF-8 character at a time and
 * searches the table for its byte. It stops at the first sequence that is not UTF-8 or the first
 * character with no byte, returning nothing converted.
 */
#include "records/Cp1251Utf8.h"

#include <array>

namespace {

// The characters of bytes 0x80..0xFF; below 0x80 a byte is its character.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  //
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  //
};

// Three bytes at most, enough for every table entry since all are below U+10000; U+0410 gives
// 0xC0|0x10 = D0 then 0x80|0x10 = 90.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The byte of character c, or -1.
int codeOf(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  // A linear search; the byte is 0x80 plus the index of the first match, so index 16 gives 0x90.
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

// The next character of well-formed UTF-8 at `at`, moving `at` past it;
// false when the bytes there are not UTF-8 (overlong forms and surrogates
// included).
bool nextCharacter(std::string_view text, size_t& at, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int more = 0;
  // Lead C0 and C1 fall to the else branch, since they could only start overlong two-byte forms;
  // F5 and above would pass U+10FFFF.
  if (lead < 0x80) {
    c = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    c = lead & 0x1F;
    more = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    c = lead & 0x0F;
    more = 2;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    c = lead & 0x07;
    more = 3;
  } else {
    return false;
  }
  for (int k = 1; k <= more; ++k) {
    // A continuation byte must lie inside the text and have the form 10xxxxxx; each adds six bits
    // below those gathered so far.
    if (at + static_cast<size_t>(k) >= text.size()) return false;
    const unsigned char next = byte(at + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80) return false;
    c = (c << 6) | (next & 0x3F);
  }
  const char32_t least[] = {0, 0x80, 0x800, 0x10000};
  // The value must need every byte used: E0 80 80 decodes to 0, below 0x800, and fails. `at` moves
  // only when the character is accepted.
  if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  at += static_cast<size_t>(more) + 1;
  return true;
}

}  // namespace

std::string Cp1251Utf8::toUtf8(std::string_view cp1251) {
  std::string out;
  // A size hint only: a table character can take three bytes, so the string may still grow past
  // it.
  out.reserve(cp1251.size() * 2);
  for (const char ch : cp1251) {
    const auto b = static_cast<unsigned char>(ch);
    appendUtf8(out, b < 0x80 ? char32_t(b) : char32_t(kHigh[b - 0x80]));
  }
  return out;
}

Cp1251Utf8::Encoded Cp1251Utf8::fromUtf8(std::string_view utf8) {
  Encoded result;
  result.bytes.reserve(utf8.size());
  size_t at = 0;
  while (at < utf8.size()) {
    char32_t c = 0;
    // Any failure drops the bytes already converted; NoCode also names the character that stopped
    // it.
    if (!nextCharacter(utf8, at, c)) return {Encoded::Status::NotUtf8, {}, 0};
    const int code = codeOf(c);
    if (code < 0) return {Encoded::Status::NoCode, {}, c};
    result.bytes += static_cast<char>(code);
  }
  return result;
}
