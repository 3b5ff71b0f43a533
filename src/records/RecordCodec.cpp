/*
 * Checks and codes short-string fields in place. checkSlot first rejects a capacity the length
 * byte cannot count, then checkField tests the slot's 1 + capacity bytes against the record. Only
 * after both pass do the reader and writer touch the record.
 */
#include "records/RecordCodec.h"

#include <algorithm>

namespace RecordCodec {

namespace {
constexpr size_t kLargestCapacity = 255;

void checkSlot(size_t recordSize, ShortString slot) {
  if (slot.capacity > kLargestCapacity)
    throw std::out_of_range("short string capacity " + std::to_string(slot.capacity) + " above 255");
  checkField(recordSize, slot.offset, slot.size());
}
}  // namespace

void checkField(size_t recordSize, size_t offset, size_t size) {
  // The check tests size against recordSize - offset only once offset is known to fit, so the
  // subtraction cannot wrap; offset 10 in a 16-byte record allows 6 bytes, and 7 throws.
  if (offset > recordSize || size > recordSize - offset) {
    throw std::out_of_range("field of " + std::to_string(size) + " bytes at offset " +
                            std::to_string(offset) + " outside a record of " + std::to_string(recordSize) +
                            " bytes");
  }
}

std::string_view readShortString(ConstBytes record, ShortString slot) {
  checkSlot(record.size(), slot);
  const size_t length = std::min<size_t>(record[slot.offset], slot.capacity);
  return {reinterpret_cast<const char*>(record.data() + slot.offset + 1), length};
}

size_t writeShortString(Bytes record, ShortString slot, std::string_view text) {
  checkSlot(record.size(), slot);
  const size_t length = std::min(text.size(), slot.capacity);
  record[slot.offset] = static_cast<unsigned char>(length);
  std::copy_n(text.data(), length, record.begin() + static_cast<std::ptrdiff_t>(slot.offset + 1));
  return length;
}

}  // namespace RecordCodec
