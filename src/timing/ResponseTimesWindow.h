#pragma once
// ResponseTimesWindow: "Время ответа", the answer times of every command sent:
// whether they run to the first byte or to the end of the answer, how long
// a command waits for an answer before it counts as unanswered, the table
// (ResponseTimesModel, sorted by a click on a column's header, a small
// histogram per command drawn in its last column), "Копировать" (Ctrl+C:
// the selected rows, or all, as tab-separated text) and "Сбросить", with a
// line that sums the table up. Not modal. It holds no behaviour beyond
// showing the model: ResponseTimesController binds it.

#include <QWidget>
#include <vector>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;

class ResponseTimesWindow : public QWidget {
  Q_OBJECT
 public:
  ResponseTimesWindow(QWidget* parent, QAbstractItemModel& model);

  // The model's rows of the selection in the order shown, or all of them
  // when nothing is selected.
  std::vector<int> chosenRows() const;

  QRadioButton* ToFirstByte = nullptr;
  QRadioButton* ToAnswerEnd = nullptr;
  QSpinBox* AnswerWait = nullptr;
  QTableView* Table = nullptr;
  QLabel* Summary = nullptr;
  QPushButton* BTCopy = nullptr;
  QPushButton* BTReset = nullptr;

 signals:
  // Ctrl+C in the table.
  void copyRequested();

 private:
  QSortFilterProxyModel* m_sorted = nullptr;
};
