#pragma once
// PortWriter: puts the bytes of every send on the port without ever making
// the event loop wait for the device. A send is queued behind whatever is
// still going out (OutgoingQueue) and the port gets what it takes at once;
// the rest follows each time the port says it can take more, while the
// window, the receive engine and the supervisor keep running.
//
// A send may hold line actions between its bytes (DTR, RTS, a break, a
// wait: LineActions.h). One acts only once the bytes before it have left
// the line: everything handed to the driver, the driver's count of output
// held down to 0, and then the line time of the last bytes handed over,
// which the transmitter's own buffer may still hold after the driver's
// count is 0 (a driver that cannot count, a pseudo-terminal, answers 0 at
// once). The writer looks again from the event loop when the held output
// should have gone, never in a loop. A wait holds what follows it with one
// single-shot timer, a break holds it for the break's length. Each action
// that acts is marked in the log with the time it acted; one the port
// refuses is reported once per line, with the port's reason, and the line's
// bytes still go out.
//
// Nothing accepted is dropped in silence. Four things end a send early,
// and each writes one line per cut line into the log, saying how many bytes
// of which line did not go out, and which of its actions on the line were
// never taken, and why:
//  - the port closes (Disconnect, a dropped device): the link's closing
//    hook abandons the queue, together with the output the driver throws
//    away on closing;
//  - the device fails a write (unplugged, hung up);
//  - the device takes nothing, or sends none of the output it holds, for as
//    long as the queue and the driver's output need at the line rate, plus
//    a second (stalled);
//  - the program closes with output still on its way (the shut-down first
//    gives it a moment to leave, and hears of it through drained()).
// The queue is bounded: a send that would take it past the bound is refused
// whole, with a line in the log, before anything of it is echoed or queued.
//
// Why the event loop and not a thread: the port is read by the receive
// engine, woken on the UI thread when bytes arrive, and closed by the
// supervisor on the same thread. A writer thread would need a lock around
// every port call and could still write into a descriptor that was just
// closed and handed to another file. The port is non-blocking, so a
// write-ready notifier gives the same liveness on the one thread, and the
// port switches it off before its descriptor goes.
// Owned by the assembly; TransmitController is its only sender.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <string>
#include <vector>

#include "transmit/OutgoingQueue.h"

class Clock;
class TrafficLog;
class SerialLink;

class PortWriter : public QObject {
  Q_OBJECT
 public:
  // What the writer is waiting for.
  enum class Wait {
    None,  // nothing: idle, or working
    Room,  // the port to take more bytes
    Line,  // the bytes before an action to leave the line
    Hold,  // a wait or a break to end
  };
  // The transmitter's own buffer: bytes a driver may have handed on while
  // no longer counting them as held.
  static constexpr int kTransmitterBytes = 64;
  // The longest the writer sleeps before it looks at the held output again.
  static constexpr int kLongestLineLookMs = 1000;
  // A long run of output: at least this much waiting to go out. The writer
  // stays with it while the port takes more within kRoomWaitUs, for at most
  // kLongRunMs at a time, so the window never waits longer than that.
  static constexpr long long kLongRunBytes = 16 * 1024;
  static constexpr int kRoomWaitUs = 500;
  static constexpr int kLongRunMs = 4;
  // Below this much waiting, after the port took more, the writer says it
  // is running low (runningLow), in time for a sender of a long run to add
  // the next part before the line falls idle.
  static constexpr long long kRunningLowBytes = 64 * 1024;

  PortWriter(SerialLink& link, TrafficLog& traffic, Clock& clock);
  ~PortWriter() override;

  // Whether a send of `bytes` fits the queue. One that does not is reported
  // in the log (named by `line`) and must not be sent.
  bool admit(size_t bytes, const std::string& line);
  // The same, without a report: for a sender that waits for room itself.
  bool fits(size_t bytes) const { return m_queue.fits(bytes); }
  // Queues the steps of one send, its bytes and the line actions between
  // them (named by `line` in a report), and hands the port what it takes
  // now; refused whole when its bytes do not fit.
  // `owner` (0: the send path) may take back what of its own has not gone
  // out (withdraw).
  void send(std::vector<SendStep> steps, std::string line, int owner = 0);
  // Takes back the queued lines of `owner` (one going out stops where the
  // port has got to) without a report: the owner tells the log. Returns the
  // bytes taken back. The writer goes on with the lines of others.
  long long withdraw(int owner);
  // The link is about to let the device go: what has not gone out is
  // abandoned and reported.
  void portClosing();
  // The program is closing: what has not gone out, here or in the driver
  // (which discards it when the port goes), is abandoned and reported.
  void programClosing();

