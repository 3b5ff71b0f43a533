#pragma once
// ConfigTerminalImage: "ConfigTerminal" files built by hand, byte by byte at
// offsets written out in each test, so the record's layout is checked
// against an independent reading of it rather than against itself.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace configterminal {

inline constexpr std::size_t kFile = 796;

inline std::string zeros() {
  return std::string(kFile, '\0');
}
inline void put8(std::string& file, std::size_t at, int value) {
  file[at] = static_cast<char>(value);
}
// Little-endian, four bytes.
inline void put32(std::string& file, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
inline std::uint32_t get32(const std::string& file, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(file[at + i]);
  return value;
}
// A short string: the length byte, then the Windows-1251 characters.
inline void putText(std::string& file, std::size_t at, const std::string& text) {
  file[at] = static_cast<char>(text.size());
  std::copy(text.begin(), text.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 1));
}
inline std::string getText(const std::string& file, std::size_t at) {
  return file.substr(at + 1, static_cast<unsigned char>(file[at]));
}

// Settings a user would have: 9600 8N1, font 8, black on white, ASCII,
// manual sending, period 1000 ms, the buttons showing names, list 1.
inline std::string soundFile() {
  std::string f = zeros();
  put8(f, 6, 3);
  put8(f, 7, 3);
  put32(f, 268, 8);
  put32(f, 272, 0x00FFFFFF);
  put8(f, 281, 1);
  put8(f, 282, 1);
  put32(f, 284, 1000);
  put8(f, 791, 1);
  put32(f, 792, 1);
  return f;
}

}  // namespace configterminal
