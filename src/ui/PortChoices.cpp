#include "ui/PortChoices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStandardItemModel>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kLabelRole = Qt::UserRole + 1;

// An editable chooser puts an item's edit text into the field; the list
// paints its display text. One model item holds both as one value, so
// the label is kept aside and shown in the list's place.
class LabelledItems : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) {
      const QVariant label = QStandardItemModel::data(index, kLabelRole);
      if (label.isValid()) return label;
    }
    return QStandardItemModel::data(index, role);
  }
};

}  // namespace

namespace portchoices {

void install(QComboBox* chooser) {
  chooser->setModel(new LabelledItems(chooser));
}

void add(QComboBox* chooser, const QString& name, const QString& label, const QString& hint) {
  chooser->addItem(name);
  const int index = chooser->count() - 1;
  if (!label.isEmpty() && label != name) chooser->setItemData(index, label, kLabelRole);
  if (!hint.isEmpty()) chooser->setItemData(index, hint, Qt::ToolTipRole);
}

int find(const QComboBox* chooser, const QString& name) {
  for (int i = 0; i < chooser->count(); ++i)
    if (chooser->itemText(i) == name) return i;
  return -1;
}

QString label(const QComboBox* chooser, int index) {
  return chooser->model()->data(chooser->model()->index(index, 0), Qt::DisplayRole).toString();
}

void fitOpenList(QComboBox* chooser) {
  QAbstractItemView* list = chooser->view();
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int i = 0; i < chooser->count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(label(chooser, i)));
  // The item's margins on both sides, the list's frame, and room for a
  // scroll bar when the list is longer than it shows.
  const int margins = 4 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 20;
  const int scrollBar = chooser->count() > chooser->maxVisibleItems()
                            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            : 0;
  list->setMinimumWidth(widest + margins + 2 * list->frameWidth() + scrollBar);
}

}  // namespace portchoices
