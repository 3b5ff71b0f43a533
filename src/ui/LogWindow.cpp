#include "ui/LogWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

namespace {

// Space between the text and the frame, as a text edit leaves it.
constexpr int kMargin = 4;

// The characters a text document takes as the end of a paragraph.
bool isLineBreak(char16_t c) {
  return c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
}

// A text document hands these out as plain spaces and line breaks; the pause
// view, the clipboard and the tests expect the same text from this view.
void asDocumentText(QString& text) {
  for (QChar& c : text) {
    if (c == QChar::Nbsp)
      c = u' ';
    else if (c == QChar::LineSeparator)
      c = u'\n';
  }
}

// One row of a line shaped the way drawText shapes it, for exact positions
// of the characters in it.
class ShapedRow {
 public:
  ShapedRow(QStringView text, const QFont& font, QPaintDevice* device)
      : m_layout(text.toString(), font, device) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    m_row = m_layout.createLine();
    m_layout.endLayout();
  }
  // The column nearest to x, or with onCharacter the column of the character under x.
  int columnAt(qreal x, bool onCharacter) const {
    return m_row.xToCursor(x,
                           onCharacter ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
  }
  qreal x(int column) const { return m_row.cursorToX(column); }

 private:
  QTextLayout m_layout;
  QTextLine m_row;
};

// Double-click selects a run of one kind: word characters, white space, or
// the same other character repeated ("-----").
enum class CharKind { Word, Space, Other };

CharKind kindOf(QChar c) {
  if (c.isLetterOrNumber() || c.isMark() || c == u'_') return CharKind::Word;
  return c.isSpace() ? CharKind::Space : CharKind::Other;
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
  });
  invalidateFont();
}

void LogWindow::appendPlainText(const QString& text) {
  // Like a text document: an entry opens a new line unless the log is still
  // completely empty.
  if (m_lines.size() > 1 || !m_lines.front().isEmpty()) {
    m_lines.emplace_back();
    m_rowCounts.push_back(0);
  }
  insertText(text);
  contentChanged();
}

void LogWindow::insertText(const QString& text) {
  m_rowCounts.back() = 0;
  const QChar* chars = text.constData();
  const qsizetype size = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = chars[i].unicode();
    if (!isLineBreak(c)) continue;
    m_lines.back() += QStringView(chars + start, i - start);
    if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') ++i;
    m_lines.emplace_back();
    m_rowCounts.push_back(0);
    start = i + 1;
  }
  // The common entry has no line break: share its buffer instead of copying.
  if (start == 0 && m_lines.back().isEmpty())
    m_lines.back() = text;
  else
    m_lines.back() += QStringView(chars + start, size - start);
}

QString LogWindow::toPlainText() const {
  qsizetype total = static_cast<qsizetype>(m_lines.size()) - 1;
  for (const QString& line : m_lines) total += line.size();
  QString text;
  text.reserve(total);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (i > 0) text += u'\n';
    text += m_lines[i];
  }
  asDocumentText(text);
  return text;
}

void LogWindow::setPlainText(const QString& text) {
  m_lines.assign(1, QString());
  m_rowCounts.assign(1, 0);
  m_anchor = m_cursor = Position();
  m_dragging = false;
  m_dragScrollTimer.stop();
  insertText(text);
  m_pinned = true;
  contentChanged();
}

void LogWindow::clear() {
  setPlainText(QString());
}

void LogWindow::contentChanged() {
  m_rangeDirty = true;
  if (isVisible() && !m_repaintTimer.isActive()) m_repaintTimer.start();
}

