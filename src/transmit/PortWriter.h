#pragma once
// PortWriter: puts the bytes of every send on the port without ever making
// the event loop wait for the device. A send is queued behind whatever is
// still going out (OutgoingQueue) and the port gets what it takes at once;
// the rest follows each time the port says it can take more, while the
// window, the receive engine and the supervisor keep running.
//
// Nothing accepted is dropped in silence. Four things end a send early,
// and each writes one line per cut line into the log, saying how many bytes
// of which line did not go out and why:
//  - the port closes (Disconnect, a dropped device): the link's closing
//    hook abandons the queue, together with the output the driver throws
//    away on closing;
//  - the device fails a write (unplugged, hung up);
//  - the device takes nothing for as long as the queue and the driver's
//    output need at the line rate, plus a second (stalled);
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

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <string>

#include "transmit/OutgoingQueue.h"

class TrafficLog;
class SerialLink;

class PortWriter : public QObject {
  Q_OBJECT
 public:
  PortWriter(SerialLink& link, TrafficLog& traffic);
  ~PortWriter() override;

  // Whether a send of `bytes` fits the queue. One that does not is reported
  // in the log (named by `line`) and must not be sent.
  bool admit(size_t bytes, const std::string& line);
  // Queues the bytes of one send (named by `line` in a report) and hands
  // the port what it takes now; refused whole when it does not fit.
  void send(std::string bytes, std::string line);
  // The link is about to let the device go: what has not gone out is
  // abandoned and reported.
  void portClosing();
  // The program is closing: what has not gone out, here or in the driver
  // (which discards it when the port goes), is abandoned and reported.
  void programClosing();

  // Nothing of ours is waiting for the port.
  bool idle() const { return m_queue.empty(); }
  long long pendingBytes() const { return m_queue.pendingBytes(); }
  // The stall limit now running, in ms; -1 while nothing waits.
  int stallLimitMs() const { return m_waiting ? m_stall.interval() : -1; }
  // How often the writer has offered the port bytes: once per send and per
  // wake of the port, so a wait for room adds nothing while the port is full.
  long long pumps() const { return m_pumps; }

  // The port can take more (or has failed): the writable handler.
  void portWritable();
  // The port took nothing for the whole stall limit: the timer's handler.
  void portStalled();

 signals:
  // The queue has just gone empty, all sent or abandoned.
  void drained();

 private:
  enum class Cut { Closed, Failed, Stalled, ProgramClosed };

  void pump();
  void stopWaiting();
  // Empties the queue, then reports: a report may open a message box, and
  // whatever runs inside it must find the writer idle.
  void abandon(Cut why, int discardedByDriver);

  SerialLink& m_link;
  TrafficLog& m_traffic;
  OutgoingQueue m_queue;
  QTimer m_stall;
  bool m_waiting = false;  // for room in the port, with its watch on
  long long m_pumps = 0;
};
