#pragma once
// LittleEndian: the fixed-width integers of the journal's bytes, appended to
// a string or read from a place the caller has checked holds them.

#include <cstdint>
#include <string>

namespace journal::le {

inline void write32(char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}
inline void put32(std::string& out, std::uint32_t v) {
  char b[4];
  write32(b, v);
  out.append(b, 4);
}
inline void put64(std::string& out, std::uint64_t v) {
  put32(out, static_cast<std::uint32_t>(v));
  put32(out, static_cast<std::uint32_t>(v >> 32));
}
inline std::uint32_t get32(const char* at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(at[i]);
  return v;
}
inline std::uint64_t get64(const char* at) {
  return get32(at) | (static_cast<std::uint64_t>(get32(at + 4)) << 32);
}

}  // namespace journal::le
