#include "sending/SendModeController.h"

#include <QCheckBox>
#include <QCoreApplication>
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
#include "ui/LogPanel.h"
#include "ui/MacroPanel.h"

SendModeController::SendModeController(SendModeBox& modes, CommandFileControls& files, QWidget& window,
                                       ConsoleController& console, TransmitController& transmit,
                                       SerialLink& link, PortWriter& writer, Clock& clock, Notifier& notifier)
    : m_modes(modes),
      m_files(files),
      m_window(window),
      m_timerPeriod(new QTimer(this)),
      m_console(console),
      m_transmit(transmit),
      m_link(link),
      m_writer(writer),
      m_clock(clock),
      m_notifier(notifier) {
  m_timerPeriod->setObjectName("TimerPeriod");
  m_timerPeriod->setInterval(1);
  m_timerPeriod->setTimerType(Qt::PreciseTimer);
  // A validator judges every insertion, so a paste or a drop holding
  // anything but digits is refused whole, like a typed letter.
  m_modes.PeriodTX->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_modes.PeriodTX));

  const auto onSelect = [this](QRadioButton* button, void (SendModeController::*handler)()) {
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (this->*handler)();
    });
  };
  onSelect(m_modes.RBManual, &SendModeController::RBManualClick);
  onSelect(m_modes.RBSel, &SendModeController::RBSelClick);
  onSelect(m_modes.RBAfterAns, &SendModeController::RBAfterAnsClick);
  onSelect(m_modes.RBPeriod, &SendModeController::RBPeriodClick);
  connect(m_files.SendStart, &QPushButton::clicked, this, &SendModeController::SendStartClick);
  connect(m_timerPeriod, &QTimer::timeout, this, &SendModeController::TimerPeriodTimer);
  // A new period counts from the next millisecond, not from a wake planned
  // for the old one.
  connect(m_modes.PeriodTX, &QLineEdit::textChanged, this, [this] {
    if (m_timerPeriod->isActive()) m_timerPeriod->start(1);
  });
  connect(m_modes.CiklSend, &QCheckBox::toggled, this, &SendModeController::keepCyclicPeriod);
  connect(m_modes.RBPeriod, &QRadioButton::toggled, this, &SendModeController::keepCyclicPeriod);
}

void SendModeController::keepCyclicPeriod() {
  // Cyclic sending from a file in the period mode keeps the period timer
  // running: ticking CiklSend after a finished run starts it again.
  if (m_modes.CiklSend->isChecked() && m_modes.RBPeriod->isChecked() && !m_timerPeriod->isActive())
    m_timerPeriod->start();
}

std::string SendModeController::commandForLine(const std::string& command) const {
  const LineEncoding line = m_transmit.lineEncoding();
  return m_fileEncoding == line ? command : linetext::convert(command, m_fileEncoding, line);
}

bool SendModeController::sendsOnSelect() const {
  return m_modes.RBSel->isChecked();
}

void SendModeController::showCyclicOption(bool shown) {
  m_modes.CiklSend->setVisible(shown);
  if (shown) m_modes.CiklSend->setEnabled(SendScheduler::effectsOf(m_scheduler.mode()).ciklSendEnabled);
}

void SendModeController::select(SendMode mode) {
  const ModeEffects effects = m_scheduler.selectMode(mode);
  m_files.SendStart->setEnabled(effects.sendStartEnabled);
  m_modes.CiklSend->setEnabled(effects.ciklSendEnabled);
  if (effects.startTimer) m_timerPeriod->start(1);
}

void SendModeController::StartSendCommands() {
  carryOut(m_scheduler.startSendCommands());
}

void SendModeController::TimerPeriodTimer() {
  const int t = SendScheduler::periodClockMs(m_clock.now());
  carryOut(m_scheduler.periodTick(t, Cp1251::fromUnicode(m_modes.PeriodTX->text()), m_link.PortOpen(),
                                  m_writer.idle(), m_modes.CiklSend->isChecked()));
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
  QTimer* timer = m_timerPeriod;
  if (!timer->isActive()) return;
  const std::optional<int> wait = m_scheduler.periodWaitMs(t, Cp1251::fromUnicode(m_modes.PeriodTX->text()));
  int interval = kPeriodAsleepMs;
  if (wait) interval = m_link.PortOpen() ? std::clamp(*wait, 1, kPeriodIdleMs) : kPeriodIdleMs;
  if (timer->interval() != interval) timer->setInterval(interval);
}

void SendModeController::SendAfterAnswer() {
  if (!m_link.PortOpen()) return;
  using Outgoing = SendScheduler::Outgoing;
  const Outgoing outgoing = m_writer.idle()               ? Outgoing::None
                            : m_writer.pendingBytes() > 0 ? Outgoing::Bytes
                                                          : Outgoing::LineSteps;
  carryOut(m_scheduler.afterAnswer(m_link.port().bytesWaiting(), m_modes.CiklSend->isChecked(), outgoing));
}

void SendModeController::outputDone() {
  const bool open = m_link.PortOpen();
  carryOut(
      m_scheduler.outputDone(open ? m_link.port().bytesWaiting() : 0, m_modes.CiklSend->isChecked(), open));
}

void SendModeController::sendOnConnect() {
  if (!m_modes.SendAsReconn->isChecked()) return;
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
      m_transmit.SendPortData(commandForLine(step.command));
      return;
    case Action::StartTimer:
      m_timerPeriod->start(1);
      return;
    case Action::AllSent:
      allSent();
      return;
    case Action::StopTimerAllSent:
      // Stopped before the notice, so no tick runs inside it.
      m_timerPeriod->stop();
      m_timerPeriod->setInterval(1);
      allSent();
      return;
  }
}

void SendModeController::allSent() {
  if (m_noticeOpen) return;
  BusyGuard open(m_noticeOpen);
  m_notifier.message(&m_window, QCoreApplication::translate("SendModeController", "Все команды отправлены"));
}
