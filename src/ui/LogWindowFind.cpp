// The log view's find: the bar over the view, the search through its lines
// and the marks on the matches in view. Storage, layout and painting are in
// LogWindow.cpp, input in LogWindowInput.cpp.
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/FindText.h"
#include "ui/LogFindBar.h"
#include "ui/LogWindow.h"
#include "ui/LogWindowText.h"

using namespace logwindow;

namespace {

// The marks on matches in view: a band of amber under the text, translucent
// so that it reads on every background.
const QColor kMatchBand(255, 200, 0, 150);
constexpr int kFindBarWidth = 300;

}  // namespace

void LogWindow::openFind() {
  if (!m_findBar) {
    m_findBar = new LogFindBar(this);
    connect(m_findBar, &LogFindBar::textChanged, this, &LogWindow::setFindText);
    connect(m_findBar, &LogFindBar::findNext, this, &LogWindow::findNext);
    connect(m_findBar, &LogFindBar::closed, this, &LogWindow::closeFind);
  }
  // A short selection on one line is what the user wants to look for.
  const Range selected = selection();
  if (selected.from.line == selected.to.line && selected.from != selected.to &&
      selected.to.column - selected.from.column <= 100) {
    const QSignalBlocker quiet(m_findBar->field());
    m_findBar->field()->setText(m_lines.text(selected.from.line)
                                    .mid(selected.from.column, selected.to.column - selected.from.column));
    m_findTyped.clear();
  }
  placeFindBar();
  m_findBar->show();
  m_findBar->raise();
  m_findBar->field()->selectAll();
  m_findBar->field()->setFocus(Qt::ShortcutFocusReason);
  if (m_findBar->field()->text() != m_findTyped) setFindText(m_findBar->field()->text());
}

void LogWindow::closeFind() {
  if (!m_findBar) return;
  m_findBar->hide();
  m_findText.clear();
  m_findTyped.clear();
  {
    const QSignalBlocker quiet(m_findBar->field());
    m_findBar->field()->clear();
  }
  setFocus(Qt::OtherFocusReason);
  viewport()->update();
}

bool LogWindow::findOpen() const {
  return m_findBar && m_findBar->isVisible();
}

void LogWindow::placeFindBar() {
  if (!m_findBar) return;
  const QRect area = viewport()->geometry();
  const int width = std::min(kFindBarWidth, area.width());
  const int height = m_findBar->sizeHint().height();
  m_findBar->setGeometry(area.right() + 1 - width, area.top(), width, height);
}

void LogWindow::setFindInHex(bool hex) {
  if (m_findHex == hex) return;
  m_findHex = hex;
  if (!m_findTyped.isEmpty()) setFindText(m_findTyped);
}

void LogWindow::setFindText(const QString& typed) {
  m_findTyped = typed;
  m_findText = typed;
  if (m_findHex) {
    if (const std::optional<std::string> pairs = findtext::asHexPairs(typed.toStdString()))
      m_findText = QString::fromStdString(*pairs);
  }
  viewport()->update();
  if (m_findText.isEmpty()) {
    if (m_findBar) m_findBar->showFound(true);
    return;
  }
  // Typing looks again from where the last match began, or from the top
  // of the view.
  const Range selected = selection();
  const Position from = hasSelection() ? selected.from : Position{paintStart().line, 0};
  selectMatch(from, false);
}

bool LogWindow::findNext(bool backwards) {
  return findFrom(backwards, true);
}

bool LogWindow::findFrom(bool backwards, bool mayLoad) {
  m_findWaits = false;
  if (m_findText.isEmpty()) return false;
  const Range selected = selection();
  Position from;
  if (hasSelection())
    from = backwards ? selected.from : selected.to;
  else
    from = backwards ? Position{m_lines.count() - 1, m_lines.length(m_lines.count() - 1)}
                     : Position{paintStart().line, 0};
  if (backwards && mayLoad && earlierOnDemand) {
    // Going up past the top: the lines before the first are looked in
    // first, once they have come.
    const std::optional<Range> match = matchFrom(from, true);
    const bool round = !match || match->from.line > from.line ||
                       (match->from.line == from.line && match->from.column >= from.column);
    if (round && earlierOnDemand()) {
      m_findWaits = true;
      return false;
    }
  }
  return selectMatch(from, backwards);
}

void LogWindow::earlierArrived(bool brought) {
  if (!m_findWaits) return;
  // The selection stayed on its text: the find goes on from there.
  findFrom(true, brought);
}

bool LogWindow::selectMatch(Position from, bool backwards) {
  const std::optional<Range> match = matchFrom(from, backwards);
  if (m_findBar) m_findBar->showFound(match.has_value());
  if (!match) {
    select(from, from);
    return false;
  }
  select(match->from, match->to);
  showLine(match->from.line);
  return true;
}

std::optional<LogWindow::Range> LogWindow::matchFrom(Position from, bool backwards) const {
  const int count = m_lines.count();
  const int size = static_cast<int>(m_findText.size());
  for (int step = 0; step <= count; ++step) {
    const int line = backwards ? (from.line - step % count + count) % count : (from.line + step) % count;
    const QString text = m_lines.text(line);
    int at = -1;
    if (!backwards) {
      at = static_cast<int>(text.indexOf(m_findText, step == 0 ? from.column : 0, Qt::CaseInsensitive));
      // Back in the line it started from: only what lies before the start.
      if (step == count && at >= from.column) at = -1;
    } else if (step == 0) {
      at = from.column >= size
               ? static_cast<int>(text.lastIndexOf(m_findText, from.column - size, Qt::CaseInsensitive))
               : -1;
    } else {
      at = static_cast<int>(text.lastIndexOf(m_findText, -1, Qt::CaseInsensitive));
      if (step == count && at + size <= from.column) at = -1;
    }
    if (at >= 0) return Range{{line, at}, {line, at + size}};
  }
  return std::nullopt;
}

void LogWindow::showLine(int line) {
  if (m_rangeDirty || m_rowsWidth != wrapWidth()) updateScrollRange();
  QScrollBar* bar = verticalScrollBar();
  const int page = bar->pageStep();
  const int top = paintStart().line;
  // Rows on screen are lines from the top one; a line already there stays put.
  if (line > top && line < top + page - 1) return;
  if (line == top && !pinnedLayout()) return;
  bar->setValue(std::clamp(line - page / 2, 0, bar->maximum()));
}

void LogWindow::paintMatches(QPainter& painter, const QString& line, int from, int to, int y) {
  const int size = static_cast<int>(m_findText.size());
  for (qsizetype at = line.indexOf(m_findText, std::max(0, from - size + 1), Qt::CaseInsensitive);
       at >= 0 && at < to; at = line.indexOf(m_findText, at + 1, Qt::CaseInsensitive)) {
    const int start = std::max(from, static_cast<int>(at));
    const int end = std::min(to, static_cast<int>(at) + size);
    if (end <= start) continue;
    const qreal left = kMargin + rowWidth(line, from, start);
    painter.fillRect(QRectF(left, y, rowWidth(line, start, end), m_lineSpacing), kMatchBand);
  }
}
