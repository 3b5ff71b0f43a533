#pragma once
// JournalViewWindow: the window that shows a journal file ("Журнал обмена"),
// of this run or an earlier one: the file (a path field and "Открыть…"), the
// look it is spelt in (ASCII or HEX, time stamps, the separation time that
// cuts packets, the filter), the log as it would have shown with that look,
// and the export of it as text or as CSV, with a progress bar and
// "Отменить" for long journals. Not modal; it holds no behaviour:
// JournalViewer builds it, binds it and fills it.

#include <QWidget>

class LogWindow;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

class JournalViewWindow : public QWidget {
  Q_OBJECT
 public:
  explicit JournalViewWindow(QWidget* parent);

  QLineEdit* FilePath = nullptr;
  QPushButton* BTOpen = nullptr;
  QRadioButton* ViewAscii = nullptr;
  QRadioButton* ViewHex = nullptr;
  QCheckBox* ViewTime = nullptr;
  QCheckBox* ViewSince = nullptr;
  QSpinBox* Separation = nullptr;
  QLineEdit* ViewFilter = nullptr;
  LogWindow* View = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* Status = nullptr;
  QPushButton* BTExportText = nullptr;
  QPushButton* BTExportCsv = nullptr;
  QPushButton* BTCancel = nullptr;
};
