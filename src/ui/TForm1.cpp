/*
 * Builds the main window region by region and then installs the shortcut keys and the layout
 * applier. The later line-bar builders each receive the controls built just before them. The
 * accessors hand out whole regions. hoverTargets and appearanceView gather chosen controls from
 * several regions into narrow views. Closing the window first asks onCloseRequest, when one is
 * set.
 */
#include "ui/TForm1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/ClickableLabel.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/ShortcutKeys.h"
#include "ui/layout/LayoutApplier.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Quorvane v1_14");
  setFont(QFont("Liberation Sans", 8));
  // Only the window's own face: text areas keep the palette's page colour.
  QPalette face = palette();
  face.setColor(QPalette::Window, colors::buttonFace());
  setPalette(face);
  resize(kClientWidth, kClientHeight);

  m_topBar = buildTopBar(*this);
  m_logViews = buildLogViews(*this);
  m_logPanel = buildLogPanel(*this);
  // The macro panel builder is also handed m_consoleRow; no other call here builds that row.
  m_macroPanel = buildMacroPanel(*this, m_consoleRow);
  // Built last: its controls come last in the tab order.
  m_lineBar = buildLineBar(*this);
  // Each of these three builders takes the line bar, and the later two also take the controls
  // built just before them, so their order cannot change.
  m_fileSend = buildFileSendControls(m_lineBar);
  m_journalView = buildJournalViewControls(m_lineBar, m_fileSend);
  m_responses = buildResponseTimesControls(m_lineBar, m_journalView);
  // The keys click their controls; their owners take the hints with the keys.
  shortcuts::install(*this);

  // Created after every region and after the shortcut keys.
  m_layout = new LayoutApplier(*this);
}

// Gathers existing controls from every region into two groups, topics and blanking, and creates
// nothing.
HoverTargets TForm1::hoverTargets() const {
  const PortControls& port = m_topBar.port;
  const SendModeBox& modes = m_logPanel.sendMode;
  const MacroControls& macros = m_macroPanel.macros;
  const CommandFileControls& files = m_macroPanel.commandFile;
  HoverTargets targets;
  targets.topics = {
      port.BTConnect, port.BTRescan, port.AutoConnect, m_topBar.log.TimeOutAns, m_topBar.log.FiltrLog,
      modes.RBManual, modes.RBSel, modes.RBAfterAns, modes.RBPeriod, modes.SendAsReconn,
      m_consoleRow.MainStrCmd, m_consoleRow.AddStrCmd, modes.CiklSend, m_lineBar.CBParity,
      m_lineBar.CBFlowControl, m_lineBar.BTDTR, m_lineBar.BTRTS, m_lineBar.BTBreak,
      // The spin box's field takes the pointer's movements.
      m_lineBar.BreakLength->findChild<QLineEdit*>(), m_lineBar.ModemLamps, m_logPanel.plot.BTPlot,
      m_fileSend.BTSendFile, m_journalView.BTJournal, m_responses.BTResponses};
  // The two log views give their viewports, the widgets that receive the mouse over the text,
  // rather than the views themselves.
  targets.blanking = {macros.EditAllCmd,
                      macros.DelList,
                      macros.ListInc,
                      macros.ListDec,
                      files.ButtonReadFile,
                      files.SendStart,
                      m_consoleRow.ButtonSend,
                      m_logViews.MainWindow->viewport(),
                      m_logViews.SecondWindow->viewport(),
                      m_topBar.Panel1,
                      m_logPanel.LogPanel,
                      m_lineBar.LinePanel};
  return targets;
}

AppearanceView TForm1::appearanceView() const {
  const ConsoleRow& row = m_consoleRow;
  AppearanceView view;
  // Five controls appear in both lists. startUpAreas adds the macro lists' CBLists, and
  // schemeAreas adds the command file's OldCmdList instead.
  view.startUpAreas = {m_logViews.MainWindow, row.MainStrCmd, row.AddStrCmd,
                       row.FastOldCmd,        row.LBTail,     m_macroPanel.macros.CBLists};
  view.schemeAreas = {row.MainStrCmd, row.FastOldCmd,
                      row.AddStrCmd,  m_macroPanel.commandFile.OldCmdList,
                      row.LBTail,     m_logViews.MainWindow};
  view.arrows = {row.Str1, row.Str2};
  view.lowerPanels = {m_logPanel.LogPanel, m_macroPanel.macros.MainPanel};
  return view;
}

void TForm1::closeEvent(QCloseEvent* event) {
  // With no handler set, the window closes; a handler that returns false ignores the event and
  // keeps the window open.
  if (onCloseRequest && !onCloseRequest()) {
    event->ignore();
    return;
  }
  event->accept();
}
