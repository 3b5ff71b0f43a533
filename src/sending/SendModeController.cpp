#include "sending/SendModeController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "sending/ConsoleController.h"
#include "serial/SerialLink.h"
#include "transmit/PortWriter.h"
#include "ui/TForm1.h"

SendModeController::SendModeController(TForm1& form, ConsoleController& console, SerialLink& link,
                                       PortWriter& writer, Clock& clock)
    : m_form(form), m_console(console), m_link(link), m_writer(writer), m_clock(clock) {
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
}

void SendModeController::select(SendMode mode) {
  const ModeEffects effects = m_scheduler.selectMode(mode);
  m_form.SendStart->setEnabled(effects.sendStartEnabled);
  m_form.CiklSend->setEnabled(effects.ciklSendEnabled);
  if (effects.startTimer) m_form.TimerPeriod->start();
}

void SendModeController::StartSendCommands() {
  if (m_scheduler.startSendCommands()) m_form.TimerPeriod->start();
}

void SendModeController::TimerPeriodTimer() {
  const int t = SendScheduler::periodClockMs(m_clock.now());
  carryOut(m_scheduler.periodTick(t, Cp1251::fromUnicode(m_form.PeriodTX->text()), m_link.PortOpen(),
                                  m_writer.idle()));
}

void SendModeController::SendAfterAnswer() {
  if (!m_link.PortOpen()) return;
  carryOut(m_scheduler.afterAnswer(m_link.port().bytesWaiting()));
}

void SendModeController::carryOut(SendScheduler::Action action) {
  switch (action) {
    case SendScheduler::Action::None:
      return;
    case SendScheduler::Action::SendConsoleLine:
      m_console.sendConsoleLine();
      return;
  }
}
