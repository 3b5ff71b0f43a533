#include "journal/JournalReplay.h"

#include <algorithm>

#include "receive/PacketAssembler.h"
#include "receive/PacketEnd.h"

JournalReplay::JournalReplay(const Look& look, Takers takers) : m_look(look), m_takers(std::move(takers)) {}

void JournalReplay::take(const journal::EventView& event) {
  using journal::EventKind;
  gapBefore(event.timeUs);
  switch (event.kind) {
    case EventKind::Received:
      received(event.bytes, event.timeUs);
      break;
    case EventKind::Sent:
      // A transfer's bytes (a file sent as such) were counted, not shown.
      if (event.text.empty())
        m_takers.record(TrafficRecord::sentUnshown(event.bytes, event.timeUs));
      else
        m_takers.record(TrafficRecord::sent(event.bytes, event.text, event.timeUs));
      break;
    case EventKind::TransferSent:
      endForTransfer(event.timeUs);
      m_takers.record(TrafficRecord::sentInTransfer(event.bytes, event.timeUs));
      break;
    case EventKind::TransferReceived:
      endForTransfer(event.timeUs);
      m_takers.record(TrafficRecord::readInTransfer(event.bytes, event.timeUs));
      break;
    case EventKind::Notice:
      if (m_takers.notice) m_takers.notice(event.text, event.timeUs);
      break;
    case EventKind::Closed:
    case EventKind::Lost:
      // The port let go: what it held is all the packet will get.
      if (!m_held.empty()) handOver(m_lastRxUs + m_look.separationMs * 1000LL + 1, true);
      break;
    case EventKind::Opened:
    case EventKind::ViewPaused:
    case EventKind::ViewResumed:
      break;
  }
}

void JournalReplay::endForTransfer(long long timeUs) {
  // A transfer takes the input over: what was held ended its packet then.
  if (!m_held.empty()) handOver(timeUs, true);
}

void JournalReplay::finish() {
  if (!m_held.empty()) handOver(m_lastRxUs + m_look.separationMs * 1000LL + 1, true);
}

void JournalReplay::gapBefore(long long nowUs) {
  if (m_held.empty()) return;
  const long long dueUs = m_lastRxUs + m_look.separationMs * 1000LL;
  if (nowUs < m_lastRxUs) {
    // The week clock wrapped on Monday morning. A gap that ran out before
    // the wrap ended the packet then; one still running starts again at 0.
    if (dueUs < PacketAssembler::kWeekUs) return handOver(dueUs + 1, true);
    m_lastRxUs = 0;
    return gapBefore(nowUs);
  }
  if (nowUs > dueUs) handOver(dueUs + 1, true);
}

void JournalReplay::received(std::string_view bytes, long long timeUs) {
  if (m_received >= m_receivedLimit) return;
  bytes = bytes.substr(
      0, static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), m_receivedLimit - m_received)));
  m_received += bytes.size();
  m_lastRxUs = timeUs;
  while (!bytes.empty()) {
    const std::size_t room = PacketAssembler::kBufferSize - m_held.size();
    const std::string_view piece = bytes.substr(0, room);
    bytes.remove_prefix(piece.size());
    m_held += piece;
    m_takers.record(TrafficRecord::read(piece, timeUs));
    if (packetEnd(m_look.mode, false, m_held).handOver) handOver(timeUs, false);
  }
}

void JournalReplay::handOver(long long timeUs, bool gapPassed) {
  // Every hand-over of these rules renders (PacketEnd.h); only ASCII is
  // told that the gap ended it.
  m_takers.record(TrafficRecord::packetEnded(m_held, timeUs, gapPassed && m_look.mode == OutputMode::Ascii));
  m_held.clear();
}
