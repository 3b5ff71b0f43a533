#include "ui/layout/LayoutApplier.h"

#include <QEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <vector>

#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/layout/RowLayout.h"

namespace {

void setIfMoved(QWidget* widget, const layout::Rect& rect) {
  const QRect target = toQRect(rect);
  if (widget->geometry() != target) widget->setGeometry(target);
}

}  // namespace

LayoutApplier::LayoutApplier(TForm1& form) : QObject(&form), m_form(form) {
  m_form.installEventFilter(this);
  m_form.LogPanel->installEventFilter(this);
}

bool LayoutApplier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && (watched == &m_form || watched == m_form.LogPanel)) relayout();
  return false;
}

void LayoutApplier::relayout() {
  const layout::Size client{m_form.width(), m_form.height()};
  const layout::MainGeometry next = layout::arrange(read(), m_client, client);
  // Recorded before the geometry is set: a resize that setting it causes
  // runs a nested pass, which must not apply the same change again.
  m_client = client;
  write(next);
}

layout::MainGeometry LayoutApplier::read() const {
  layout::MainGeometry g;
  g.Panel1 = fromQRect(m_form.Panel1->geometry());
  g.MainWindow = fromQRect(m_form.MainWindow->geometry());
  g.SecondWindow = fromQRect(m_form.SecondWindow->geometry());
  g.LogPanel = fromQRect(m_form.LogPanel->geometry());
  g.MainPanel = fromQRect(m_form.MainPanel->geometry());
  g.PStats = fromQRect(m_form.PStats->geometry());
  return g;
}

void LayoutApplier::write(const layout::MainGeometry& g) {
  setIfMoved(m_form.Panel1, g.Panel1);
  setIfMoved(m_form.MainWindow, g.MainWindow);
  setIfMoved(m_form.SecondWindow, g.SecondWindow);
  setIfMoved(m_form.LogPanel, g.LogPanel);
  setIfMoved(m_form.MainPanel, g.MainPanel);
  setIfMoved(m_form.PStats, g.PStats);
}

QRect toQRect(const layout::Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

layout::Rect fromQRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

int placeInRow(std::initializer_list<QWidget*> widgets, int left, int top, int height, int gap) {
  std::vector<int> widths;
  widths.reserve(widgets.size());
  for (const QWidget* widget : widgets) widths.push_back(widget->sizeHint().width());
  const layout::Row row = layout::placeInRow(widths, left, top, height, gap);
  auto cell = row.cells.begin();
  for (QWidget* widget : widgets) widget->setGeometry(toQRect(*cell++));
  return row.next;
}
