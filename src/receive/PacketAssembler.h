#pragma once
// PacketAssembler: the receive engine. It is woken when bytes arrive (the
// port's readiness watch) and when the gap of the held bytes is due (a
// single-shot timer the caller sets from what wake() returns); it sleeps
// otherwise. Each wake is a run of receive steps back to back: a step moves
// the bytes waiting in the driver into RxBuffer (never more than the room
// left) and asks the packet-end rule (receive/PacketEnd.h) whether what has
// gathered is a packet: when the line has been quiet longer than the
// separation time, measured with the week clock from the last step that
// found bytes waiting, or when more than 1500 bytes have gathered. The gap
// is timed in microseconds of the week clock: with a separation time of 0 a
// packet ends at the first step that finds the line quiet, not at the next
// turn of the millisecond. The run
// goes on while steps find bytes, so a fast stream is cut into all its
// packets in one wake, up to a time slice that keeps the window live; a
// wake the slice cut short with bytes still waiting asks to be woken again
// at once, not by the port's watch.
// Bytes that did not fit stay in the driver for the next step.
// A wake that arrives while a hand-over is still running (from a message box
// opened inside it) is skipped, and the next one reads again (RxBusy).
// Called by the receive controller; the hand-over callback renders the
// buffer (and empties it through clear()).

#include <array>
#include <functional>
#include <string_view>

#include "receive/PacketEnd.h"

class SerialPort;

class PacketAssembler {
 public:
  static constexpr int kBufferSize = 2048;
  static constexpr int kHandOverAbove = static_cast<int>(kPacketCutAbove);
  // A wake that keeps finding bytes yields to the event loop after this long.
  static constexpr int kSliceMs = 4;
  // The week clock's length: it reads 0 again at this count.
  static constexpr int kWeekMs = 7 * 24 * 3600 * 1000;
  static constexpr long long kWeekUs = kWeekMs * 1000LL;

  struct WakeInput {
    bool portOpen = false;
    int idleTimeoutMs = 0;
    bool asciiMode = true;
  };
  // The week clock now, in microseconds (WeekClockUs); read at every step.
  using NowUs = std::function<long long()>;
  // gapPassed: the separation time has run out (only ever true in ASCII mode).
  using HandOver = std::function<void(bool gapPassed)>;
  // Told of every read as it happens, before any hand-over of the same step.
  using BytesRead = std::function<void(int got)>;

  struct Wake {
    int bytesRead = 0;
    // When to wake again if nothing arrives, in ms from now (0: at once);
    // -1 when only arriving bytes need a wake.
    int nextWakeMs = -1;
  };

  Wake wake(SerialPort& port, const WakeInput& in, const NowUs& nowUs, const HandOver& handOver,
            const BytesRead& bytesRead = {});

  std::string_view pending() const { return {m_buffer.data(), m_length}; }
  unsigned RxLength() const { return m_length; }
  void clear() { m_length = 0; }
  // The bytes the step under way found waiting (as far as its read took them).
  int RxQueueCount() const { return m_queueCount; }
  // The step under way left nothing waiting in the driver when it read.
  bool queueEmptied() const { return m_queueEmptied; }
  // The week clock in microseconds at the step under way (or the last one):
  // the time of its read and of its hand-over.
  long long stepUs() const { return m_stepUs; }
  int LastRxMs() const { return static_cast<int>(m_lastRxUs / 1000); }
  bool RxBusy() const { return m_busy; }

 private:
  // One receive step at week-clock time nowUs; returns the bytes read.
  int step(SerialPort& port, const WakeInput& in, long long nowUs, const HandOver& handOver,
           const BytesRead& bytesRead);
  int ReadComInBufRx(SerialPort& port, int count);
  // Milliseconds from nowUs until a step would find the gap passed.
  int untilGap(const WakeInput& in, long long nowUs) const;

  std::array<char, kBufferSize> m_buffer{};
  unsigned m_length = 0;
  int m_queueCount = 0;
  bool m_queueEmptied = true;
  long long m_lastRxUs = 0;
  long long m_stepUs = 0;
  bool m_busy = false;
};
