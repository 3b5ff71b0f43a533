#include "ui/LogWindow.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/LogWindowText.h"
#include "ui/SentLineColour.h"

using namespace logwindow;

namespace {

// The characters a text document takes as the end of a paragraph.
bool isLineBreak(char16_t c) {
  return c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
}

QColor sentLineColour(const QColor& background, const QColor& text) {
  const sentline::Rgb c = sentline::colourFor({background.red(), background.green(), background.blue()},
                                              {text.red(), text.green(), text.blue()});
  return QColor(c.r, c.g, c.b);
}

// Calls `each` with every line of `text`: '\n', '\r' and "\r\n" (and the
// other paragraph ends of a text document) start a new one.
template <typename Each>
void forEachLine(const QString& text, Each&& each) {
  const QChar* chars = text.constData();
  const qsizetype size = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = chars[i].unicode();
    if (!isLineBreak(c)) continue;
    each(QStringView(chars + start, i - start));
    if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  each(QStringView(chars + start, size - start));
}

// The scroll timer while the mouse is dragged above or below the text.
constexpr int kDragScrollIntervalMs = 50;

}  // namespace

LogWindow::LogWindow(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The view fills every pixel itself.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setCursor(Qt::IBeamCursor);

  m_repaintTimer.setSingleShot(true);
  m_repaintTimer.setInterval(kRepaintIntervalMs);
  connect(&m_repaintTimer, &QTimer::timeout, this, &LogWindow::flush);
  m_dragScrollTimer.setInterval(kDragScrollIntervalMs);
  connect(&m_dragScrollTimer, &QTimer::timeout, this, &LogWindow::dragScroll);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    // Only the user moves the bar outside m_adjusting; at the end the view
    // follows new lines again. A drag decides that when it ends.
    if (!m_adjusting && !m_dragging) m_pinned = value >= verticalScrollBar()->maximum();
    if (!m_adjusting && value == verticalScrollBar()->minimum()) emit scrolledToTop();
  });
  invalidateFont();
}

void LogWindow::appendPlainText(const QString& text, LineTone tone) {
  // Like a text document: an entry opens a new line unless the log is still
  // completely empty.
  if (m_lines.count() > 1 || !m_lines.lastIsEmpty()) {
    m_lines.append({});
    m_rowCounts.push_back(0);
  }
  insertText(text, tone);
  contentChanged();
  emit linesAdded();
}

void LogWindow::insertText(const QString& text, LineTone tone) {
  m_rowCounts.back() = 0;
  m_lines.setTone(m_lines.count() - 1, tone);
  // The text up to the first line break goes on the last line; each line
  // break starts a new one.
  bool first = true;
  forEachLine(text, [&](QStringView piece) {
    if (first) {
      m_lines.extendLast(piece);
      first = false;
    } else {
      m_lines.append(piece, tone);
      m_rowCounts.push_back(0);
    }
  });
}

QString LogWindow::toPlainText() const {
  qsizetype total = m_lines.count() - 1;
  for (int i = 0; i < m_lines.count(); ++i) total += m_lines.length(i);
  QString text;
  text.reserve(total);
  for (int i = 0; i < m_lines.count(); ++i) {
    if (i > 0) text += u'\n';
    text += m_lines.text(i);
  }
  asDocumentText(text);
  return text;
}

void LogWindow::setPlainText(const QString& text, const std::vector<LineTone>& tones) {
  m_lines.clear();
  m_rowCounts.assign(1, 0);
  m_anchor = m_cursor = Position();
  m_dragging = false;
  m_dragScrollTimer.stop();
  insertText(text, LineTone::Plain);
  const int toned = std::min(m_lines.count(), static_cast<int>(tones.size()));
  for (int i = 0; i < toned; ++i) m_lines.setTone(i, tones[static_cast<std::size_t>(i)]);
  m_pinned = true;
  contentChanged();
}

int LogWindow::prependPlainText(const QString& text, const std::vector<LineTone>& tones) {
  LogLines head;
  bool first = true;
  forEachLine(text, [&](QStringView piece) {
    if (first)
      head.extendLast(piece);
    else
      head.append(piece);
    first = false;
  });
  const int added = head.count();
  const int toned = std::min(added, static_cast<int>(tones.size()));
  for (int i = 0; i < toned; ++i) head.setTone(i, tones[static_cast<std::size_t>(i)]);
  if (isEmpty()) {
    setPlainText(QString());
    m_lines = std::move(head);
    m_rowCounts.assign(static_cast<std::size_t>(added), 0);
    contentChanged();
    return added;
  }
  m_lines.prepend(std::move(head));
  m_rowCounts.insert(m_rowCounts.begin(), static_cast<std::size_t>(added), 0);
  // The selection stays on its text, the view on the lines it showed.
  m_anchor.line += added;
  m_cursor.line += added;
  if (!m_pinned) {
    const int top = verticalScrollBar()->value();
    updateScrollRange();
    m_adjusting = true;
    verticalScrollBar()->setValue(top + added);
    m_adjusting = false;
    viewport()->update();
  }
  contentChanged();
  return added;
}

