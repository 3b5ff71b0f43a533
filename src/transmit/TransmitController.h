#pragma once
// TransmitController: SendPortData, the one send operation. Every source of
// outgoing data hands it one line; it announces the line (the console
// records it in the history), appends the tail with its checksums, encodes,
// hands the TrafficLog one record of the line (which counts it and echoes it
// into the log), and hands the bytes to the PortWriter, which puts them on
// the port behind any earlier line still going out.
// A HEX line with something other than a digit or a space where a digit
// belongs is refused whole: the TrafficLog gets a notice naming the
// character and its place, and nothing is recorded or sent (the history
// still has the line, to be called back and corrected). So is a line that
// would overfill the writer's queue, with the writer's notice.
// With the port closed it shows the port-error window and does nothing
// else. SendBusy drops a send that arrives while another call is in progress
// (from a nested message loop) and is released on every path; it has nothing
// to do with lines queued in the writer, which all go out in turn.
//
// Stale input (answers nobody waited for) is discarded before a line only
// while nothing of ours is on its way: the writer is idle and the driver
// holds none of our output. The output queue is never emptied before a
// write: everything in it is an earlier line of ours, and on Linux emptying
// it can only cut that line (a UART still sending it, or a pseudo-terminal,
// which cannot tell what it holds, whose far end has not read it yet).
// TxByteTotal counts the bytes SendPortData accepts, when it accepts them;
// bytes that later fail to go out are reported in the log by the writer.
// A line may carry actions on the port's line between its bytes ([DTR=1],
// [RTS=0], [BREAK], [BREAK=ms], [WAIT=ms]: LineActions.h): the line is
// still one record, shown and kept in the history as typed, and counted by
// its bytes alone; the writer takes each action in its place.

#include <QObject>
#include <functional>
#include <string>

#include "records/LineText.h"
#include "transmit/LineActions.h"

class Clock;
class LogView;
class Notifier;
class TrafficLog;
class PortWriter;
class QDialog;
class SerialLink;

class TransmitController : public QObject {
  Q_OBJECT
 public:
  // log: the output mode; traffic: where the sent line is recorded.
  TransmitController(SerialLink& link, PortWriter& writer, LogView& log, TrafficLog& traffic, Clock& clock,
                     Notifier& notifier);

  // The tail as typed (AddStrCmd's text as bytes), asked for every line;
  // unset means none. Set by the assembly to the console's answer.
  std::function<std::string()> tailText;

  // `line` is in the line's text encoding (lineEncoding()): a source that
  // holds text of its own encoding (a stored macro, a command file)
  // converts it first (records/LineText).
  void SendPortData(const std::string& line);
  // The line's text encoding, which the log owns.
  LineEncoding lineEncoding() const;

  // The length of the break a bare [BREAK] sends, in ms (1..10 000;
  // 250 until the line controls set it).
  void setBreakMs(int ms);
  int breakMs() const { return m_breakMs; }

  // The window shown when sending with the port closed; it exists only once
  // start-up has finished.
  void setOpenPortErrorWindow(QDialog* window) { m_openPortError = window; }
  bool SendBusy() const { return m_sendBusy; }

 signals:
  // A line is about to go out (the port is open and the line not empty),
  // before anything is encoded: the history records it here.
  void lineAccepted(const std::string& line);

 private:
  void transmit(const std::string& line);

  SerialLink& m_link;
  PortWriter& m_writer;
  LogView& m_log;
  TrafficLog& m_traffic;
  Clock& m_clock;
  Notifier& m_notifier;
  QDialog* m_openPortError = nullptr;
  bool m_sendBusy = false;
  int m_breakMs = kDefaultBreakMs;
};
