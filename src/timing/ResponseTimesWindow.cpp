/*
 * Builds the non-modal answer-times window around a given model, which it shows through a sort
 * proxy keyed on kSortRole. The histogram column is drawn by a local delegate, and the table's
 * Ctrl+C is turned into the copyRequested signal instead of Qt's single-cell copy. chosenRows maps
 * the selection back from the proxy so callers can ask the model for its own rows in the order the
 * user sees them.
 */
#include "timing/ResponseTimesWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "timing/ResponseTimesModel.h"

namespace {

// Draws a cell's histogram (the counts under kHistogramRole) as bars.
class HistogramDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The default paint comes first so the cell keeps its background and selection, and the bars
    // go on top.
    QStyledItemDelegate::paint(painter, option, index);
    const QVariantList counts = index.data(ResponseTimesModel::kHistogramRole).toList();
    if (counts.isEmpty()) return;
    // Starting at 1 avoids dividing by zero when every count is 0. With counts {2, 4, 0} and a 40
    // px area, the bars are 20 and 40 px, and the empty bin is skipped.
    int most = 1;
    for (const QVariant& c : counts) most = std::max(most, c.toInt());
    const QRect area = option.rect.adjusted(3, 3, -3, -3);
    // A fractional step spreads the bins evenly. For example, 100 px over 16 bins is 6.25 px each,
    // so bin 3 runs from 18 to 24.
    const double step = static_cast<double>(area.width()) / counts.size();
    // Selected cells paint bars in the highlighted-text colour, so they stay visible on the
    // highlight background.
    const QColor colour = option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                                : option.palette.highlight().color();
    painter->save();
    for (int i = 0; i < counts.size(); ++i) {
      // Integer division rounds down, so a count far below the largest can come out as 0 px and is
      // not drawn.
      const int height = counts[i].toInt() * area.height() / most;
      if (height == 0) continue;
      const int left = area.left() + static_cast<int>(i * step);
      const int right = area.left() + static_cast<int>((i + 1) * step) - 1;
      // The bar stands on the area's bottom edge and is exactly `height` tall. Its width is kept
      // to at least 1 px for narrow columns.
      painter->fillRect(QRect(left, area.bottom() - height + 1, std::max(right - left, 1), height), colour);
    }
    painter->restore();
  }
};

// A table whose Ctrl+C asks the window to copy the chosen rows, not the
// one cell under the cursor.
class RowsTable : public QTableView {
 public:
  RowsTable(QWidget* parent, std::function<void()> copy) : QTableView(parent), m_copy(std::move(copy)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The event is accepted after the callback so QTableView never runs its own copy of the
    // current cell.
    if (event->matches(QKeySequence::Copy)) {
      m_copy();
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
  }

 private:
  std::function<void()> m_copy;
};

}  // namespace