void LogWindow::clear() {
  setPlainText(QString());
}

void LogWindow::contentChanged() {
  m_rangeDirty = true;
  if (!isVisible() || m_repaintTimer.isActive()) return;
  // An entry into a quiet view is shown a moment later (kQuietDelayMs), with
  // whatever else arrives by then: the paint, and the display server's work
  // for it, come after whoever waits on the log file, and entries arriving
  // within that moment share one paint. While entries stream in, the view
  // repaints at most once per interval.
  const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : kRepaintIntervalMs;
  m_repaintTimer.start(static_cast<int>(std::max<qint64>(kQuietDelayMs, kRepaintIntervalMs - since)));
}

void LogWindow::flush() {
  m_sinceFlush.start();
  updateScrollRange();
  viewport()->update();
}

int LogWindow::wrapWidth() const {
  // One pixel of slack against rounding between measured and drawn text.
  return std::max(1, viewport()->width() - 2 * kMargin - 1);
}

int LogWindow::textHeight() const {
  return std::max(m_lineSpacing, viewport()->height() - 2 * kMargin);
}

void LogWindow::updateScrollRange() {
  m_rangeDirty = false;
  if (m_rowsWidth != wrapWidth()) invalidateRows();
  // The last page: as many whole lines from the bottom as fit.
  const int available = textHeight();
  int first = m_lines.count() - 1;
  int used = rowCount(first) * m_lineSpacing;
  while (first > 0) {
    const int height = rowCount(first - 1) * m_lineSpacing;
    if (used + height > available) break;
    used += height;
    --first;
  }
  m_allFits = first == 0 && used <= available;

  QScrollBar* bar = verticalScrollBar();
  m_adjusting = true;
  bar->setSingleStep(1);
  bar->setPageStep(std::max(1, available / std::max(1, m_lineSpacing)));
  bar->setRange(0, first);
  if (m_pinned) bar->setValue(first);
  m_adjusting = false;
}

bool LogWindow::pinnedLayout() const {
  const QScrollBar* bar = verticalScrollBar();
  return !m_allFits && bar->value() >= bar->maximum();
}

LogWindow::Start LogWindow::paintStart() {
  if (!pinnedLayout()) return {verticalScrollBar()->value(), kMargin};
  // Lay out from the bottom line upwards until the top edge is passed; the
  // topmost line may show only its lower rows.
  int y = viewport()->height() - kMargin;
  int line = m_lines.count() - 1;
  for (;;) {
    y -= rowCount(line) * m_lineSpacing;
    if (y <= 0 || line == 0) break;
    --line;
  }
  return {line, y};
}

void LogWindow::paintEvent(QPaintEvent* event) {
  if (m_rangeDirty || m_rowsWidth != wrapWidth()) updateScrollRange();
  QPainter painter(viewport());
  const QRect area = event->rect();
  const QColor background = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  const QColor sent = sentLineColour(background, text);
  painter.fillRect(area, background);
  painter.setFont(m_drawFont);

  const int bottom = std::min(viewport()->height(), area.bottom() + 1);
  const Start start = paintStart();
  const Range selected = selection();
  int y = start.y;
  for (int i = start.line; i < m_lines.count() && y < bottom; ++i) {
    const QString line = m_lines.text(i);
    const bool inSelection = selected.from.line <= i && i <= selected.to.line && selected.from != selected.to;
    const QColor& ink = m_lines.tone(i) == LineTone::Sent ? sent : text;
    painter.setPen(ink);
    int from = 0;
    do {
      const int to = rowEnd(line, from);
      if (y + m_lineSpacing > area.top()) {
        if (!m_findText.isEmpty()) paintMatches(painter, line, from, to, y);
        if (inSelection)
          paintRow(painter, i, from, to, y, selected, ink);
        else
          painter.drawText(kMargin, y + m_ascent, QString(line.constData() + from, to - from));
      }
      y += m_lineSpacing;
      from = to;
    } while (from < line.size() && y < bottom);
  }
}

