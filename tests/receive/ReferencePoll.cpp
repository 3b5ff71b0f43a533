#include "receive/ReferencePoll.h"

#include "core/BusyGuard.h"
#include "platform/SerialPort.h"

int ReferencePoll::RxTimerTick(SerialPort& port, const TickInput& in, const HandOver& handOver,
                               const BytesRead& bytesRead) {
  // A tick that arrives while the previous one is still handing over (from a
  // message box opened inside the hand-over) is skipped, and lets the next
  // one poll again.
  if (m_busy) {
    m_busy = false;
    return 0;
  }
  BusyGuard guard(m_busy);
  if (!in.portOpen) return 0;

  m_queueCount = port.bytesWaiting();
  const int got = m_queueCount > 0 ? ReadComInBufRx(port, m_queueCount) : 0;
  if (got > 0 && bytesRead) bytesRead(got);
  // The week clock returns to 0 on Monday morning; restart the gap from there
  // rather than wait a week.
  if (in.nowMs < m_lastRxMs) m_lastRxMs = in.nowMs;
  if (m_queueCount > 0) m_lastRxMs = in.nowMs;

  const int idleMs = in.nowMs - m_lastRxMs;
  const OutputMode mode = in.asciiMode ? OutputMode::Ascii : OutputMode::Hex;
  const PacketEnd end = packetEnd(mode, idleMs > in.idleTimeoutMs, pending());
  if (end.handOver) handOver(end.gapPassed);
  return got;
}

int ReferencePoll::ReadComInBufRx(SerialPort& port, int count) {
  const int room = kBufferSize - static_cast<int>(m_length);
  if (count > room) count = room;
  if (count <= 0) return 0;
  const int got = port.read(m_buffer.data() + m_length, count);
  if (got <= 0) return 0;
  m_length += static_cast<unsigned>(got);
  return got;
}
