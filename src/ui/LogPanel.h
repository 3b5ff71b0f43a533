#pragma once
// LogPanel: the strip between the log and the macro panel, built with every
// control at its design geometry. Its regions, one per owner:
//   ClockLabel     TextTime, the time of day (assist/: the housekeeping);
//   OutputModeBox  OutMode: VisTime, RBASCII selected, RBHEX (receive/);
//   SendModeBox    InputMode: Label1, the four send-mode radio buttons with
//                  RBManual selected, PeriodTX, SendAsReconn and the hidden
//                  CiklSend, set in rows at their captions' widths
//                  (sending/);
//   StatisticsBox  PStats with its counters and BTClrStat (receive/);
//   PlotControls   BTPlot above the clock, which opens the plot (plot/).
// PStats starts at the panel's right edge; the layout applier keeps it
// there. buildLogPanel() connects nothing. Called once by TForm1's
// constructor.

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct ClockLabel {
  QLabel* TextTime = nullptr;
};

struct OutputModeBox {
  QFrame* OutMode = nullptr;
  QCheckBox* VisTime = nullptr;
  QRadioButton* RBASCII = nullptr;
  QRadioButton* RBHEX = nullptr;
};

struct SendModeBox {
  QFrame* InputMode = nullptr;
  QLabel* Label1 = nullptr;
  QRadioButton* RBManual = nullptr;
  QRadioButton* RBAfterAns = nullptr;
  QRadioButton* RBSel = nullptr;
  QRadioButton* RBPeriod = nullptr;
  QLineEdit* PeriodTX = nullptr;
  QCheckBox* SendAsReconn = nullptr;
  QCheckBox* CiklSend = nullptr;
};

struct StatisticsBox {
  QFrame* PStats = nullptr;
  QLabel* LSend = nullptr;
  QLabel* LRead = nullptr;
  QLabel* MinTimeWait = nullptr;
  QLabel* MaxTimeWait = nullptr;
  QPushButton* BTClrStat = nullptr;
};

struct PlotControls {
  QPushButton* BTPlot = nullptr;
};

// The strip itself is the frame named LogPanel.
struct LogPanelRegion {
  QFrame* LogPanel = nullptr;
  ClockLabel clock;
  OutputModeBox output;
  SendModeBox sendMode;
  StatisticsBox stats;
  PlotControls plot;
};

LogPanelRegion buildLogPanel(QWidget& form);