  // Nothing of ours is waiting for the port, nor a wait or a break of ours
  // holding what may come next.
  bool idle() const { return m_queue.empty() && m_wait != Wait::Hold; }
  long long pendingBytes() const { return m_queue.pendingBytes(); }
  Wait waitingFor() const { return m_wait; }
  // The interval of the timer the writer sleeps on (Line, Hold), in ms; -1
  // while none runs.
  int wakeMs() const { return m_wake.isActive() ? m_wake.interval() : -1; }
  // The stall limit now running, in ms, counted from the last byte the port
  // took (or the line sent); -1 while nothing waits.
  int stallLimitMs();
  // How often the writer has offered the port bytes: once per send and per
  // wake of the port, so a wait for room adds nothing while the port is full.
  long long pumps() const { return m_pumps; }
  // How often the writer has abandoned its queue (a close, a failed write,
  // a stall): a sender that sees it change knows its lines were cut.
  long long cuts() const { return m_cuts; }

  // The port can take more (or has failed): the writable handler.
  void portWritable();
  // The port took nothing, or sent none of its held output, for the whole
  // stall limit: what is left is abandoned.
  void portStalled();
  // The time to look at the line again, or the end of a wait or a break:
  // the wake timer's handler.
  void wake();

 signals:
  // The queue has just gone empty, all sent or abandoned, and no wait of
  // ours holds the line.
  void drained();
  // What waits to go out has just fallen below kRunningLowBytes as the port
  // took more; the queue is not empty yet.
  void runningLow();

 private:
  enum class Cut { Closed, Failed, Stalled, ProgramClosed };

  void pump();
  void work();
  // A long run of output (a file) goes on here while the port takes more
  // within kRoomWaitUs, for at most kLongRunMs before the event loop has its
  // turn: a fast device would otherwise wait for the way back through the
  // event loop after every few kilobytes it takes. `run` times it.
  bool keepWriting(QElapsedTimer& run);
  void waitForRoom();
  // The stall timer's handler: portStalled() once the limit has passed
  // since the last byte taken, else the timer again for the rest of it.
  void stallTimerRanOut();
  // The stall limit while waiting for room: what is left here and in the
  // driver, at the line's rate, and a second.
  int roomLimitMs();
  // The bytes before an action have left the line; else the wake timer is
  // set for when they should have.
  bool lineQuiet();
  // Takes the action at the head of the queue; how long what follows it
  // must wait, in ms (0: no wait).
  int carryOut(const LineAction& action);
  void sleep(Wait why, int ms);
  void stopWaiting();
  // Empties the queue, then reports: a report may open a message box, and
  // whatever runs inside it must find the writer idle.
  void abandon(Cut why, int discardedByDriver);

  SerialLink& m_link;
  TrafficLog& m_traffic;
  Clock& m_clock;
  OutgoingQueue m_queue;
  QTimer m_stall;
  QTimer m_wake;
  Wait m_wait = Wait::None;
  int m_lastHeld = -1;  // while waiting for the line: the output held at the last look
  int m_unsettled = 0;  // bytes handed over since the last action, as many as the transmitter keeps
  // Since the last bytes were handed over, and when (from then, in µs) they
  // had all left the line: a wait after them counts from that moment, not
  // from the whole millisecond the writer slept to see the line quiet.
  QElapsedTimer m_sinceWrite;
  QElapsedTimer m_sinceTaken;  // since the port last took a byte, for the stall limit
  long long m_quietAfterUs = 0;
  long long m_cuts = 0;  // abandonments so far: a report may run one in a nested event loop
  bool m_working = false;
  bool m_workAgain = false;
  long long m_pumps = 0;
};
