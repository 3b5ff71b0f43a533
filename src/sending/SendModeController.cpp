#include "sending/SendModeController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>

#include "core/BusyGuard.h"
#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "sending/ConsoleController.h"
#include "serial/SerialLink.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"
#include "ui/TForm1.h"

SendModeController::SendModeController(TForm1& form, ConsoleController& console, TransmitController& transmit,
                                       SerialLink& link, PortWriter& writer, Clock& clock, Notifier& notifier)
    : m_form(form),
      m_console(console),
      m_transmit(transmit),
      m_link(link),
      m_writer(writer),
      m_clock(clock),
      m_notifier(notifier) {
  // A validator judges every insertion, so a paste or a drop holding
  // anything but digits is refused whole, like a typed letter.
  form.PeriodTX->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), form.PeriodTX));

  const auto onSelect = [this](QRadioButton* button, void (SendModeController::*handler)()) {
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (this->*handler)();
    });
  };
  onSelect(form.RBManual, &SendModeController::RBManualClick);
  onSelect(form.RBSel, &SendModeController::RBSelClick);
  onSelect(form.RBAfterAns, &SendModeController::RBAfterAnsClick);
  onSelect(form.RBPeriod, &SendModeController::RBPeriodClick);
  connect(form.SendStart, &QPushButton::clicked, this, &SendModeController::SendStartClick);
  connect(form.TimerPeriod, &QTimer::timeout, this, &SendModeController::TimerPeriodTimer);
  // A new period counts from the next millisecond, not from a wake planned
  // for the old one.
  connect(form.PeriodTX, &QLineEdit::textChanged, this, [this] {
    if (m_form.TimerPeriod->isActive()) m_form.TimerPeriod->start(1);
  });
}

void SendModeController::select(SendMode mode) {
  const ModeEffects effects = m_scheduler.selectMode(mode);
  m_form.SendStart->setEnabled(effects.sendStartEnabled);
  m_form.CiklSend->setEnabled(effects.ciklSendEnabled);
  if (effects.startTimer) m_form.TimerPeriod->start(1);
}

void SendModeController::StartSendCommands() {
  carryOut(m_scheduler.startSendCommands());
}

void SendModeController::TimerPeriodTimer() {
  const int t = SendScheduler::periodClockMs(m_clock.now());
  carryOut(m_scheduler.periodTick(t, Cp1251::fromUnicode(m_form.PeriodTX->text()), m_link.PortOpen(),
                                  m_writer.idle(), m_form.CiklSend->isChecked()));
  // The send takes its time (the echo, the log file), and a new interval
  // runs from when it is set: the wait is measured from now, or the next
  // tick would come late and a late send restarts the period's grid.
  armPeriodTimer(SendScheduler::periodClockMs(m_clock.now()));
}

void SendModeController::armPeriodTimer(int t) {
  // The timer wakes when the next send is due rather than every
  // millisecond: every kPeriodIdleMs at most while one can come due (the
  // port may open meanwhile, and midnight restarts the count), every
  // kPeriodAsleepMs in another mode or without a period (selecting the mode
  // and typing a period restart it at once). While a send is due but
  // earlier output is still going out it looks every millisecond.
  QTimer* timer = m_form.TimerPeriod;
  if (!timer->isActive()) return;
  const std::optional<int> wait = m_scheduler.periodWaitMs(t, Cp1251::fromUnicode(m_form.PeriodTX->text()));
  int interval = kPeriodAsleepMs;
  if (wait) interval = m_link.PortOpen() ? std::clamp(*wait, 1, kPeriodIdleMs) : kPeriodIdleMs;
  if (timer->interval() != interval) timer->setInterval(interval);
}

void SendModeController::SendAfterAnswer() {
  if (!m_link.PortOpen()) return;
  carryOut(m_scheduler.afterAnswer(m_link.port().bytesWaiting(), m_form.CiklSend->isChecked()));
}

void SendModeController::sendOnConnect() {
  if (m_scheduler.commandFileLoaded())
    StartSendCommands();
  else
    m_console.sendConsoleLine();
}

void SendModeController::carryOut(const SendScheduler::Step& step) {
  using Action = SendScheduler::Action;
  switch (step.action) {
    case Action::None:
      return;
    case Action::SendConsoleLine:
      m_console.sendConsoleLine();
      return;
    case Action::SendCommand:
      m_transmit.SendPortData(step.command);
      return;
    case Action::StartTimer:
      m_form.TimerPeriod->start(1);
      return;
    case Action::AllSent:
      allSent();
      return;
    case Action::StopTimerAllSent:
      // Stopped before the notice, so no tick runs inside it.
      m_form.TimerPeriod->stop();
      m_form.TimerPeriod->setInterval(1);
      allSent();
      return;
  }
}

void SendModeController::allSent() {
  if (m_noticeOpen) return;
  BusyGuard open(m_noticeOpen);
  m_notifier.message(&m_form, QStringLiteral("Все команды отправлены"));
}