void LogWindow::paintRow(QPainter& painter, int lineIndex, int from, int to, int y, const Range& selected,
                         const QColor& ink) {
  const QString line = m_lines.text(lineIndex);
  const QString text(line.constData() + from, to - from);
  const int size = static_cast<int>(line.size());
  const int first = std::max(from, lineIndex == selected.from.line ? selected.from.column : 0);
  const int last = std::min(to, lineIndex == selected.to.line ? selected.to.column : size);
  // A selection that goes on to the next line takes the line break with it,
  // shown as a space's width after the line's last row.
  const bool breakSelected = to == size && lineIndex < selected.to.line;
  const bool whole = first == from && last == to && first < last;
  if (first >= last && !breakSelected) {
    painter.drawText(kMargin, y + m_ascent, text);
    return;
  }

  qreal left = 0;
  qreal right = 0;
  if (first >= last) {
    left = right = rowWidth(line, from, to);
  } else if (whole) {
    right = rowWidth(line, from, to);
  } else {
    const ShapedRow shaped(text, m_drawFont, viewport());
    left = shaped.x(first - from);
    right = shaped.x(last - from);
  }
  if (breakSelected) right += advance(u' ');

  if (!whole) painter.drawText(kMargin, y + m_ascent, text);
  const QRectF band(kMargin + left, y, right - left, m_lineSpacing);
  painter.fillRect(band, palette().color(QPalette::Highlight));
  if (first < last) {
    painter.setPen(palette().color(QPalette::HighlightedText));
    if (!whole) painter.setClipRect(band);
    painter.drawText(kMargin, y + m_ascent, text);
    painter.setClipping(false);
    painter.setPen(ink);
  }
}

qreal LogWindow::rowWidth(const QString& line, int from, int to) {
  qreal width = 0;
  for (int i = from; i < to; ++i) width += advance(line[i]);
  return width;
}

int LogWindow::rowEnd(const QString& line, int start) {
  const qreal width = wrapWidth();
  const int size = static_cast<int>(line.size());
  qreal x = 0;
  int i = start;
  while (i < size) {
    const qreal a = advance(line[i]);
    // A row holds at least one character, however narrow the view.
    if (x + a > width && i > start) break;
    x += a;
    ++i;
  }
  return i;
}

int LogWindow::rowCount(int lineIndex) {
  int& rows = m_rowCounts[lineIndex];
  if (rows > 0) return rows;
  const QString line = m_lines.text(lineIndex);
  int from = 0;
  int count = 0;
  do {
    from = rowEnd(line, from);
    ++count;
  } while (from < line.size());
  rows = count;
  return rows;
}

qreal LogWindow::advance(QChar c) {
  const char16_t code = c.unicode();
  if (code < m_commonAdvances.size()) {
    qreal& known = m_commonAdvances[code];
    if (known < 0) known = QFontMetricsF(font()).horizontalAdvance(c);
    return known;
  }
  auto it = m_otherAdvances.find(c);
  if (it == m_otherAdvances.end()) it = m_otherAdvances.insert(c, QFontMetricsF(font()).horizontalAdvance(c));
  return *it;
}

void LogWindow::invalidateFont() {
  // The rows are measured character by character, so they are drawn the same
  // way: without shaping, which would also cost most of a paint of a busy log.
  m_drawFont = font();
  m_drawFont.setStyleStrategy(QFont::PreferNoShaping);
  m_commonAdvances.fill(-1);
  m_otherAdvances.clear();
  const QFontMetrics metrics(font());
  m_lineSpacing = std::max(1, metrics.lineSpacing());
  m_ascent = metrics.ascent();
  invalidateRows();
}

void LogWindow::invalidateRows() {
  std::fill(m_rowCounts.begin(), m_rowCounts.end(), 0);
  m_rowsWidth = wrapWidth();
  m_rangeDirty = true;
}

void LogWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Both the frame and the viewport report here; a new width rewraps, a new
  // height changes the last page.
  if (m_rowsWidth != wrapWidth()) invalidateRows();
  m_rangeDirty = true;
  placeFindBar();
  viewport()->update();
}

void LogWindow::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // Appends made while hidden only marked the view dirty.
  if (m_rangeDirty) updateScrollRange();
}

void LogWindow::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    invalidateFont();
    if (isVisible()) flush();
  } else if (event->type() == QEvent::PaletteChange) {
    viewport()->update();
  }
}
