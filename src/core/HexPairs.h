#pragma once
// HexPairs: how a byte reads in HEX: "00 " to "FF ", two upper-case digits
// and the space that separates it from the next. A table, so a packet is
// spelt out by copying three characters a byte, and a run of pairs is read
// back by looking its digits up. Used by the packet rendering and by the
// log window's compact storage of HEX lines.

#include <array>

namespace hexpairs {

struct Table {
  std::array<std::array<char, 3>, 256> text{};
  constexpr Table() {
    constexpr char digits[] = "0123456789ABCDEF";
    for (int b = 0; b < 256; ++b) text[static_cast<unsigned>(b)] = {digits[b >> 4], digits[b & 0x0F], ' '};
  }
};
inline constexpr Table kTable;

// The value of an upper-case hex digit, or -1.
constexpr int digitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace hexpairs
