#pragma once
// TForm1: the main window, built in code with the controls at their design
// geometry (client area 943 x 749, and the line bar under it, which makes
// the window 26 pixels higher) and their design captions, hints, fonts and
// initial states. Its controls live in regions, each built by one builder
// (ui/TopBar, ui/LogViews, ui/LogPanel, ui/MacroPanel with ui/ConsoleRow,
// ui/LineBar) and each region owned by one subsystem; the window holds
// the regions and hands out no control of its own. The assembly (app/)
// gives each controller the regions it owns, and the hover help and the
// appearance their narrow views (ui/FormViews). The layout applier keeps
// the controls in place as the window is resized. It holds no behaviour.

#include <QWidget>
#include <functional>

#include "ui/ConsoleRow.h"
#include "ui/FormViews.h"
#include "ui/LineBar.h"
#include "ui/LogPanel.h"
#include "ui/LogViews.h"
#include "ui/MacroPanel.h"
#include "ui/TopBar.h"
#include "ui/layout/MainLayout.h"

class LayoutApplier;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = layout::kDesignWindow.width;
  static constexpr int kClientHeight = layout::kDesignWindow.height;
  static constexpr int kMacroCount = MacroControls::kMacroCount;
  static constexpr int kHelpLineCount = MacroControls::kHelpLineCount;

  explicit TForm1(QWidget* parent = nullptr);

  // Called when the user closes the window; returning false keeps it open.
  std::function<bool()> onCloseRequest;

  // The layout pass that follows the window's size.
  LayoutApplier& layoutApplier() { return *m_layout; }

  TopBar& topBar() { return m_topBar; }
  const TopBar& topBar() const { return m_topBar; }
  LogViews& logViews() { return m_logViews; }
  const LogViews& logViews() const { return m_logViews; }
  LogPanelRegion& logPanel() { return m_logPanel; }
  const LogPanelRegion& logPanel() const { return m_logPanel; }
  MacroPanel& macroPanel() { return m_macroPanel; }
  const MacroPanel& macroPanel() const { return m_macroPanel; }
  ConsoleRow& consoleRow() { return m_consoleRow; }
  const ConsoleRow& consoleRow() const { return m_consoleRow; }
  LineBar& lineBar() { return m_lineBar; }
  const LineBar& lineBar() const { return m_lineBar; }
  FileSendControls& fileSend() { return m_fileSend; }
  const FileSendControls& fileSend() const { return m_fileSend; }
  JournalViewControls& journalView() { return m_journalView; }
  ResponseTimesControls& responses() { return m_responses; }

  HoverTargets hoverTargets() const;
  AppearanceView appearanceView() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TopBar m_topBar;
  LogViews m_logViews;
  LogPanelRegion m_logPanel;
  ConsoleRow m_consoleRow;
  MacroPanel m_macroPanel;
  LineBar m_lineBar;
  FileSendControls m_fileSend;
  JournalViewControls m_journalView;
  ResponseTimesControls m_responses;
  LayoutApplier* m_layout = nullptr;
};
