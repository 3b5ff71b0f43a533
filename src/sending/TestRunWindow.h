#pragma once
// TestRunWindow: the window of a test file ("Прогон теста"): the file's
// path, its steps in a table (name, command, expectation, then the verdict,
// the times to the first byte and to the end of the answer, and the answer
// as the log shows it), whether to stop at the first failure, how many
// times to run the steps (0: until stopped), "Старт" / "Стоп", a progress
// bar and the summary line. Not modal: the log and the console stay usable
// beside it. It holds no behaviour: TestRunController builds, binds and
// fills it.

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TestRunWindow : public QWidget {
  Q_OBJECT
 public:
  enum Column { kName, kCommand, kExpect, kVerdict, kFirstByte, kAnswerEnd, kAnswer, kColumnCount };

  explicit TestRunWindow(QWidget* parent);

  QLabel* FileName = nullptr;
  QTableWidget* Steps = nullptr;
  QCheckBox* StopAtFailure = nullptr;
  QSpinBox* Repeat = nullptr;
  QPushButton* BTStart = nullptr;
  QPushButton* BTStop = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* Summary = nullptr;
};
