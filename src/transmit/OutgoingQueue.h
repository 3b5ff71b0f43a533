#pragma once
// OutgoingQueue: the lines SendPortData has accepted that the port has not
// yet taken, oldest first. pump() hands the port as much as it takes now and
// never waits; whoever drives the queue pumps again when the port can take
// more. Bytes leave strictly in the order they were accepted, and a line is
// never cut by the one behind it.
//
// abandon() empties the queue and accounts for every byte that will not go
// out, line by line, so nothing is dropped in silence. A close also discards
// what the driver still holds; those bytes are the newest ones handed over,
// so the queue remembers the last lines it finished to charge them to.
// The queue is bounded (kMaxPendingBytes): a line that would take it past
// the bound is refused whole, never queued in part.
// Toolkit-free; driven by PortWriter on the event loop.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class SerialPort;

class OutgoingQueue {
 public:
  // Lines finished longer ago than this many bytes cannot still sit in a
  // driver's queue (a UART keeps a few kilobytes).
  static constexpr int kRememberedBytes = 64 * 1024;
  // The most the queue holds: minutes of output even at the fastest rate.
  static constexpr long long kMaxPendingBytes = 16 * 1024 * 1024;

  struct PumpResult {
    int taken = 0;        // bytes the port took in this pump
    bool failed = false;  // the port failed; the queue is as it was left
  };
  struct Abandoned {
    std::string line;  // the line as SendPortData got it, without the tail
    int unsent = 0;
    int total = 0;  // bytes of the line and its tail

    bool operator==(const Abandoned&) const = default;
  };

  // Queues the bytes of one send; `line` names it in a report. False, and
  // nothing queued, when they do not fit.
  bool push(std::string bytes, std::string line);
  // Whether `bytes` more fit behind what is queued.
  bool fits(size_t bytes) const { return bytes <= static_cast<size_t>(kMaxPendingBytes - m_pending); }
  PumpResult pump(SerialPort& port);

  bool empty() const { return m_lines.empty(); }
  // Bytes accepted and not yet taken by the port.
  long long pendingBytes() const { return m_pending; }

  // Empties the queue. discardedByDriver: bytes the port took that will not
  // go out after all (its output queue is being thrown away). Reports the
  // lines with bytes that never went out, oldest first.
  std::vector<Abandoned> abandon(int discardedByDriver = 0);

  // How long a port may take nothing before what is left is abandoned:
  // eleven bit times a byte (start, eight data, parity, stop) for `bytes`
  // still to go out, plus a second for the driver.
  static int stallLimitMs(long long bytes, int baudRate);

 private:
  struct Line {
    std::string bytes;
    std::string line;
    size_t taken = 0;
  };
  void remember(Line&& finished);

  std::deque<Line> m_lines;
  std::deque<Line> m_finished;  // newest last
  long long m_pending = 0;
};
