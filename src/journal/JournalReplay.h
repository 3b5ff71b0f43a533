#pragma once
// JournalReplay: a journal's traffic handed out again as the receive path
// would have handed it to the log, cut into packets with a separation time
// and an output mode chosen now rather than when the bytes came.
//
// The packet rules are the live ones (receive/PacketEnd.h) over the reads
// and their times as recorded: held bytes end a packet once the line has
// been quiet longer than the separation time, or as soon as more than 1500
// are held; the buffer takes at most 2048 bytes, so a read is taken in the
// pieces the live buffer would have had room for. A packet ended by the
// gap is stamped when the gap ran out (the last read's time plus the
// separation time); the live log's timer may stamp the same packet a
// millisecond later. Sent lines, the program's notices and the line's
// events come out where they happened; a file transfer's bytes come out as
// such (counted, no entry), ending what was held when it began.
// Toolkit-free.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "journal/JournalReader.h"
#include "receive/OutputMode.h"
#include "receive/TrafficRecord.h"

class JournalReplay {
 public:
  struct Look {
    OutputMode mode = OutputMode::Ascii;
    int separationMs = 0;
  };
  struct Takers {
    std::function<void(const TrafficRecord&)> record;                // reads, packet ends, sent lines
    std::function<void(std::string_view, long long timeUs)> notice;  // the program's own lines
  };

  JournalReplay(const Look& look, Takers takers);

  void take(const journal::EventView& event);
  // The journal has ended: what is held is a packet, as the line went quiet.
  void finish();
  // Received bytes past the first `bytes` are left out: they are still the
  // live receive path's, which has not ended them yet.
  void setReceivedLimit(std::uint64_t bytes) { m_receivedLimit = bytes; }

 private:
  // Ends the packet held if the line had gone quiet by `nowUs`.
  void gapBefore(long long nowUs);
  void received(std::string_view bytes, long long timeUs);
  void handOver(long long timeUs, bool gapPassed);
  void endForTransfer(long long timeUs);

  Look m_look;
  Takers m_takers;
  std::string m_held;
  long long m_lastRxUs = 0;
  std::uint64_t m_received = 0;
  std::uint64_t m_receivedLimit = UINT64_MAX;
};
