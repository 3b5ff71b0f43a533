/*
 * Decodes a journal piece by piece. feed joins each piece to any record the previous piece cut
 * off, and decode hands every whole, checked record to the taker as an EventView that points into
 * that buffer. The header is checked first. Any failure sets m_stopped, after which feed only
 * counts bytes. finish reports the status, the header and how many fed bytes lay past the last
 * whole record. readJournal runs one decoder over a whole buffer and copies each event out.
 */
#include "journal/JournalReader.h"

#include "journal/Crc32.h"
#include "journal/LittleEndian.h"

namespace journal {

bool JournalDecoder::feed(std::string_view piece) {
  // Bytes are counted even after a stop, so skippedBytes includes everything fed after the
  // failure.
  m_fedBytes += piece.size();
  if (m_stopped) return false;
  // Whole records are taken straight from the piece; only a record the
  // piece's end cut waits in m_pending, to be joined with the next piece.
  std::string_view data = piece;
  if (!m_pending.empty()) data = m_pending.append(piece);
  m_at = 0;
  const bool more = decode(data);
  // The rest is copied out before m_pending is replaced, because data may be a view of m_pending
  // itself.
  std::string rest(m_stopped ? std::string_view() : data.substr(m_at));
  m_pending = std::move(rest);
  return more;
}

bool JournalDecoder::readHeader(std::string_view data) {
  // With fewer than 32 bytes it waits for more; if the file ends here, the status stays
  // NotAJournal.
  if (data.size() < kHeaderSize) return true;
  const char* h = data.data();
  const std::string_view raw(h, kHeaderSize);
  if (raw.substr(0, kMagic.size()) != kMagic || le::get32(h + 28) != crc32(raw.substr(0, 28))) {
    m_summary.status = ReadSummary::Status::NotAJournal;
    return false;
  }
  m_summary.header.version = le::get32(h + 8);
  m_summary.header.startLocalUs = static_cast<std::int64_t>(le::get64(h + 12));
  m_summary.header.startWeekUs = static_cast<std::int64_t>(le::get64(h + 20));
  if (m_summary.header.version > kVersion) {
    m_summary.status = ReadSummary::Status::NewerVersion;
    return false;
  }
  m_summary.status = ReadSummary::Status::Read;
  m_summary.wholeBytes = kHeaderSize;
  m_at = kHeaderSize;
  m_headerRead = true;
  return true;
}

bool JournalDecoder::decode(std::string_view data) {
  if (!m_headerRead && !readHeader(data)) return stop();
  if (!m_headerRead) return true;
  for (;;) {
    const std::size_t left = data.size() - m_at;
    if (left < kRecordHeadSize) return true;
    const char* r = data.data() + m_at;
    const std::uint32_t length = le::get32(r);
    // The length is checked before waiting for the body, so a damaged length stops the read at
    // once instead of waiting for bytes that never come.
    if (length < kBodyFixedSize || length > kLongestBody) return stop();
    if (left < kRecordHeadSize + length) return true;
    const std::string_view lengthBytes(r, 4);
    const std::string_view body(r + kRecordHeadSize, length);
    const auto kind = static_cast<std::uint8_t>(body[0]);
    const std::uint32_t byteCount = le::get32(body.data() + 9);
    // byteCount may be at most the body length minus its 13 fixed bytes, so a 20-byte body allows
    // up to 7.
    if (le::get32(r + 4) != crc32(body, crc32(lengthBytes)) || !knownKind(kind) ||
        byteCount > length - kBodyFixedSize)
      return stop();
    EventView e;
    e.kind = static_cast<EventKind>(kind);
    e.timeUs = static_cast<std::int64_t>(le::get64(body.data() + 1));
    e.bytes = body.substr(kBodyFixedSize, byteCount);
    e.text = body.substr(kBodyFixedSize + byteCount);
    m_at += kRecordHeadSize + length;
    m_summary.wholeBytes += kRecordHeadSize + length;
    m_take(e);
  }
}

ReadSummary JournalDecoder::finish() const {
  ReadSummary s = m_summary;
  // Only a read header gives a skipped count: 1000 bytes fed with 900 whole gives 100.
  if (s.status == ReadSummary::Status::Read) s.skippedBytes = m_fedBytes - s.wholeBytes;
  return s;
}

JournalRead readJournal(std::string_view bytes) {
  JournalRead read;
  JournalDecoder decoder([&read](const EventView& e) {
    read.events.push_back({e.kind, e.timeUs, std::string(e.bytes), std::string(e.text)});
  });
  decoder.feed(bytes);
  read.summary = decoder.finish();
  return read;
}

}  // namespace journal
