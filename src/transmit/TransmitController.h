#pragma once
// TransmitController: SendPortData, the one send operation. Every source of
// outgoing data hands it one line; it records the line in the history,
// appends the tail with its checksums, encodes, echoes into the log (when the
// echo passes the filter), counts, and hands the bytes to the PortWriter,
// which puts them on the port behind any earlier line still going out.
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

#include <QObject>
#include <functional>
#include <string>

class Clock;
class CommandHistory;
class LogView;
class Notifier;
class PortWriter;
class QDialog;
class SerialLink;
class TForm1;
struct ByteTotals;

class TransmitController : public QObject {
  Q_OBJECT
 public:
  TransmitController(TForm1& form, SerialLink& link, PortWriter& writer, CommandHistory& history,
                     LogView& log, ByteTotals& totals, Clock& clock, Notifier& notifier);

  void SendPortData(const std::string& line);

  // The window shown when sending with the port closed; it exists only once
  // start-up has finished.
  void setOpenPortErrorWindow(QDialog* window) { m_openPortError = window; }
  // Runs after a line has entered the history (the history drop-down may
  // need refilling).
  std::function<void()> onHistoryChanged;

  bool SendBusy() const { return m_sendBusy; }

 private:
  void transmit(const std::string& line);

  TForm1& m_form;
  SerialLink& m_link;
  PortWriter& m_writer;
  CommandHistory& m_history;
  LogView& m_log;
  ByteTotals& m_totals;
  Clock& m_clock;
  Notifier& m_notifier;
  QDialog* m_openPortError = nullptr;
  bool m_sendBusy = false;
};
