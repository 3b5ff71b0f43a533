#pragma once
// JournalReader: a journal file's bytes back as its events (JournalFormat),
// whole or piece by piece as FileStore::readPieces hands them over.
//
// Only whole records whose checksum holds are events. The first record that
// does not hold (cut short by a crash, a length past the longest body, a
// checksum that fails, a kind this version does not know) ends the read:
// it and everything after it are skipped and counted, never taken for data,
// so what comes back is always a prefix of what was written. A file whose
// header is not ours, or is damaged, gives no events; a newer version's
// gives none either, as its records may mean something else.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal/JournalFormat.h"

namespace journal {

// One record as it lies in the reader's buffer: valid during the call.
struct EventView {
  EventKind kind = EventKind::Received;
  std::int64_t timeUs = 0;
  std::string_view bytes;
  std::string_view text;
};

struct ReadSummary {
  enum class Status { Read, NotAJournal, NewerVersion };
  Status status = Status::NotAJournal;
  Header header;
  std::uint64_t wholeBytes = 0;    // the header and the whole records, from the start
  std::uint64_t skippedBytes = 0;  // after them: a torn or damaged tail
};

class JournalDecoder {
 public:
  explicit JournalDecoder(std::function<void(const EventView&)> take) : m_take(std::move(take)) {}

  // The file's next bytes. Returns false once nothing more can be read
  // (the header is not ours, or a record did not hold): the caller may stop.
  bool feed(std::string_view piece);
  // After the last piece: what the file held.
  ReadSummary finish() const;

 private:
  // Takes the whole records of `data` from m_at on, moving m_at past
  // them; false when stopped.
  bool decode(std::string_view data);
  bool readHeader(std::string_view data);
  bool stop() {
    m_stopped = true;
    return false;
  }

  std::function<void(const EventView&)> m_take;
  std::string m_pending;  // the start of a record the last piece cut
  std::size_t m_at = 0;   // in the bytes being decoded: the first not yet taken
  ReadSummary m_summary;
  bool m_headerRead = false;
  bool m_stopped = false;
  std::uint64_t m_fedBytes = 0;
};

struct JournalRead {
  ReadSummary summary;
  std::vector<Event> events;
};

// A whole file in memory.
JournalRead readJournal(std::string_view bytes);

}  // namespace journal
