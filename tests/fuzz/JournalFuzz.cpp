// A journal file over any bytes. What must hold: the events read, written
// again, are byte for byte the file's first wholeBytes (nothing misread,
// nothing invented); the whole and the skipped bytes make up the file; and
// reading it in pieces gives exactly what reading it whole gives.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "journal/JournalFormat.h"
#include "journal/JournalReader.h"

std::vector<std::string> fuzzSeeds() {
  using journal::EventKind;
  std::string sound = journal::encodeHeader({journal::kVersion, 1'797'147'300'123'456, 540'900'000'000});
  journal::appendRecord(sound, EventKind::Opened, 1, "/dev/ttyUSB0",
                        "baud=9600 bits=8 stop=1 parity=none flow=none");
  journal::appendRecord(sound, EventKind::Sent, 2, "AT\r", "AT");
  journal::appendRecord(sound, EventKind::Received, 3, std::string("OK\r\n\x00\xFF", 6));
  journal::appendRecord(sound, EventKind::Notice, 4, {}, " [ 10:00:00:000 * ] DTR=1");
  journal::appendRecord(sound, EventKind::Closed, 5, {});
  return {sound, sound.substr(0, sound.size() - 3), sound.substr(0, journal::kHeaderSize), ""};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const journal::JournalRead whole = journal::readJournal(bytes);
  const journal::ReadSummary& s = whole.summary;
  if (s.status != journal::ReadSummary::Status::Read) {
    fuzzCheck(whole.events.empty(), "a file not read gives no events");
    return 0;
  }
  fuzzCheck(s.wholeBytes + s.skippedBytes == size, "whole and skipped make up the file");
  std::string again = journal::encodeHeader(s.header);
  for (const journal::Event& e : whole.events) journal::appendRecord(again, e);
  fuzzCheck(again == bytes.substr(0, s.wholeBytes), "the events are the file's bytes, no more");

  const size_t piece = size == 0 ? 1 : 1 + data[0] % 97;
  std::vector<journal::Event> pieced;
  journal::JournalDecoder decoder([&pieced](const journal::EventView& e) {
    pieced.push_back({e.kind, e.timeUs, std::string(e.bytes), std::string(e.text)});
  });
  for (size_t at = 0; at < size; at += piece) decoder.feed(bytes.substr(at, piece));
  fuzzCheck(pieced == whole.events, "pieces read as the whole");
  const journal::ReadSummary ps = decoder.finish();
  fuzzCheck(ps.wholeBytes == s.wholeBytes && ps.skippedBytes == s.skippedBytes, "pieces count as the whole");
  return 0;
}
