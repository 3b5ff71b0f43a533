/*
 * Tests the codec for fields inside a fixed byte record: short strings stored as a length byte
 * followed by a fixed run of characters, and little-endian integers of 8, 16 and 32 bits at a byte
 * offset. A ShortString names the slot's position and its capacity; reads return at most that many
 * bytes whatever the length byte says, and writes cut the text to the capacity, set the length
 * byte and leave the rest of the record alone. Accesses that do not fit the record, or a capacity
 * beyond what a length byte can count, throw std::out_of_range before any byte changes. The bytes
 * and slot helpers let each expected record be written inline as a string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/RecordCodec.h"

namespace {

using RecordCodec::ShortString;
using Record = std::vector<unsigned char>;

Record bytes(const std::string& text) {
  // Each char becomes an unsigned char, so "\xCF" becomes the byte 0xCF.
  return Record(text.begin(), text.end());
}

// A length byte followed by the slot's character bytes.
std::string slot(unsigned char length, const std::string& characters) {
  // The length byte is written as given, so slot(9, ...) or slot(255, ...) can claim more
  // characters than follow it.
  return std::string(1, static_cast<char>(length)) + characters;
}

struct ReadCase {
  const char* what;
  std::string record;
  ShortString slot;
  std::string text;
};

// The length byte alone ends the text: one larger than the capacity is clamped, so 255 in a
// capacity-5 slot reads "abcde"; bytes past the length are ignored ("ab" out of "abc"), and zeros
// inside the length are kept as data.
TEST(RecordCodecTest, ReadsTheTextTheLengthByteCoversAndNothingAfterIt) {
  const std::string zeros("\0\0\0", 3);
  const ReadCase cases[] = {
      {"empty", slot(0, "abc"), {0, 3}, ""},
      {"shorter than the slot", slot(2, "abc"), {0, 3}, "ab"},
      {"as long as the slot", slot(3, "abc"), {0, 3}, "abc"},
      {"a length past the capacity is clamped", slot(9, "abcdefgh"), {0, 3}, "abc"},
      {"the largest length byte in a small slot", slot(255, "abcdefgh"), {0, 5}, "abcde"},
      {"a slot inside the record", "xx" + slot(2, "hiyy"), {2, 3}, "hi"},
      {"Windows-1251 bytes and zeros pass unchanged",
       slot(5, "\xCF" + zeros + "\xE8"),
       {0, 5},
       "\xCF" + zeros + "\xE8"},
  };
  for (const ReadCase& c : cases) {
    const Record record = bytes(c.record);
    EXPECT_EQ(RecordCodec::readShortString(record, c.slot), c.text) << c.what;
  }
}

struct WriteCase {
  const char* what;
  std::string before;
  ShortString slot;
  std::string text;
  std::string after;
  size_t stored;
};

// The stored length is min(text size, capacity), and it is both written to the length byte and
// returned: "COM12X" into capacity 5 stores 5 and "COM12". Bytes of the slot past the new length
// keep their old values ("OKLLO"). The last check reads back the text cut to the capacity.
TEST(RecordCodecTest, StoresTheTextCutToTheCapacityAndLeavesEveryOtherByte) {
  const std::string zeros("\0\0\0", 3);
  const WriteCase cases[] = {
      {"into an empty slot", slot(0, std::string(5, '\0')), {0, 5}, "AT", slot(2, "AT" + zeros), 2},
      {"a shorter text leaves the remains of the longer one",
       slot(5, "HELLO"),
       {0, 5},
       "OK",
       slot(2, "OKLLO"),
       2},
      {"a longer text keeps its first capacity bytes",
       slot(0, std::string(5, '\0')),
       {0, 5},
       "COM12X",
       slot(5, "COM12"),
       5},
      {"an empty text changes only the length byte", slot(3, "abc"), {0, 3}, "", slot(0, "abc"), 0},
      {"neighbours on both sides stay", "<" + slot(1, "x__>"), {1, 3}, "yz", "<" + slot(2, "yz_>"), 2},
  };
  for (const WriteCase& c : cases) {
    Record record = bytes(c.before);
    EXPECT_EQ(RecordCodec::writeShortString(record, c.slot, c.text), c.stored) << c.what;
    EXPECT_EQ(record, bytes(c.after)) << c.what;
    EXPECT_EQ(RecordCodec::readShortString(record, c.slot), c.text.substr(0, c.slot.capacity)) << c.what;
  }
}

// The least significant byte comes first: 12345 is 0x3039, so at offset 2 the bytes are 39 30 00
// 00; -2 in two's complement is FE FF FF FF.
TEST(RecordCodecTest, IntegersAreLittleEndianAtTheirOffset) {
  struct Case {
    const char* what;
    std::function<void(Record&)> write;
    std::function<bool(const Record&)> readsBack;
    std::string image;  // the record of 8 bytes after the write
  };
  const Case cases[] = {
      {"the CmdConfig magic", [](Record& r) { RecordCodec::writeInt<std::int32_t>(r, 2, 12345); },
       [](const Record& r) { return RecordCodec::readInt<std::int32_t>(r, 2) == 12345; },
       std::string("\0\0\x39\x30\0\0\0\0", 8)},
      {"a negative number", [](Record& r) { RecordCodec::writeInt<std::int32_t>(r, 4, -2); },
       [](const Record& r) { return RecordCodec::readInt<std::int32_t>(r, 4) == -2; },
       std::string("\0\0\0\0\xFE\xFF\xFF\xFF", 8)},
      {"a system colour", [](Record& r) { RecordCodec::writeInt<std::uint32_t>(r, 0, 0xFF00000Fu); },
       [](const Record& r) { return RecordCodec::readInt<std::uint32_t>(r, 0) == 0xFF00000Fu; },
       std::string("\x0F\0\0\xFF\0\0\0\0", 8)},
      {"no item selected", [](Record& r) { RecordCodec::writeInt<std::uint8_t>(r, 7, 255); },
       [](const Record& r) { return RecordCodec::readInt<std::uint8_t>(r, 7) == 255; },
       std::string("\0\0\0\0\0\0\0\xFF", 8)},
      {"a 16-bit value", [](Record& r) { RecordCodec::writeInt<std::int16_t>(r, 1, -32768); },
       [](const Record& r) { return RecordCodec::readInt<std::int16_t>(r, 1) == -32768; },
       std::string("\0\x00\x80\0\0\0\0\0", 8)},
  };
  for (const Case& c : cases) {
    Record record(8, 0);
    c.write(record);
    EXPECT_EQ(record, bytes(c.image)) << c.what;
    EXPECT_TRUE(c.readsBack(record)) << c.what;
  }
  // A read takes just the bytes at its offset, whatever was written there: the uint8 at offset 1
  // of 39 30 00 00 is 0x30.
  const Record stored = bytes(std::string("\x39\x30\0\0", 4));
  EXPECT_EQ(RecordCodec::readInt<std::int32_t>(stored, 0), 12345);
  EXPECT_EQ(RecordCodec::readInt<std::uint8_t>(stored, 1), 0x30);
}

// Each record starts as 300 bytes of 0xAA and must be unchanged after the throw, so every bound is
// checked before any byte is written.
TEST(RecordCodecTest, AFieldOutsideTheRecordThrowsAndTouchesNothing) {
  constexpr size_t kSize = 300;
  struct Case {
    const char* what;
    std::function<void(Record&)> access;
  };
  const Case cases[] = {
      {"a slot running past the end",
       [](Record& r) {
         // The slot needs a length byte plus 4 characters, bytes 296 to 300, while the last index
         // is 299; the short text does not save it.
         RecordCodec::writeShortString(r, {296, 4}, "x");
       }},
      {"a slot starting past the end",
       [](Record& r) {
         RecordCodec::readShortString(r, {kSize + 1, 0});
       }},
      {"a capacity a length byte cannot count",
       [](Record& r) {
         RecordCodec::writeShortString(r, {0, 256}, "");
       }},
      {"an integer straddling the end",
       [](Record& r) { RecordCodec::writeInt<std::int32_t>(r, kSize - 2, 1); }},
      {"an integer past the end", [](Record& r) { RecordCodec::readInt<std::uint8_t>(r, kSize); }},
      {"an offset that would wrap around",
       [](Record& r) { RecordCodec::writeInt<std::int32_t>(r, static_cast<size_t>(-2), 1); }},
  };
  for (const Case& c : cases) {
    Record record(kSize, 0xAA);
    EXPECT_THROW(c.access(record), std::out_of_range) << c.what;
    EXPECT_EQ(record, Record(kSize, 0xAA)) << c.what;
  }
  Record exact(kSize, 0);
  // A slot at 44 with capacity 255 spans 44 + 1 + 255 = 300 bytes, ending exactly at the end; an
  // int32 at 296 ends at index 299.
  EXPECT_NO_THROW(RecordCodec::writeShortString(exact, {kSize - 256, 255}, "x"))
      << "a slot ending at the end fits";
  EXPECT_NO_THROW(RecordCodec::writeInt<std::int32_t>(exact, kSize - 4, 1));
}

}  // namespace