ResponseTimesWindow::ResponseTimesWindow(QWidget* parent, QAbstractItemModel& model)
    : QWidget(parent, Qt::Window) {
  setObjectName("ResponseTimesWindow");
  setWindowTitle(QCoreApplication::translate("ResponseTimesWindow", "Время ответа"));

  auto* measureLabel = new QLabel(QCoreApplication::translate("ResponseTimesWindow", "Время до:"), this);
  ToFirstByte = new QRadioButton(QCoreApplication::translate("ResponseTimesWindow", "&первого байта"), this);
  ToFirstByte->setObjectName("ToFirstByte");
  ToFirstByte->setChecked(true);
  ToFirstByte->setToolTip(QCoreApplication::translate(
      "ResponseTimesWindow", "От отправки команды до первого принятого байта ответа"));
  ToAnswerEnd = new QRadioButton(QCoreApplication::translate("ResponseTimesWindow", "&конца ответа"), this);
  ToAnswerEnd->setObjectName("ToAnswerEnd");
  ToAnswerEnd->setToolTip(QCoreApplication::translate(
      "ResponseTimesWindow", "От отправки команды до конца пакета ответа (по правилам разделения пакетов)"));

  AnswerWait = new QSpinBox(this);
  AnswerWait->setObjectName("AnswerWait");
  AnswerWait->setRange(1, 600000);
  AnswerWait->setSuffix(QCoreApplication::translate("ResponseTimesWindow", " мс"));
  AnswerWait->setAccelerated(true);
  AnswerWait->setToolTip(QCoreApplication::translate(
      "ResponseTimesWindow", "Команда без ответа дольше этого времени считается оставшейся без ответа"));
  auto* waitLabel = new QLabel(QCoreApplication::translate("ResponseTimesWindow", "&Ждать ответа:"), this);
  waitLabel->setBuddy(AnswerWait);

  m_sorted = new QSortFilterProxyModel(this);
  m_sorted->setSourceModel(&model);
  m_sorted->setSortRole(ResponseTimesModel::kSortRole);
  // The table's Ctrl+C reaches the controller only through copyRequested, the same signal the copy
  // button's owner can react to.
  Table = new RowsTable(this, [this] { emit copyRequested(); });
  Table->setObjectName("Table");
  Table->setModel(m_sorted);
  Table->setSortingEnabled(true);
  // Column -1 leaves the view unsorted, in the model's own row order, until a header is clicked.
  Table->sortByColumn(-1, Qt::AscendingOrder);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setWordWrap(false);
  Table->verticalHeader()->setVisible(false);
  Table->horizontalHeader()->setStretchLastSection(true);
  // The delegate is parented to the table, so it is destroyed with it.
  Table->setItemDelegateForColumn(ResponseTimesModel::kHistogram, new HistogramDelegate(Table));
  Table->setToolTip(QCoreApplication::translate(
      "ResponseTimesWindow",
      "Времена ответа по каждой команде; щелчок по заголовку сортирует, Ctrl+C копирует"));
  Table->setColumnWidth(ResponseTimesModel::kCommand, 150);
  // The figures take the room of their header; the histogram the rest.
  for (int c = ResponseTimesModel::kSent; c < ResponseTimesModel::kHistogram; ++c)
    Table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setMinimumSectionSize(40);

  Summary = new QLabel(this);
  Summary->setObjectName("Summary");
  Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Summary->setToolTip(
      QCoreApplication::translate("ResponseTimesWindow", "Всего команд, отправок и оставшихся без ответа"));
  BTCopy = new QPushButton(QCoreApplication::translate("ResponseTimesWindow", "К&опировать"), this);
  BTCopy->setObjectName("BTCopy");
  BTCopy->setToolTip(QCoreApplication::translate(
      "ResponseTimesWindow",
      "Скопировать выделенные строки (или всю таблицу) как текст с табуляциями (Ctrl+C)"));
  BTReset = new QPushButton(QCoreApplication::translate("ResponseTimesWindow", "&Сбросить"), this);
  BTReset->setObjectName("BTReset");
  BTReset->setToolTip(
      QCoreApplication::translate("ResponseTimesWindow", "Забыть все времена и начать счёт заново"));

  auto* top = new QHBoxLayout;
  top->addWidget(measureLabel);
  top->addWidget(ToFirstByte);
  top->addWidget(ToAnswerEnd);
  top->addStretch();
  top->addWidget(waitLabel);
  top->addWidget(AnswerWait);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Summary, 1);
  bottom->addWidget(BTCopy);
  bottom->addWidget(BTReset);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(Table, 1);
  column->addLayout(bottom);
  resize(900, 380);
}

std::vector<int> ResponseTimesWindow::chosenRows() const {
  QSet<int> picked;
  // selectedIndexes holds one index per selected cell, so the set collapses a row's cells into one
  // entry.
  for (const QModelIndex& index : Table->selectionModel()->selectedIndexes()) picked.insert(index.row());
  std::vector<int> rows;
  // Walking the proxy rows keeps the display order. Each row is mapped to its source row for the
  // model. With nothing selected, every row is taken: if proxy rows 0 and 2 are selected and map
  // to source rows 4 and 1, the result is {4, 1}.
  for (int r = 0; r < m_sorted->rowCount(); ++r)
    if (picked.isEmpty() || picked.contains(r))
      rows.push_back(m_sorted->mapToSource(m_sorted->index(r, 0)).row());
  return rows;
}
