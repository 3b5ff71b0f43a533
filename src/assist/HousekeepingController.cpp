/*
 * Keeps the clock label showing the time of day and drives the hover help's countdowns. A
 * single-shot precise timer re-arms itself from showTime just after each second. The 10 ms coarse
 * tick is started by the hover help's countdownStarted signal. Each tick refreshes the clock label
 * and runs DwellStep, and the tick stops itself once no countdown remains.
 */
#include "assist/HousekeepingController.h"

#include <QLabel>

#include "assist/HoverHelpController.h"
#include "platform/Clock.h"
#include "ui/LogPanel.h"

HousekeepingController::HousekeepingController(ClockLabel& clockLabel, Clock& clock,
                                               HoverHelpController& hoverHelp)
    : m_clockLabel(clockLabel), m_clock(clock), m_hoverHelp(hoverHelp), m_customFunctions(new QTimer(this)) {
  m_customFunctions->setObjectName("CustomFunctions");
  m_customFunctions->setInterval(10);
  m_customFunctions->setTimerType(Qt::CoarseTimer);
  connect(m_customFunctions, &QTimer::timeout, this, &HousekeepingController::CustomFunctionsTimer);
  m_secondTimer.setSingleShot(true);
  m_secondTimer.setTimerType(Qt::PreciseTimer);
  connect(&m_secondTimer, &QTimer::timeout, this, &HousekeepingController::showTime);
  connect(&m_hoverHelp, &HoverHelpController::countdownStarted, this, [this] {
    // start() on a running QTimer restarts its interval, so without this check a steady stream of
    // pointer moves would keep postponing the tick.
    if (!m_customFunctions->isActive()) m_customFunctions->start();
  });
}

void HousekeepingController::CustomFunctionsTimer() {
  keepInStep();
  m_hoverHelp.DwellStep();
  // Stopping after DwellStep makes the tick that ends the last countdown the final one, so an idle
  // program gets no 10 ms wake-ups.
  if (!m_hoverHelp.counting()) m_customFunctions->stop();
}

void HousekeepingController::keepInStep() {
  showTime();
}

void HousekeepingController::showTime() {
  // Only a changed text is set: the label would otherwise repaint for nothing.
  const LocalTime now = m_clock.now();
  // The hour is unpadded and the minutes and seconds have two digits: 9 h 5 min 7 s reads
  // "9:05:07".
  const QString time = QStringLiteral("%1:%2:%3")
                           .arg(now.hour)
                           .arg(now.minute, 2, 10, QLatin1Char('0'))
                           .arg(now.second, 2, 10, QLatin1Char('0'));
  // TextTime is the label this controller writes into.
  if (m_clockLabel.TextTime->text() != time) m_clockLabel.TextTime->setText(time);
  // A millisecond into the next second, so the label never lags it by a tick.
  m_secondTimer.start(1000 - now.millisecond + 1);
}
