#pragma once
// RecordCodec: the two kinds of field every data file is built from, read
// and written in place inside a fixed-size byte record.
//
// - A short string of capacity c: one length byte n, then c character bytes
//   (Windows-1251, one byte per character) of which the first n are the text.
//   The bytes after the text carry no meaning: reading ignores them, storing
//   a shorter text leaves them as they were. Storing a longer text keeps its
//   first c bytes. A length byte above c (a damaged file) reads as c, so a
//   text never runs on into the next field.
// - A little-endian integer of 1, 2 or 4 bytes at a fixed offset.
//
// Every access is checked against the record: a field that does not fit is
// a programming error and throws std::out_of_range before any byte is
// touched. No I/O and no allocation; the record stays where its owner keeps
// it. Used by the command history ("OldCmd") and the settings and macro-store
// records ("ConfigTerminal", "CmdConfig").

#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace RecordCodec {

using Bytes = std::span<unsigned char>;
using ConstBytes = std::span<const unsigned char>;

// Where a short string lies in its record.
struct ShortString {
  size_t offset = 0;
  size_t capacity = 0;  // 0..255: the length byte must be able to count it

  constexpr size_t size() const { return 1 + capacity; }
};

// The text of the slot (a view into the record).
std::string_view readShortString(ConstBytes record, ShortString slot);
// Stores `text`, cut to the slot's capacity; returns the length stored.
size_t writeShortString(Bytes record, ShortString slot, std::string_view text);

// Throws std::out_of_range unless `size` bytes from `offset` lie inside a
// record of `recordSize` bytes.
void checkField(size_t recordSize, size_t offset, size_t size);

template <std::integral T>
T readInt(ConstBytes record, size_t offset) {
  checkField(record.size(), offset, sizeof(T));
  std::make_unsigned_t<T> value = 0;
  for (size_t i = sizeof(T); i-- > 0;)
    value = static_cast<std::make_unsigned_t<T>>((value << 8) | record[offset + i]);
  return static_cast<T>(value);
}

template <std::integral T>
void writeInt(Bytes record, size_t offset, T value) {
  checkField(record.size(), offset, sizeof(T));
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) {
    record[offset + i] = static_cast<unsigned char>(bits & 0xFF);
    bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
  }
}

}  // namespace RecordCodec