void LogWindow::flush() {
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
  int first = static_cast<int>(m_lines.size()) - 1;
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
  int line = static_cast<int>(m_lines.size()) - 1;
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
  painter.fillRect(area, palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  painter.setFont(font());

  const int bottom = std::min(viewport()->height(), area.bottom() + 1);
  const Start start = paintStart();
  const Range selected = selection();
  int y = start.y;
  for (int i = start.line; i < static_cast<int>(m_lines.size()) && y < bottom; ++i) {
    const QString& line = m_lines[i];
    const bool inSelection = selected.from.line <= i && i <= selected.to.line && selected.from != selected.to;
    int from = 0;
    do {
      const int to = rowEnd(line, from);
      if (y + m_lineSpacing > area.top()) {
        if (inSelection)
          paintRow(painter, i, from, to, y, selected);
        else
          painter.drawText(kMargin, y + m_ascent, QString(line.constData() + from, to - from));
      }
      y += m_lineSpacing;
      from = to;
    } while (from < line.size() && y < bottom);
  }
}

void LogWindow::paintRow(QPainter& painter, int lineIndex, int from, int to, int y, const Range& selected) {
  const QString& line = m_lines[lineIndex];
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
    const ShapedRow shaped(text, font(), viewport());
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
    painter.setPen(palette().color(QPalette::Text));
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
  const QString& line = m_lines[lineIndex];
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

void LogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copy();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    event->accept();
    return;
  }
  QScrollBar* bar = verticalScrollBar();
  switch (event->key()) {
    case Qt::Key_PageUp:
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case Qt::Key_Home:
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case Qt::Key_End:
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      // Already at the end, the bar does not move, yet the view follows again.
      if (!m_dragging) m_pinned = true;
      break;
    case Qt::Key_Up:
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

bool LogWindow::event(QEvent* event) {
  // Copy and select-all belong to the view while it has the focus, whatever
  // shortcuts the window holds.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void LogWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  event->accept();
  const QPoint point = event->position().toPoint();
  const bool tripleClick =
      m_afterDoubleClick &&
      event->timestamp() - m_doubleClickTime < quint64(QApplication::doubleClickInterval()) &&
      (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance();
  m_afterDoubleClick = false;
  if (tripleClick) {
    const Position at = positionAt(point, true);
    select({at.line, 0}, {at.line, static_cast<int>(m_lines[at.line].size())});
    return;
  }
  // The text holds still under the mouse until the button is released;
  // stopping before the position is looked up keeps the rows where they are.
  m_pinnedBeforeDrag = m_pinned;
  m_pinned = false;
  m_dragging = true;
  m_dragPoint = point;
  const Position at = positionAt(point, false);
  select(event->modifiers() & Qt::ShiftModifier ? m_anchor : at, at);
}

void LogWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) {
    QAbstractScrollArea::mouseMoveEvent(event);
    return;
  }
  event->accept();
  m_dragPoint = event->position().toPoint();
  const bool beyond = m_dragPoint.y() < 0 || m_dragPoint.y() >= viewport()->height();
  if (!beyond)
    m_dragScrollTimer.stop();
  else if (!m_dragScrollTimer.isActive())
    m_dragScrollTimer.start();
  select(m_anchor, positionAt(m_dragPoint, false));
}

void LogWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  // The release after a double-click or a triple-click ends no drag.
  if (!m_dragging) return;
  endDrag();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (hasSelection() && clipboard->supportsSelection())
    clipboard->setText(selectedText(), QClipboard::Selection);
}

void LogWindow::endDrag() {
  m_dragging = false;
  m_dragScrollTimer.stop();
  // A click that selected nothing goes back to following the end if the
  // view was following or is at the end; a selection keeps the view still.
  if (hasSelection()) return;
  const QScrollBar* bar = verticalScrollBar();
  if (m_pinnedBeforeDrag || bar->value() >= bar->maximum()) {
    m_pinned = true;
    contentChanged();
  }
}

void LogWindow::dragScroll() {
  const int height = viewport()->height();
  const int beyond = m_dragPoint.y() < 0 ? m_dragPoint.y() : std::max(0, m_dragPoint.y() - height + 1);
  if (!m_dragging || beyond == 0) {
    m_dragScrollTimer.stop();
    return;
  }
  // Faster the farther the mouse is from the text.
  const int lines = 1 + std::abs(beyond) / m_lineSpacing;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + (beyond < 0 ? -lines : lines));
  select(m_anchor, positionAt(m_dragPoint, false));
}

void LogWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    selectWordAt(event->position().toPoint());
    m_afterDoubleClick = true;
    m_doubleClickTime = event->timestamp();
    m_doubleClickPoint = event->position().toPoint();
  }
  // Whoever handles the double-click finds the word already selected.
  emit mouseDoubleClicked();
}

void LogWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createContextMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

