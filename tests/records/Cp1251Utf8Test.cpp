// Windows-1251 bytes as UTF-8 and back without the toolkit: every byte
// survives the round trip, and what cannot come back is refused.
#include <gtest/gtest.h>

#include <string>

#include "records/Cp1251Utf8.h"

namespace {

using Status = Cp1251Utf8::Encoded::Status;

// All 256 byte values, NUL included, go out as UTF-8 and back; ok() reports that no character was
// refused on the way back.
TEST(Cp1251Utf8, EveryByteComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const Cp1251Utf8::Encoded back = Cp1251Utf8::fromUtf8(Cp1251Utf8::toUtf8(all));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251Utf8, SpellsTheCodePageAsUtf8) {
  EXPECT_EQ(Cp1251Utf8::toUtf8("\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xB8 \xB9 \x88"), "Привет Ёё № €");
  EXPECT_EQ(Cp1251Utf8::fromUtf8("Ёж №5").bytes,
            "\xA8\xE6 \xB9"
            "5");
}

// NoCode means well-formed UTF-8 with a character the code page lacks, and carries that character;
// NotUtf8 means the input is not well-formed UTF-8 and carries 0. The last case shows raw
// Windows-1251 bytes are not taken as UTF-8 input.
TEST(Cp1251Utf8, RefusesWhatItCannotHold) {
  const struct {
    const char* name;
    std::string utf8;
    Status status;
    char32_t character;
  } cases[] = {
      {"a character outside the code page", "ok \xE2\x98\xBA", Status::NoCode, U'\u263A'},
      {"a character beyond the basic plane", "\xF0\x9F\x98\x80", Status::NoCode, U'\U0001F600'},
      {"a lone continuation byte", "a\x80", Status::NotUtf8, 0},
      {"a sequence cut short", "a\xD0", Status::NotUtf8, 0},
      {"an overlong form", "\xC0\xAF", Status::NotUtf8, 0},
      {"an overlong three-byte form", "\xE0\x80\xAF", Status::NotUtf8, 0},
      {"a surrogate", "\xED\xA0\x80", Status::NotUtf8, 0},
      {"a Windows-1251 byte as such", "\xCF\xF0", Status::NotUtf8, 0},
  };
  for (const auto& c : cases) {
    const Cp1251Utf8::Encoded encoded = Cp1251Utf8::fromUtf8(c.utf8);
    EXPECT_EQ(encoded.status, c.status) << c.name;
    EXPECT_EQ(encoded.character, c.character) << c.name;
  }
}

}  // namespace
