#pragma once
// PortWriter: puts the bytes of every send on the port without ever making
// the event loop wait for the device. A send is queued behind whatever is
// still going out (OutgoingQueue) and the port gets what it takes at once;
// the rest follows each time the port says it can take more, while the
// window, the receive poll and the supervisor keep running.
//
// Nothing accepted is dropped in silence. Three things end a send early,
// and each writes one line per cut line into the log, saying how many bytes
// of which line did not go out and why:
//  - the port closes (Disconnect, a dropped device): the link's closing
//    hook abandons the queue, together with the output the driver throws
//    away on closing;
//  - the device fails a write (unplugged, hung up);
//  - the device takes nothing for as long as the queue and the driver's
//    output need at the line rate, plus a second (stalled).
//
// Why the event loop and not a thread: the port is read by the 1 ms receive
// tick and closed by the supervisor, both on the UI thread. A writer thread
// would need a lock around every port call and could still write into a
// descriptor that was just closed and handed to another file. The port is
// non-blocking, so a write-ready notifier gives the same liveness on the
// one thread, and the port switches it off before its descriptor goes.
// Owned by the assembly; TransmitController is its only sender.

#include <QObject>
#include <QTimer>
#include <string>

#include "transmit/OutgoingQueue.h"

class TrafficLog;
class SerialLink;

class PortWriter : public QObject {
  Q_OBJECT
 public:
  PortWriter(SerialLink& link, TrafficLog& traffic);
  ~PortWriter() override;

  // Queues the bytes of one send (named by `line` in a report) and hands
  // the port what it takes now.
  void send(std::string bytes, std::string line);
  // The link is about to let the device go: what has not gone out is
  // abandoned and reported.
  void portClosing();

  // Nothing of ours is waiting for the port.
  bool idle() const { return m_queue.empty(); }
  long long pendingBytes() const { return m_queue.pendingBytes(); }
  // The stall limit now running, in ms; -1 while nothing waits.
  int stallLimitMs() const { return m_waiting ? m_stall.interval() : -1; }

  // The port can take more (or has failed): the writable handler.
  void portWritable();
  // The port took nothing for the whole stall limit: the timer's handler.
  void portStalled();

 private:
  enum class Cut { Closed, Failed, Stalled };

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
};
