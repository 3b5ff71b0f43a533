#pragma once
// SendModeController: the send-mode buttons RBManual, RBSel, RBAfterAns and
// RBPeriod, the period field PeriodTX, SendStart "Команда из файла",
// CiklSend and the period timer TimerPeriod, bound to a SendScheduler. It
// owns the send-mode box (ui/LogPanel) and SendStart.
// The period timer wakes when the next periodic send is due, not every
// millisecond.
//
// Selecting a mode (by the user or by a restored setting) sets SendStart and
// CiklSend enabled as the mode wants and starts TimerPeriod for "Период,
// мс:" (and starts it again whenever CiklSend and "Период, мс:" are
// both ticked and it is stopped). The only stop of the timer is the end of a
// periodic run through a command file without CiklSend. PeriodTX
// takes digits only, typed, pasted or dropped, at most five of them. The
// period tick, the after-answer step (run for every rendered received
// packet) and "Команда из файла" send the console line as it stands, or the
// next command of a loaded command file, through the send path.

#include <QObject>
#include <string>
#include <vector>

#include "records/LineText.h"
#include "sending/SendScheduler.h"

class Clock;
class ConsoleController;
class Notifier;
class PortWriter;
class QTimer;
class QWidget;
class SerialLink;
struct CommandFileControls;
struct SendModeBox;
class TransmitController;

class SendModeController : public QObject {
  Q_OBJECT
 public:
  // The longest the period timer sleeps between looks while a periodic
  // send can come due, and in another mode (see armPeriodTimer).
  static constexpr int kPeriodIdleMs = 100;
  static constexpr int kPeriodAsleepMs = 1000;

  // `files` holds SendStart; `window` is where its notices open.
  SendModeController(SendModeBox& modes, CommandFileControls& files, QWidget& window,
                     ConsoleController& console, TransmitController& transmit, SerialLink& link,
                     PortWriter& writer, Clock& clock, Notifier& notifier);

  void RBManualClick() { select(SendMode::Manual); }
  void RBSelClick() { select(SendMode::OnSelection); }
  void RBAfterAnsClick() { select(SendMode::AfterAnswer); }
  void RBPeriodClick() { select(SendMode::Period); }
  void SendStartClick() { StartSendCommands(); }
  void StartSendCommands();
  void TimerPeriodTimer();
  void SendAfterAnswer();
  // The writer's output has all gone (PortWriter::drained, from the event
  // loop): an answer that came while a command's wait ran is answered now.
  void outputDone();
  // A connection was made: with SendAsReconn ticked, a loaded command file
  // starts, otherwise the console line goes out once.
  void sendOnConnect();

  // The command file view: a file's commands become the source from the
  // first one; closing returns to the console line. `encoding` is the
  // file's own: each command goes out converted to the line's.
  void loadCommandFile(std::vector<std::string> commands, LineEncoding encoding) {
    m_fileEncoding = encoding;
    m_scheduler.loadCommandFile(std::move(commands));
  }
  // A command of the loaded file as the line's bytes.
  std::string commandForLine(const std::string& command) const;
  LineEncoding commandFileEncoding() const { return m_fileEncoding; }
  void closeCommandFile() { m_scheduler.closeCommandFile(); }
  bool CommandFileLoaded() const { return m_scheduler.commandFileLoaded(); }

  const SendScheduler& scheduler() const { return m_scheduler; }
  QTimer* periodTimer() { return m_timerPeriod; }
  // "При выборе" is selected: a chosen macro or command goes out at once.
  bool sendsOnSelect() const;
  // CiklSend, offered while a command file is shown.
  void showCyclicOption(bool shown);

 private:
  void select(SendMode mode);
  void carryOut(const SendScheduler::Step& step);
  void armPeriodTimer(int t);
  void allSent();
  void keepCyclicPeriod();

  SendModeBox& m_modes;
  CommandFileControls& m_files;
  QWidget& m_window;
  QTimer* m_timerPeriod;
  ConsoleController& m_console;
  TransmitController& m_transmit;
  SerialLink& m_link;
  PortWriter& m_writer;
  Clock& m_clock;
  Notifier& m_notifier;
  SendScheduler m_scheduler;
  LineEncoding m_fileEncoding = LineEncoding::Cp1251;
  // The end notice is open: packets rendered meanwhile may step on, but
  // never stack a second notice over it.
  bool m_noticeOpen = false;
};
