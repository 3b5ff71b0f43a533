#include "records/LineText.h"

#include <cstdint>
#include <cstring>

#include "records/Cp1251Utf8.h"

namespace {

// How a character that starts with `lead` goes on: the continuation bytes
// it needs and the range of the first of them (the later ones are always
// 80..BF). Ranges narrower than 80..BF keep out overlong forms (E0, F0),
// surrogates (ED) and what lies past U+10FFFF (F4). False: no character
// starts so.
bool leadOf(unsigned char lead, std::size_t& need, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return false;
  }
  return true;
}

bool isAscii8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

}  // namespace

namespace linetext {

void Utf8Decoder::decode(std::string_view bytes, std::string& out) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  // The character held from the packet before, completed or given up.
  while (m_held != 0 && i < n) {
    const unsigned char b = at(i);
    if (b < m_low || b > m_high) {
      out += kReplacement;
      m_held = 0;
      break;
    }
    m_bytes[m_held++] = static_cast<char>(b);
    ++i;
    m_low = 0x80;
    m_high = 0xBF;
    if (--m_need == 0) {
      out.append(m_bytes, m_held);
      m_held = 0;
    }
  }
  if (m_held != 0) return;
  out.reserve(out.size() + (n - i));
  while (i < n) {
    const std::size_t run = i;
    while (i + 8 <= n && isAscii8(bytes.data() + i)) i += 8;
    while (i < n && at(i) < 0x80) ++i;
    out.append(bytes.data() + run, i - run);
    if (i == n) break;
    std::size_t need = 0;
    unsigned char low = 0, high = 0;
    if (!leadOf(at(i), need, low, high)) {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    std::size_t got = 0;
    while (got < need && j < n && at(j) >= low && at(j) <= high) {
      ++got;
      ++j;
      low = 0x80;
      high = 0xBF;
    }
    if (got == need) {
      out.append(bytes.data() + i, j - i);
    } else if (j == n) {
      // Cut by the end of the packet: the next one may complete it.
      m_held = j - i;
      std::memcpy(m_bytes, bytes.data() + i, m_held);
      m_need = need - got;
      m_low = low;
      m_high = high;
      return;
    } else {
      // The byte at j does not continue it; it is read again on its own.
      out += kReplacement;
    }
    i = j;
  }
}

void Utf8Decoder::finish(std::string& out) {
  if (m_held == 0) return;
  out += kReplacement;
  m_held = 0;
}

void appendUtf8(std::string& out, std::string_view bytes) {
  Utf8Decoder decoder;
  decoder.decode(bytes, out);
  decoder.finish(out);
}

std::string fromCp1251(std::string_view cp1251, LineEncoding encoding) {
  if (encoding == LineEncoding::Cp1251) return std::string(cp1251);
  return Cp1251Utf8::toUtf8(cp1251);
}

std::string fromUtf8(std::string_view utf8, LineEncoding encoding) {
  if (encoding == LineEncoding::Utf8) return std::string(utf8);
  std::string text;
  appendUtf8(text, utf8);
  // Character by character, so one the code page lacks costs only itself.
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    const Cp1251Utf8::Encoded one = Cp1251Utf8::fromUtf8(std::string_view(text).substr(i, length));
    out += one.ok() ? one.bytes : std::string(1, kNoCode);
    i += length;
  }
  return out;
}

std::string toCp1251(std::string_view line, LineEncoding encoding) {
  if (encoding == LineEncoding::Cp1251) return std::string(line);
  return fromUtf8(line, LineEncoding::Cp1251);
}

std::string toUtf8(std::string_view line, LineEncoding encoding) {
  if (encoding == LineEncoding::Cp1251) return Cp1251Utf8::toUtf8(line);
  std::string out;
  appendUtf8(out, line);
  return out;
}

std::string convert(std::string_view text, LineEncoding from, LineEncoding to) {
  return from == LineEncoding::Cp1251 ? fromCp1251(text, to) : fromUtf8(text, to);
}

bool hasNonAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

bool isWellFormedUtf8(std::string_view text) {
  if (!hasNonAscii(text)) return true;
  std::string out;
  appendUtf8(out, text);
  return out == text;
}

}  // namespace linetext
