/*
 * Writes the header and the records of the journal layout, and checks a kind byte against the
 * known range of kinds.
 */
#include "journal/JournalFormat.h"

#include "journal/Crc32.h"
#include "journal/LittleEndian.h"

namespace journal {

bool knownKind(std::uint8_t kind) {
  // Any kind outside Sent..TransferReceived is unknown, and the reader stops at it.
  return kind >= static_cast<std::uint8_t>(EventKind::Sent) &&
         kind <= static_cast<std::uint8_t>(EventKind::TransferReceived);
}

std::string encodeHeader(const Header& header) {
  std::string out(kMagic);
  le::put32(out, header.version);
  le::put64(out, static_cast<std::uint64_t>(header.startLocalUs));
  le::put64(out, static_cast<std::uint64_t>(header.startWeekUs));
  // The CRC covers the 28 bytes before it: the magic, the version and both times.
  le::put32(out, crc32(out));
  return out;
}

void appendRecord(std::string& out, EventKind kind, std::int64_t timeUs, std::string_view bytes,
                  std::string_view text) {
  const std::size_t start = out.size();
  // The length covers the 13 fixed body bytes plus the data, so 3 bytes and 5 text characters give
  // 21.
  le::put32(out, static_cast<std::uint32_t>(kBodyFixedSize + bytes.size() + text.size()));
  le::put32(out, 0);  // the checksum, once the body is in
  out += static_cast<char>(kind);
  le::put64(out, static_cast<std::uint64_t>(timeUs));
  le::put32(out, static_cast<std::uint32_t>(bytes.size()));
  out += bytes;
  out += text;
  const std::string_view whole(out);
  // The checksum covers the length's 4 bytes and the body, but not its own field; it is patched in
  // place once the body is complete.
  std::uint32_t sum = crc32(whole.substr(start, 4));
  sum = crc32(whole.substr(start + kRecordHeadSize), sum);
  le::write32(out.data() + start + 4, sum);
}

}  // namespace journal