QMenu* LogWindow::createContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* copyAction = menu->addAction(QStringLiteral("Копировать"), this, [this] { copy(); });
  copyAction->setShortcuts(QKeySequence::Copy);
  copyAction->setEnabled(hasSelection());
  QAction* selectAllAction = menu->addAction(QStringLiteral("Выделить всё"), this, [this] { selectAll(); });
  selectAllAction->setShortcuts(QKeySequence::SelectAll);
  return menu;
}

void LogWindow::hideEvent(QHideEvent* event) {
  QAbstractScrollArea::hideEvent(event);
  // A hidden view gets no release; the drag ends here.
  if (m_dragging) endDrag();
}

LogWindow::Position LogWindow::clamped(Position position) const {
  const int last = static_cast<int>(m_lines.size()) - 1;
  if (position.line > last) return {last, static_cast<int>(m_lines[last].size())};
  if (position.line < 0) return {};
  position.column = std::clamp(position.column, 0, static_cast<int>(m_lines[position.line].size()));
  return position;
}

LogWindow::Range LogWindow::selection() const {
  const Position anchor = clamped(m_anchor);
  const Position cursor = clamped(m_cursor);
  return anchor < cursor ? Range{anchor, cursor} : Range{cursor, anchor};
}

bool LogWindow::hasSelection() const {
  const Range range = selection();
  return range.from != range.to;
}

QString LogWindow::selectedText() const {
  const Range range = selection();
  QString text;
  for (int i = range.from.line; i <= range.to.line; ++i) {
    const QString& line = m_lines[i];
    const int from = i == range.from.line ? range.from.column : 0;
    const int to = i == range.to.line ? range.to.column : static_cast<int>(line.size());
    if (i > range.from.line) text += u'\n';
    text += QStringView(line).sliced(from, to - from);
  }
  asDocumentText(text);
  return text;
}

void LogWindow::selectAll() {
  const int last = static_cast<int>(m_lines.size()) - 1;
  select({0, 0}, {last, static_cast<int>(m_lines[last].size())});
}

void LogWindow::copy() const {
  if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void LogWindow::select(Position anchor, Position cursor) {
  const bool had = hasSelection();
  m_anchor = anchor;
  m_cursor = cursor;
  if (had || hasSelection()) viewport()->update();
}

LogWindow::Position LogWindow::positionAt(QPoint point, bool onCharacter) {
  if (m_rangeDirty || m_rowsWidth != wrapWidth()) updateScrollRange();
  // Above or below the view counts as its top or bottom row, so only the
  // rows on screen are ever walked.
  const int y = std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1));
  const int last = static_cast<int>(m_lines.size()) - 1;
  const Start start = paintStart();
  if (y < start.y) return {start.line, 0};
  int top = start.y;
  for (int i = start.line; i <= last; ++i) {
    const QString& line = m_lines[i];
    int from = 0;
    do {
      const int to = rowEnd(line, from);
      if (y < top + m_lineSpacing) {
        const ShapedRow shaped(QStringView(line).sliced(from, to - from), font(), viewport());
        int column = from + shaped.columnAt(point.x() - kMargin, onCharacter);
        // Past the end of a wrapped row is still on its last character.
        if (onCharacter && to > from) column = std::min(column, to - 1);
        return {i, std::clamp(column, from, to)};
      }
      top += m_lineSpacing;
      from = to;
    } while (from < line.size());
  }
  return {last, static_cast<int>(m_lines[last].size())};
}

void LogWindow::selectWordAt(QPoint point) {
  const Position at = positionAt(point, true);
  const QString& line = m_lines[at.line];
  const int size = static_cast<int>(line.size());
  if (size == 0) {
    select(at, at);
    return;
  }
  const int i = std::min(at.column, size - 1);
  const QChar c = line[i];
  const CharKind kind = kindOf(c);
  auto sameRun = [&](QChar d) { return kindOf(d) == kind && (kind != CharKind::Other || d == c); };
  int from = i;
  int to = i + 1;
  while (from > 0 && sameRun(line[from - 1])) --from;
  while (to < size && sameRun(line[to])) ++to;
  // Never split a surrogate pair.
  if (from > 0 && line[from].isLowSurrogate()) --from;
  if (to < size && line[to].isLowSurrogate()) ++to;
  select({at.line, from}, {at.line, to});
}

void LogWindow::scrollContentsBy(int, int) {
  // Scrolling during a range update is repainted by whoever started it.
  if (!m_adjusting) viewport()->update();
}
