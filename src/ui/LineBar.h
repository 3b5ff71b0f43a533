#pragma once
// LineBar: the strip across the bottom of the main window, under the macro
// panel, for the line's own settings and signals. Left to right: parity
// (LParity, CBParity), flow control (LFlowControl, CBFlowControl), the
// line's text encoding (BTEncoding), the DTR
// and RTS toggles, the break button with its length in milliseconds
// (BTBreak, BreakLength, 1..10 000), and the four lamps of the modem status
// lines CTS, DSR, DCD, RI in ModemLamps (one frame, so the hover help has
// one place for them). The lists' items are in the order of the port's
// Parity and FlowControl values. The whole bar is one region owned by
// serial/ (LineControlController); buildLineBar() connects nothing. Its
// controls come after every other control of the window in the tab order.
// Called once by TForm1's constructor.
//
// At the bar's right end, after the lamps, "Файл…" (BTSendFile) opens the
// window that sends a file to the port. It is a region of its own,
// FileSendControls, owned by filesend/; buildFileSendControls() puts it on
// the bar once the bar is built, so it comes last in the tab order; after
// it "Журнал…" (JournalViewControls, owned by journal/) opens a journal.

#include <array>

class LineLamp;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

struct LineBar {
  static constexpr int kLampCount = 4;
  static constexpr int kBreakDefaultMs = 250;
  static constexpr int kBreakLeastMs = 1;
  static constexpr int kBreakMostMs = 10000;

  QFrame* LinePanel = nullptr;
  QLabel* LParity = nullptr;
  QComboBox* CBParity = nullptr;
  QLabel* LFlowControl = nullptr;
  QComboBox* CBFlowControl = nullptr;
  // The line's text encoding, "1251" or "UTF-8" (a click takes the other):
  // placed with the line's settings, but the log's (receive/LogView), which
  // holds the encoding, not LineControlController's.
  QPushButton* BTEncoding = nullptr;
  QPushButton* BTDTR = nullptr;
  QPushButton* BTRTS = nullptr;
  QPushButton* BTBreak = nullptr;
  QSpinBox* BreakLength = nullptr;
  QFrame* ModemLamps = nullptr;
  // CTS, DSR, DCD, RI.
  std::array<LineLamp*, kLampCount> Lamps{};
};

LineBar buildLineBar(QWidget& form);

struct FileSendControls {
  QPushButton* BTSendFile = nullptr;
};

FileSendControls buildFileSendControls(LineBar& bar);

// "Журнал…" (BTJournal), right of "Файл…": opens a journal file in the
// journal window. A region of its own, owned by journal/ (JournalViewer).
struct JournalViewControls {
  QPushButton* BTJournal = nullptr;
};

JournalViewControls buildJournalViewControls(LineBar& bar, const FileSendControls& fileSend);

// "Отклики…" (BTResponses), right of "Журнал…": opens the table of answer
// times. A region of its own, owned by timing/ (ResponseTimesController).
struct ResponseTimesControls {
  QPushButton* BTResponses = nullptr;
};

ResponseTimesControls buildResponseTimesControls(LineBar& bar, const JournalViewControls& journalView);
