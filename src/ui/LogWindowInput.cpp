// The log view's input: keys, the mouse, selecting and copying, the
// context menu. Storage, layout and painting are in LogWindow.cpp.
#include "ui/LogWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "ui/LogWindowText.h"

using namespace logwindow;

namespace {

// Double-click selects a run of one kind: word characters, white space, or
// the same other character repeated ("-----").
enum class CharKind { Word, Space, Other };

CharKind kindOf(QChar c) {
  if (c.isLetterOrNumber() || c.isMark() || c == u'_') return CharKind::Word;
  return c.isSpace() ? CharKind::Space : CharKind::Other;
}

}  // namespace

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
  if (event->matches(QKeySequence::Find)) {
    openFind();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape && findOpen()) {
    closeFind();
    event->accept();
    return;
  }
  QScrollBar* bar = verticalScrollBar();
  // Already at the top, going up asks for what lies before.
  if (bar->value() == bar->minimum() &&
      (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_Home || event->key() == Qt::Key_Up))
    emit scrolledToTop();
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
    select({at.line, 0}, {at.line, m_lines.length(at.line)});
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

void LogWindow::wheelEvent(QWheelEvent* event) {
  const QScrollBar* bar = verticalScrollBar();
  const bool atTop = bar->value() == bar->minimum();
  QAbstractScrollArea::wheelEvent(event);
  if (atTop && event->angleDelta().y() > 0) emit scrolledToTop();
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
  QAction* copyAction =
      menu->addAction(QCoreApplication::translate("LogWindowInput", "Копировать"), this, [this] { copy(); });
  copyAction->setShortcuts(QKeySequence::Copy);
  copyAction->setEnabled(hasSelection());
  QAction* selectAllAction = menu->addAction(QCoreApplication::translate("LogWindowInput", "Выделить всё"),
                                             this, [this] { selectAll(); });
  selectAllAction->setShortcuts(QKeySequence::SelectAll);
  QAction* findAction =
      menu->addAction(QCoreApplication::translate("LogWindowInput", "Найти…"), this, [this] { openFind(); });
  findAction->setShortcuts(QKeySequence::Find);
  if (!m_menuActions.empty()) {
    menu->addSeparator();
    for (QAction* action : m_menuActions) menu->addAction(action);
    menu->setToolTipsVisible(true);
  }
  return menu;
}

void LogWindow::hideEvent(QHideEvent* event) {
  QAbstractScrollArea::hideEvent(event);
  // A hidden view gets no release; the drag ends here.
  if (m_dragging) endDrag();
}

LogWindow::Position LogWindow::clamped(Position position) const {
  const int last = m_lines.count() - 1;
  if (position.line > last) return {last, m_lines.length(last)};
  if (position.line < 0) return {};
  position.column = std::clamp(position.column, 0, m_lines.length(position.line));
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
    const QString line = m_lines.text(i);
    const int from = i == range.from.line ? range.from.column : 0;
    const int to = i == range.to.line ? range.to.column : static_cast<int>(line.size());
    if (i > range.from.line) text += u'\n';
    text += QStringView(line).sliced(from, to - from);
  }
  asDocumentText(text);
  return text;
}

void LogWindow::selectAll() {
  const int last = m_lines.count() - 1;
  select({0, 0}, {last, m_lines.length(last)});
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
  const int last = m_lines.count() - 1;
  const Start start = paintStart();
  if (y < start.y) return {start.line, 0};
  int top = start.y;
  for (int i = start.line; i <= last; ++i) {
    const QString line = m_lines.text(i);
    int from = 0;
    do {
      const int to = rowEnd(line, from);
      if (y < top + m_lineSpacing) {
        const ShapedRow shaped(QStringView(line).sliced(from, to - from), m_drawFont, viewport());
        int column = from + shaped.columnAt(point.x() - kMargin, onCharacter);
        // Past the end of a wrapped row is still on its last character.
        if (onCharacter && to > from) column = std::min(column, to - 1);
        return {i, std::clamp(column, from, to)};
      }
      top += m_lineSpacing;
      from = to;
    } while (from < line.size());
  }
  return {last, m_lines.length(last)};
}

void LogWindow::selectWordAt(QPoint point) {
  const Position at = positionAt(point, true);
  const QString line = m_lines.text(at.line);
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
