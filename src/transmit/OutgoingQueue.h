#pragma once
// OutgoingQueue: the lines SendPortData has accepted that the port has not
// yet taken, oldest first. A line is a sequence of steps: runs of bytes and,
// between them, the line actions written in its command (CommandEncoder).
// pump() hands the port as much as it takes now and never waits; it stops
// at an action, which whoever drives the queue carries out (nextAction(),
// then actionDone()) once the bytes before it have left the line. Bytes and
// actions leave strictly in the order they were accepted, and a line is
// never cut by the one behind it.
//
// abandon() empties the queue and accounts for every byte that will not go
// out, and every action not carried out, line by line, so nothing is
// dropped in silence. A close also discards what the driver still holds;
// those bytes are the newest ones handed over, so the queue remembers the
// last lines it finished to charge them to.
// The queue is bounded (kMaxPendingBytes): a line that would take it past
// the bound is refused whole, never queued in part.
// Toolkit-free; driven by PortWriter on the event loop.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "transmit/CommandEncoder.h"
#include "transmit/LineActions.h"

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
    // The actions on the line (not the waits) never carried out, in order.
    std::vector<LineAction> actionsLeft = {};

    bool operator==(const Abandoned&) const = default;
  };

  // Queues the bytes of one send; `line` names it in a report. False, and
  // nothing queued, when they do not fit.
  bool push(std::string bytes, std::string line);
  // Queues the steps of one send, the same way. `owner` tells whose it is
  // (0: the send path's), so an owner can take back its own.
  bool push(std::vector<SendStep> steps, std::string line, int owner = 0);

  struct Withdrawn {
    long long bytes = 0;      // bytes taken back, never handed to the port
    bool frontTaken = false;  // the line going out was one of them
    bool operator==(const Withdrawn&) const = default;
  };
  // Takes back every line of `owner`, the one going out included (it stops
  // where the port has got to), with no report: the owner accounts for
  // them. The lines of others stay in their order.
  Withdrawn withdraw(int owner);
  // Whether `bytes` more fit behind what is queued.
  bool fits(size_t bytes) const { return bytes <= static_cast<size_t>(kMaxPendingBytes - m_pending); }
  // Hands the port bytes until it takes no more (a short write says it is
  // full) or an action is next.
  PumpResult pump(SerialPort& port);

  // The action to carry out before anything more is pumped; none while
  // bytes are next (or nothing is queued).
  std::optional<LineAction> nextAction() const;
  // The action nextAction() named is carried out (or refused): the queue
  // moves past it.
  void actionDone();
  // The port refused an action of the line going out: true the first time
  // for that line, so each line reports one refusal.
  bool firstRefusal();
  // The line going out, as SendPortData got it; empty when none is.
  std::string frontLine() const { return m_lines.empty() ? std::string() : m_lines.front().line; }

  bool empty() const { return m_lines.empty(); }
  // Bytes accepted and not yet taken by the port.
  long long pendingBytes() const { return m_pending; }

  // Empties the queue. discardedByDriver: bytes the port took that will not
  // go out after all (its output queue is being thrown away). Reports the
  // lines with bytes that never went out or actions never carried out,
  // oldest first.
  std::vector<Abandoned> abandon(int discardedByDriver = 0);

  // How long a port may take nothing before what is left is abandoned:
  // eleven bit times a byte (start, eight data, parity, stop) for `bytes`
  // still to go out, plus a second for the driver.
  static int stallLimitMs(long long bytes, int baudRate);
  // How long `bytes` take on the line at `baudRate` (9600 when unknown),
  // eleven bit times each, in whole milliseconds (rounded down).
  static int lineTimeMs(long long bytes, int baudRate);
  // The same in microseconds.
  static long long lineTimeUs(long long bytes, int baudRate);

 private:
  struct Line {
    std::vector<SendStep> steps;
    std::string line;
    size_t size = 0;   // all its bytes
    size_t step = 0;   // the step going on
    size_t taken = 0;  // of that step's bytes
    size_t sent = 0;   // of all its bytes
    bool refused = false;
    int owner = 0;
  };
  // Pops the front line while it has nothing left to do.
  void finishDone();
  void remember(Line&& finished);

  std::deque<Line> m_lines;
  std::deque<Line> m_finished;  // newest last
  long long m_pending = 0;
};
