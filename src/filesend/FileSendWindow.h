#pragma once
// FileSendWindow: the window that sends a file to the port ("Отправка
// файла"): the file (a path field and "Обзор…"), the pacing (a delay after
// each character and after each line end, line by line after each answer),
// whether the log shows the bytes, the progress bar with its line of text
// (bytes sent, rate, time left), and "Начать" / "Отменить". One window that
// stays open beside the main one, not modal: the log and the console keep
// working during a transfer. It holds no behaviour: FileSendController
// builds it, binds it and fills it. The protocol chooses how the file goes:
// "Без протокола" sends its bytes with the pacing (a group of its own,
// usable only then), XMODEM, XMODEM-CRC, XMODEM-1K and YMODEM hand it to a
// transfer tool. The group "Приём" receives with XMODEM, XMODEM-CRC, YMODEM
// or ZMODEM into a file (XMODEM carries no name) or a folder. A protocol
// whose tool is not installed is greyed, its hint saying why.

#include <QWidget>

class QCheckBox;
class QComboBox;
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
  QComboBox* Protocol = nullptr;
  QGroupBox* Pacing = nullptr;
  QSpinBox* CharDelay = nullptr;
  QSpinBox* LineDelay = nullptr;
  QCheckBox* AfterAnswer = nullptr;
  QCheckBox* LogBytes = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* ProgressText = nullptr;
  QPushButton* BTStart = nullptr;
  QPushButton* BTCancel = nullptr;
  QGroupBox* Receive = nullptr;
  QComboBox* ReceiveProtocol = nullptr;
  QLineEdit* ReceivePath = nullptr;
  QPushButton* BTChooseTarget = nullptr;
  QPushButton* BTReceive = nullptr;
};
