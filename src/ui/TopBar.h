#pragma once
// TopBar: Panel1, the bar across the top of the main window, built with every
// control at its design geometry with its design caption and hint. Its
// controls come in three regions, one per owner:
//   PortControls  the port settings, BTConnect .. ComStopBits and AutoConnect
//                 (serial/: the port chooser and the connection);
//   LogControls   the separation time (TimeOutRx, TimeOutAns), the log filter
//                 and the log buttons (receive/);
//   ViewControls  the font size arrows and the colour, mode and about
//                 buttons (assist/: the appearance).
// buildTopBar() makes the controls and connects nothing: each owner's
// controller does. Called once by TForm1's constructor, after the form has
// its font.

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class UpDownArrows;

struct PortControls {
  QPushButton* BTConnect = nullptr;
  QPushButton* BTRescan = nullptr;
  QComboBox* ComPort = nullptr;
  QComboBox* BaudRate = nullptr;
  QComboBox* ComBits = nullptr;
  QComboBox* ComStopBits = nullptr;
  QCheckBox* AutoConnect = nullptr;
};

struct LogControls {
  UpDownArrows* TimeOutRx = nullptr;
  QLabel* TimeOutAns = nullptr;
  QLineEdit* FiltrLog = nullptr;
  QPushButton* BTLog = nullptr;
  QPushButton* StartLog = nullptr;
  QPushButton* StartStop = nullptr;
};

struct ViewControls {
  UpDownArrows* Srift = nullptr;
  QLabel* SriftText = nullptr;
  QPushButton* BTPalitra = nullptr;
  QPushButton* MonDialog = nullptr;
  QPushButton* BtInfo = nullptr;
};

struct TopBar {
  QFrame* Panel1 = nullptr;
  PortControls port;
  LogControls log;
  ViewControls view;
};

TopBar buildTopBar(QWidget& form);
