#pragma once
// ReferencePoll: the receive rules as the program first ran them, a poll
// ticked every millisecond, kept as the yardstick for the engine that wakes
// on data (receive/PacketAssembler). Each tick moves the bytes waiting in
// the driver into RxBuffer (never more than the room left) and asks the
// packet-end rule (receive/PacketEnd.h) whether what has gathered is a
// packet: when the line has been quiet longer than the separation time, or
// when more than 1500 bytes have gathered. Bytes that did not fit stay in the
// driver for the next tick. The hand-over callback records the buffer (and
// empties it through clear()).

#include <array>
#include <functional>
#include <string_view>

#include "receive/PacketEnd.h"

class SerialPort;

class ReferencePoll {
 public:
  static constexpr int kBufferSize = 2048;
  static constexpr int kHandOverAbove = static_cast<int>(kPacketCutAbove);

  struct TickInput {
    bool portOpen = false;
    int nowMs = 0;  // WeekClockMs of this tick
    int idleTimeoutMs = 0;
    bool asciiMode = true;
  };
  // gapPassed: the separation time has run out (only ever true in ASCII mode).
  using HandOver = std::function<void(bool gapPassed)>;
  // Told of every read as it happens, before any hand-over of the same tick.
  using BytesRead = std::function<void(int got)>;

  // One tick. Returns the number of bytes read from the port in this tick.
  int RxTimerTick(SerialPort& port, const TickInput& in, const HandOver& handOver,
                  const BytesRead& bytesRead = {});

  std::string_view pending() const { return {m_buffer.data(), m_length}; }
  unsigned RxLength() const { return m_length; }
  void clear() { m_length = 0; }
  int RxQueueCount() const { return m_queueCount; }
  int LastRxMs() const { return m_lastRxMs; }
  bool RxBusy() const { return m_busy; }

 private:
  int ReadComInBufRx(SerialPort& port, int count);

  std::array<char, kBufferSize> m_buffer{};
  unsigned m_length = 0;
  int m_queueCount = 0;
  int m_lastRxMs = 0;
  bool m_busy = false;
};
