#pragma once
// SendModeController: the send-mode buttons RBManual, RBSel, RBAfterAns and
// RBPeriod, the period field PeriodTX, SendStart and the period timer
// TimerPeriod, bound to a SendScheduler.
//
// Selecting a mode (by the user or by a restored setting) sets SendStart and
// CiklSend enabled as the mode wants and starts TimerPeriod for "Период,
// мс:"; nothing here ever stops the timer. PeriodTX takes digits only, typed,
// pasted or dropped, at most five of them. The period tick and the
// after-answer step (run for every rendered received packet) send the
// console line as it stands through the console.

#include <QObject>

#include "sending/SendScheduler.h"

class Clock;
class ConsoleController;
class PortWriter;
class SerialLink;
class TForm1;

class SendModeController : public QObject {
  Q_OBJECT
 public:
  SendModeController(TForm1& form, ConsoleController& console, SerialLink& link, PortWriter& writer,
                     Clock& clock);

  void RBManualClick() { select(SendMode::Manual); }
  void RBSelClick() { select(SendMode::OnSelection); }
  void RBAfterAnsClick() { select(SendMode::AfterAnswer); }
  void RBPeriodClick() { select(SendMode::Period); }
  void SendStartClick() { StartSendCommands(); }
  void StartSendCommands();
  void TimerPeriodTimer();
  void SendAfterAnswer();

  const SendScheduler& scheduler() const { return m_scheduler; }

 private:
  void select(SendMode mode);
  void carryOut(SendScheduler::Action action);

  TForm1& m_form;
  ConsoleController& m_console;
  SerialLink& m_link;
  PortWriter& m_writer;
  Clock& m_clock;
  SendScheduler m_scheduler;
};
