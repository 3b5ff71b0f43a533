#pragma once
// Cp1251Utf8: the program's Windows-1251 bytes as UTF-8 and back, without
// the toolkit, for text files that leave the program (the macro lists as
// text). Every byte has a character (0x98, which has none in the code page,
// stands for U+0098, as the toolkit's codec reads it), so toUtf8 never
// fails; fromUtf8 says where it stopped: bytes that are not UTF-8, or a
// character the code page cannot hold.

#include <cstddef>
#include <string>
#include <string_view>

namespace Cp1251Utf8 {

std::string toUtf8(std::string_view cp1251);

struct Encoded {
  enum class Status { Ok, NotUtf8, NoCode };
  Status status = Status::Ok;
  std::string bytes;       // Ok: the Windows-1251 text
  char32_t character = 0;  // NoCode: the character that has no code
  bool ok() const { return status == Status::Ok; }
};
Encoded fromUtf8(std::string_view utf8);

}  // namespace Cp1251Utf8
