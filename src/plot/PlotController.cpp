/*
 * Feeds the bytes of received reads into the plot's series while its window is shown, each read's
 * week-clock time turned into seconds since the first point after a clear. Whether the last byte
 * seen ended a line is tracked even while closed, so opening can skip a line already under way.
 * The window's clear, CSV and PNG requests are handled here and go out through the Notifier and
 * FileStore.
 */
#include "plot/PlotController.h"

#include <QBuffer>
#include <QFrame>
#include <QPixmap>
#include <QPushButton>

#include "platform/FileStore.h"
#include "platform/Notifier.h"
#include "plot/PlotView.h"
#include "plot/PlotWindow.h"
#include "receive/PacketAssembler.h"
#include "ui/LogPanel.h"

PlotController::PlotController(PlotControls& controls, FileStore& files, Notifier& notifier)
    : m_files(files), m_notifier(notifier), m_button(controls.BTPlot) {
  connect(m_button, &QPushButton::clicked, this, &PlotController::open);
}

PlotController::~PlotController() = default;

bool PlotController::isOpen() const {
  return m_window && m_window->isVisible();
}

void PlotController::open() {
  if (!m_window) {
    // The window is made once and kept; closing only hides it, so these connections are made only
    // once.
    m_window = std::make_unique<PlotWindow>(m_data);
    connect(m_window.get(), &PlotWindow::clearRequested, this, &PlotController::clear);
    connect(m_window.get(), &PlotWindow::csvRequested, this, &PlotController::exportCsv);
    connect(m_window.get(), &PlotWindow::pngRequested, this, &PlotController::exportPng);
  }
  // Only on a real reopen: the splitter forgets any part line from before, and a read that last
  // ended mid-line makes the next line be skipped.
  if (!isOpen()) {
    m_lines.reset();
    m_skipToLineEnd = !m_atLineStart;
  }
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
}

void PlotController::traffic(const TrafficRecord& record) {
  if (record.direction == Direction::Received && !record.transfer) received(record.bytes, record.timeUs);
}

void PlotController::received(std::string_view bytes, long long weekUs) {
  if (bytes.empty()) return;
  const char last = bytes.back();
  // Set before the open check, so open() knows this even while the plot is closed.
  m_atLineStart = last == '\r' || last == '\n';
  if (!isOpen()) return;
  if (m_skipToLineEnd) {
    const size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) return;
    m_skipToLineEnd = false;
    // The prefix removed stops at the line-end byte, so the splitter gets that byte first.
    bytes.remove_prefix(end);
  }
  // Every line of one read gets the same time.
  const double now = secondsAt(weekUs);
  bool added = false;
  const LineEncoding encoding = lineEncoding ? lineEncoding() : LineEncoding::Cp1251;
  m_lines.feed(bytes, [&](std::string_view line) {
    std::vector<PlotField> fields = parsePlotLine(line);
    if (encoding == LineEncoding::Cp1251)
      for (PlotField& field : fields)
        if (linetext::hasNonAscii(field.name)) field.name = linetext::toUtf8(field.name, encoding);
    if (m_data.addLine(fields, now)) added = true;
  });
  if (added) m_window->view().dataChanged();
}

double PlotController::secondsAt(long long weekUs) {
  // The week clock returns to 0 on Monday morning: carry on from there.
  long long us = weekUs;
  // Any step back counts as a wrap. Example: last us is kWeekUs - 1000 with no carry; a read at
  // 500 is behind it, so the carry becomes kWeekUs and us is kWeekUs + 500.
  if (us + m_wrapUs < m_lastUs) m_wrapUs += PacketAssembler::kWeekUs;
  us += m_wrapUs;
  m_lastUs = us;
  if (m_startUs < 0) m_startUs = us;
  // Example: start at 2000000 us and us at 3500000 gives 1.5 seconds.
  return static_cast<double>(us - m_startUs) / 1e6;
}

void PlotController::clear() {
  m_data.clear();
  // The next point starts the clock at zero; the wrap carry and last time stay, so a wrap is still
  // seen.
  m_startUs = -1;
  // The view's columns of the old points go, and a paused view freezes on the empty plot.
  if (m_window) m_window->view().setFrozen(m_window->paused());
}

void PlotController::exportCsv() {
  const QString path =
      m_notifier.saveFile(m_window.get(), QStringLiteral("plot.csv"), QStringLiteral("CSV (*.csv)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  const FileResult written = m_files.writeAtomically(path.toStdString(), m_data.csv());
  if (!written.ok) m_notifier.error(m_window.get(), QString::fromLocal8Bit(written.error));
}

void PlotController::exportPng() {
  const QString path =
      m_notifier.saveFile(m_window.get(), QStringLiteral("plot.png"), QStringLiteral("PNG (*.png)"));
  if (path.isEmpty()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Only the view is grabbed, not the window around it.
  m_window->view().grab().save(&buffer, "PNG");
  const FileResult written = m_files.writeAtomically(
      path.toStdString(), std::string_view(png.constData(), static_cast<size_t>(png.size())));
  if (!written.ok) m_notifier.error(m_window.get(), QString::fromLocal8Bit(written.error));
}
