#pragma once
// FormViews: what the readers of many controls are given instead of the
// whole window. Each holds only the controls its reader needs, as plain
// widgets; TForm1 makes them from its regions. (The settings have no view:
// each subsystem offers the settings rows of its own controls.)
//   HoverTargets   the controls the hover help watches (assist/), as plain
//                  widgets: it learns where the pointer rests, nothing more;
//   AppearanceView the text areas the colour schemes paint, the arrows drawn
//                  in their text colour and the two panels the monitor layout
//                  hides (assist/), as plain widgets.

#include <array>

class QWidget;

struct HoverTargets {
  static constexpr int kTopicControls = 24;
  static constexpr int kBlankingControls = 12;
  // One per topic, in the order of the topics: BTConnect, BTRescan,
  // AutoConnect, TimeOutAns, FiltrLog, RBManual, RBSel, RBAfterAns,
  // RBPeriod, SendAsReconn, MainStrCmd, AddStrCmd, CiklSend; then the line
  // bar's CBParity, CBFlowControl, BTDTR, BTRTS, BTBreak, BreakLength's
  // field and ModemLamps (the frame of the four lamps); then BTPlot and
  // the line bar's BTSendFile, BTJournal and BTResponses.
  std::array<QWidget*, kTopicControls> topics{};
  // Where the pointer blanks the lines: the main buttons of the macro panel,
  // the log views' viewports (which receive the pointer's movements), Panel1,
  // LogPanel and LinePanel.
  std::array<QWidget*, kBlankingControls> blanking{};
};

struct AppearanceView {
  // Take the window's own colour at start-up: the log, the console line,
  // the tail, both drop-downs and the list chooser.
  std::array<QWidget*, 6> startUpAreas{};
  // Take a colour scheme: the console line, the history drop-down, the
  // tail, the command list, the template list and the log.
  std::array<QWidget*, 6> schemeAreas{};
  // Str1 and Str2, drawn in the areas' text colour.
  std::array<QWidget*, 2> arrows{};
  // LogPanel and MainPanel, hidden in the monitor layout.
  std::array<QWidget*, 2> lowerPanels{};
};
