#include "receive/PacketAssembler.h"

#include <algorithm>

#include "core/BusyGuard.h"
#include "platform/SerialPort.h"

PacketAssembler::Wake PacketAssembler::wake(SerialPort& port, const WakeInput& in, const NowUs& nowUs,
                                            const HandOver& handOver, const BytesRead& bytesRead) {
  Wake result;
  // A wake that arrives while the previous one is still handing over (from a
  // message box opened inside the hand-over) is skipped, and lets the next
  // one read again. It may have been the gap's wake: come back shortly.
  if (m_busy) {
    m_busy = false;
    result.nextWakeMs = 1;
    return result;
  }
  BusyGuard guard(m_busy);
  if (!in.portOpen) return result;

  const long long start = nowUs();
  long long now = start;
  bool cutShort = false;
  for (;;) {
    const int got = step(port, in, now, handOver, bytesRead);
    result.bytesRead += got;
    now = nowUs();
    // A step that found nothing ends the run; so does the slice (or the
    // week clock's wrap inside it).
    if (got <= 0) break;
    if (now - start >= kSliceMs * 1000LL || now < start) {
      cutShort = !m_queueEmptied;
      break;
    }
  }
  if (m_length > 0) result.nextWakeMs = untilGap(in, now);
  // Bytes left waiting when the slice ran out are read on the next turn of
  // the event loop: a port that buffers on its own side (a network
  // connection) has no readiness left to wake us for bytes it already holds.
  if (cutShort) result.nextWakeMs = 0;
  return result;
}

int PacketAssembler::step(SerialPort& port, const WakeInput& in, long long nowUs, const HandOver& handOver,
                          const BytesRead& bytesRead) {
  m_stepUs = nowUs;
  // Read what the driver holds, as much as there is room for: a read that
  // takes bytes but less than the room has emptied the driver's queue, so a
  // step with bytes needs no count beforehand. A step that reads nothing (or
  // has no room) asks for the count: bytes a read could not take still keep
  // the line busy.
  const int room = kBufferSize - static_cast<int>(m_length);
  const int got = room > 0 ? ReadComInBufRx(port, room) : 0;
  m_queueCount = got > 0 ? got : port.bytesWaiting();
  m_queueEmptied = got > 0 ? got < room : m_queueCount <= 0;
  if (got > 0 && bytesRead) bytesRead(got);
  // The week clock returns to 0 on Monday morning; restart the gap from there
  // rather than wait a week.
  if (nowUs < m_lastRxUs) m_lastRxUs = nowUs;
  if (m_queueCount > 0) m_lastRxUs = nowUs;

  const long long idleUs = nowUs - m_lastRxUs;
  const OutputMode mode = in.asciiMode ? OutputMode::Ascii : OutputMode::Hex;
  const PacketEnd end = packetEnd(mode, idleUs > in.idleTimeoutMs * 1000LL, pending());
  if (end.handOver) handOver(end.gapPassed);
  return got;
}

int PacketAssembler::untilGap(const WakeInput& in, long long nowUs) const {
  // The gap has passed once idle exceeds the separation time; the timer
  // counts whole milliseconds, so wake at the first one past that. Across
  // the week clock's wrap the gap restarts at 0, so wake at the wrap to let
  // a step see it.
  const long long dueUs = m_lastRxUs + in.idleTimeoutMs * 1000LL + 1 - nowUs;
  const long long toWrapUs = kWeekUs - nowUs;
  const long long us = std::max(0LL, std::min(dueUs, toWrapUs));
  return static_cast<int>(std::min((us + 999) / 1000, in.idleTimeoutMs + 1LL));
}

int PacketAssembler::ReadComInBufRx(SerialPort& port, int count) {
  const int room = kBufferSize - static_cast<int>(m_length);
  if (count > room) count = room;
  if (count <= 0) return 0;
  const int got = port.read(m_buffer.data() + m_length, count);
  if (got <= 0) return 0;
  m_length += static_cast<unsigned>(got);
  return got;
}
