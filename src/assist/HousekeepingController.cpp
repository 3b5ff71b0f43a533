#include "assist/HousekeepingController.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "assist/HoverHelpController.h"
#include "platform/Clock.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"

HousekeepingController::HousekeepingController(TForm1& form, Clock& clock, HoverHelpController& hoverHelp)
    : m_form(form), m_clock(clock), m_hoverHelp(hoverHelp) {
  connect(m_form.CustomFunctions, &QTimer::timeout, this, &HousekeepingController::CustomFunctionsTimer);
  m_secondTimer.setSingleShot(true);
  m_secondTimer.setTimerType(Qt::PreciseTimer);
  connect(&m_secondTimer, &QTimer::timeout, this, &HousekeepingController::showTime);

  TForm1& f = m_form;
  connect(f.AutoConnect, &QCheckBox::toggled, this, &HousekeepingController::superviseConnection);
  connect(f.CiklSend, &QCheckBox::toggled, this, &HousekeepingController::keepCyclicPeriod);
  connect(f.RBPeriod, &QRadioButton::toggled, this, &HousekeepingController::keepCyclicPeriod);
  f.MainStrCmd->installEventFilter(this);
  f.FastOldCmd->installEventFilter(this);
  // Emptied after the append that passed the limit has been dealt with, as
  // a tick would.
  connect(f.MainWindow, &LogWindow::linesAdded, this, [this] {
    if (m_limitPending || m_form.MainWindow->blockCount() <= kMaxLogLines) return;
    m_limitPending = true;
    QMetaObject::invokeMethod(this, &HousekeepingController::limitLog, Qt::QueuedConnection);
  });
  connect(&m_hoverHelp, &HoverHelpController::countdownStarted, this, [this] {
    if (!m_form.CustomFunctions->isActive()) m_form.CustomFunctions->start();
  });
}

void HousekeepingController::CustomFunctionsTimer() {
  keepInStep();
  m_hoverHelp.DwellStep();
  if (!m_hoverHelp.counting()) m_form.CustomFunctions->stop();
}

void HousekeepingController::keepInStep() {
  superviseConnection();
  followConsoleWidth();
  limitLog();
  showTime();
  keepCyclicPeriod();
}

bool HousekeepingController::eventFilter(QObject* watched, QEvent* event) {
  // The console line's width changes with the layout; the drop-down
  // follows once the resize is over, and is checked again when it opens.
  const bool console = watched == m_form.MainStrCmd && event->type() == QEvent::Resize;
  const bool dropDown =
      watched == m_form.FastOldCmd && (event->type() == QEvent::Resize || event->type() == QEvent::Show);
  if ((console || dropDown) && !m_widthPending) {
    m_widthPending = true;
    QMetaObject::invokeMethod(this, &HousekeepingController::followConsoleWidth, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void HousekeepingController::superviseConnection() {
  QTimer* supervisor = m_form.CheckConnect;
  const bool supervise = m_form.AutoConnect->isChecked();
  if (supervise && !supervisor->isActive()) supervisor->start();
  if (!supervise && supervisor->isActive()) supervisor->stop();
}

void HousekeepingController::followConsoleWidth() {
  m_widthPending = false;
  if (m_form.FastOldCmd->width() != m_form.MainStrCmd->width())
    m_form.FastOldCmd->resize(m_form.MainStrCmd->width(), m_form.FastOldCmd->height());
}

void HousekeepingController::limitLog() {
  m_limitPending = false;
  if (m_form.MainWindow->blockCount() > kMaxLogLines) m_form.MainWindow->clear();
}

void HousekeepingController::showTime() {
  // Only a changed text is set: the label would otherwise repaint for nothing.
  const LocalTime now = m_clock.now();
  const QString time = QStringLiteral("%1:%2:%3")
                           .arg(now.hour)
                           .arg(now.minute, 2, 10, QLatin1Char('0'))
                           .arg(now.second, 2, 10, QLatin1Char('0'));
  if (m_form.TextTime->text() != time) m_form.TextTime->setText(time);
  // A millisecond into the next second, so the label never lags it by a tick.
  m_secondTimer.start(1000 - now.millisecond + 1);
}

void HousekeepingController::keepCyclicPeriod() {
  // Cyclic sending from a file in the period mode keeps the period timer
  // running: ticking CiklSend after a finished run starts it again.
  if (m_form.CiklSend->isChecked() && m_form.RBPeriod->isChecked() && !m_form.TimerPeriod->isActive())
    m_form.TimerPeriod->start();
}
