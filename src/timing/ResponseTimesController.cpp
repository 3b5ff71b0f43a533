/*
 * Feeds every traffic record into ResponseTimes, turning a sent command's text into UTF-8 first,
 * and builds the window on first show, wiring its answer-wait box, measure choice, copy and reset
 * to this controller. One single-shot timer drives updates. Traffic starts it only while the
 * window is visible and the timer is idle, so changes show at most every kRefreshMs. refresh()
 * settles waits that ran out by the clock, updates the model and the summary line, and rearms the
 * timer while a command still waits.
 */
#include "timing/ResponseTimesController.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/Clock.h"
#include "receive/WeekClock.h"
#include "records/LineText.h"
#include "timing/ResponseTimesModel.h"
#include "timing/ResponseTimesWindow.h"

ResponseTimesController::ResponseTimesController(QPushButton* button, QWidget& mainWindow, Clock& clock)
    : m_mainWindow(mainWindow),
      m_clock(clock),
      m_model(std::make_unique<ResponseTimesModel>(m_times, nullptr)) {
  m_refresh.setSingleShot(true);
  connect(&m_refresh, &QTimer::timeout, this, &ResponseTimesController::refresh);
  if (button) connect(button, &QPushButton::clicked, this, &ResponseTimesController::show);
}

ResponseTimesController::~ResponseTimesController() {
  // m_window is a QPointer: if the main window, its parent, already deleted it, the pointer is
  // null and the delete does nothing.
  delete m_window;
}

void ResponseTimesController::traffic(const TrafficRecord& record) {
  if (record.direction == Direction::Sent && !record.text.empty()) {
    // Commands are named in UTF-8, whatever the line's encoding was when
    // each went out: the same command is one row in both.
    const std::string name =
        linetext::toUtf8(record.text, lineEncoding ? lineEncoding() : LineEncoding::Cp1251);
    TrafficRecord named = record;
    named.text = name;
    m_times.record(named);
  } else {
    m_times.record(record);
  }
  scheduleRefresh();
}

void ResponseTimesController::scheduleRefresh() {
  if (m_window && m_window->isVisible() && !m_refresh.isActive()) m_refresh.start(kRefreshMs);
}

void ResponseTimesController::setAnswerWaitMs(int ms) {
  m_times.setAnswerWaitUs(static_cast<long long>(ms) * 1000);
  // Writing the box emits valueChanged, which calls back here. The check ends that loop: the user
  // sets 500, this runs with 500, the box already shows 500, and nothing more happens.
  if (m_window && m_window->AnswerWait->value() != ms) m_window->AnswerWait->setValue(ms);
}

void ResponseTimesController::ensureWindow() {
  if (m_window) return;
  m_window = new ResponseTimesWindow(&m_mainWindow, *m_model);
  // Set before the connect below, so this first value does not call back into setAnswerWaitMs.
  m_window->AnswerWait->setValue(answerWaitMs());
  connect(m_window->AnswerWait, &QSpinBox::valueChanged, this, &ResponseTimesController::setAnswerWaitMs);
  connect(m_window->ToAnswerEnd, &QRadioButton::toggled, this, [this](bool toEnd) {
    m_model->setMeasure(toEnd ? ResponseTimesModel::Measure::AnswerEnd
                              : ResponseTimesModel::Measure::FirstByte);
  });
  connect(m_window->BTCopy, &QPushButton::clicked, this, &ResponseTimesController::copy);
  connect(m_window->BTReset, &QPushButton::clicked, this, &ResponseTimesController::reset);
  connect(m_window, &ResponseTimesWindow::copyRequested, this, &ResponseTimesController::copy);
}

void ResponseTimesController::show() {
  ensureWindow();
  refresh();
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
}

void ResponseTimesController::refresh() {
  m_times.settle(WeekClockUs(m_clock.now()));
  m_model->refresh();
  showSummary();
  // A command still waiting is counted unanswered once its wait is out.
  if (m_times.waiting() && m_window && m_window->isVisible())
    m_refresh.start(std::max(kRefreshMs, answerWaitMs() / 4));
}

void ResponseTimesController::showSummary() {
  if (!m_window) return;
  long long sent = 0;
  long long unanswered = 0;
  for (const ResponseTimes::Row& row : m_times.rows()) {
    sent += row.sent;
    unanswered += row.unanswered;
  }
  m_window->Summary->setText(
      QCoreApplication::translate("ResponseTimesController", "Команд: %1, отправлено: %2, без ответа: %3")
          .arg(m_times.rows().size())
          .arg(sent)
          .arg(unanswered));
}

void ResponseTimesController::copy() {
  if (!m_window) return;
  // chosenRows() gives model row indices; tabSeparated writes them in that order.
  QGuiApplication::clipboard()->setText(m_model->tabSeparated(m_window->chosenRows()));
}

void ResponseTimesController::reset() {
  m_times.clear();
  // The refresh lets the model see the new clears() count and reset itself.
  refresh();
}
