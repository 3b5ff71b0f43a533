#pragma once
// FileSendWindow: the window that sends a file to the port ("Отправка
// файла"): the file (a path field and "Обзор…"), the pacing (a delay after
// each character and after each line end, line by line after each answer),
// whether the log shows the bytes, the progress bar with its line of text
// (bytes sent, rate, time left), and "Начать" / "Отменить". One window that
// stays open beside the main one, not modal: the log and the console keep
// working during a transfer. It holds no behaviour: FileSendController
// builds it, binds it and fills it. The pacing sits in a group of its own,
// so another way of sending can take its place in the same window.

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

class FileSendWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FileSendWindow(QWidget* parent);

  QLineEdit* FilePath = nullptr;
  QPushButton* BTChooseFile = nullptr;
  QGroupBox* Pacing = nullptr;
  QSpinBox* CharDelay = nullptr;
  QSpinBox* LineDelay = nullptr;
  QCheckBox* AfterAnswer = nullptr;
  QCheckBox* LogBytes = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* ProgressText = nullptr;
  QPushButton* BTStart = nullptr;
  QPushButton* BTCancel = nullptr;
};
