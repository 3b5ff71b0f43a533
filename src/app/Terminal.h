#pragma once
// Terminal: the whole program assembled. It creates the main window, the
// core state and the controllers in dependency order, runs the start-up
// sequence while the main window is being created (before it is shown),
// then creates the other secondary windows (the full macro editor comes
// before start-up, which wires the fields that open it), and runs the
// shut-down sequence
// when the user closes the main window. Output still on its way gets a
// moment to leave before the shut-down runs (CloseDrain); what is left then
// is reported in the log file before it closes.
//
// The port scan of start-up is the one step the window's first paint does
// not need: it runs once the main window has painted (FirstPaint), or at
// finishStartUp(), whichever comes first, and keeps the port name the
// settings put into the chooser.
//
// The data files are rows of one table: the file's name, what start-up
// loads from it and what shut-down saves to it. The sequences run each row
// at its place. Start-up never stops half-way: a load that fails (a damaged
// data file) is reported and the remaining steps still run. Shut-down
// reports a failed save and keeps the window open once; a second close
// request leaves all the same, so the user is never trapped.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PlatformServices.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "platform/FileStore.h"
#include "receive/ByteTotals.h"
#include "receive/TrafficLog.h"
#include "sending/CommandHistory.h"
#include "serial/LinkNotes.h"
#include "serial/SerialLink.h"

class AppearanceController;
class FileSendController;
class CloseDrain;
class CommandFileController;
class ConnectionController;
class ConsoleController;
class HousekeepingController;
class HoverHelpController;
class FirstPaint;
class FullEditorController;
class JournalController;
class LogHistory;
class LogRerender;
class LineControlController;
class LogFileController;
class JournalViewer;
class ResponseTimesController;
class LogView;
class MacroEditorController;
class MacroTransferController;
class MacroHelpController;
class MacroPanelController;
class PortAccessController;
class PlotController;
class PortWriter;
class ReceiveController;
class SendModeController;
class SettingsController;
class TestRunController;
class TForm1;
class TFormEditHelpCmd;
class TInfo;
class TOpenPortError;
class TransmitController;
class QString;

class Terminal {
 public:
  // How often the counter labels may repaint while data flows.
  static constexpr int kLabelRefreshMs = 25;

  // labelRefreshMs 0 puts every counter on screen at once (for tests that
  // read the labels right after an action).
  explicit Terminal(const PlatformServices& platform, int labelRefreshMs = kLabelRefreshMs);
  ~Terminal();

  TForm1& form() { return *m_form; }
  TOpenPortError& openPortError() { return *m_openPortError; }
  SerialLink& link() { return m_link; }
  CommandHistory& history() { return m_history; }
  MacroStore& macros() { return m_macros; }
  const ByteTotals& totals() const;
  TrafficLog& traffic() { return m_traffic; }
  Clock& clock() { return m_platform.clock; }
  FileStore& files() { return m_platform.files; }

  PortAccessController& portAccess() { return *m_portAccess; }
  ConnectionController& connection() { return *m_connection; }
  LineControlController& lineControl() { return *m_lineControl; }
  PortWriter& portWriter() { return *m_portWriter; }
  TransmitController& transmit() { return *m_transmit; }
  ReceiveController& receive() { return *m_receive; }
  PlotController& plot() { return *m_plot; }
  FileSendController& fileSend() { return *m_fileSend; }
  LogView& logView() { return *m_logView; }
  LogFileController& logFile() { return *m_logFile; }
  JournalController& journal() { return *m_journal; }
  LogRerender& rerender() { return *m_rerender; }
  LogHistory& logHistory() { return *m_logHistory; }
  JournalViewer& journalViewer() { return *m_journalViewer; }
  ResponseTimesController& responses() { return *m_responses; }
  ConsoleController& console() { return *m_console; }
  SendModeController& sendModes() { return *m_sendModes; }
  CommandFileController& commandFiles() { return *m_commandFiles; }
  TestRunController& testRun() { return *m_testRun; }
  MacroPanelController& macroPanel() { return *m_macroPanel; }
  MacroEditorController& macroEditor() { return *m_macroEditor; }
  MacroTransferController& macroTransfer() { return *m_macroTransfer; }
  MacroHelpController& macroHelp() { return *m_macroHelp; }
  TFormEditHelpCmd& fullEditor() { return *m_editHelpCmd; }
  HousekeepingController& housekeeping() { return *m_housekeeping; }
  HoverHelpController& hoverHelp() { return *m_hoverHelp; }
  AppearanceController& appearance() { return *m_appearance; }
  SettingsController& settings() { return *m_settings; }
  TInfo& info() { return *m_info; }
  CloseDrain& closeDrain() { return *m_closeDrain; }

  // The start-up step held back until the first paint, now (for a window
  // that is driven without being shown). Does nothing the second time.
  void finishStartUp();

  // The shut-down sequence; false keeps the window open.
  bool FormClose();

  // Tells the user, in the status line, where a newly made data folder is.
  // The log's own messages take the line over later.
  void showDataFolder(const QString& path);

 private:
  // Connects what one subsystem tells the others, all in one place.
  void wire();
  void FormCreate();
  void reportError(const QString& text);

  // A data file and its two steps, each given the file's name. An empty
  // step does nothing: its owner fills it in.
  struct DataFileRow {
    std::string name;
    std::function<FileResult(const std::string& name)> load;  // at start-up
    std::function<FileResult(const std::string& name)> save;  // at shut-down
  };
  enum DataFileId : size_t { kMacroStoreFile, kHistoryFile, kSettingsIniFile, kSettingsFile, kDataFileCount };
  std::array<DataFileRow, kDataFileCount> dataFileTable();
  void loadDataFile(DataFileId id);
  // False keeps the window open.
  bool saveDataFile(DataFileId id);

  void writeStartupHelp();
  // The port scan of start-up, after the first paint.
  void scanPortsAfterFirstPaint();

  PlatformServices m_platform;
  SerialLink m_link;
  CommandHistory m_history;
  MacroStore m_macros;
  MacroFile m_macroFile;
  TrafficLog m_traffic;

  std::unique_ptr<TForm1> m_form;
  std::unique_ptr<LogFileController> m_logFile;
  std::unique_ptr<JournalController> m_journal;
  std::unique_ptr<LogView> m_logView;
  std::unique_ptr<LineControlController> m_lineControl;
  std::unique_ptr<PortAccessController> m_portAccess;
  std::unique_ptr<ConnectionController> m_connection;
  std::unique_ptr<PortWriter> m_portWriter;
  std::unique_ptr<TransmitController> m_transmit;
  std::unique_ptr<ReceiveController> m_receive;
  std::unique_ptr<PlotController> m_plot;
  std::unique_ptr<LogRerender> m_rerender;
  std::unique_ptr<LogHistory> m_logHistory;
  std::unique_ptr<JournalViewer> m_journalViewer;
  std::unique_ptr<ResponseTimesController> m_responses;
  std::unique_ptr<FileSendController> m_fileSend;
  std::unique_ptr<ConsoleController> m_console;
  std::unique_ptr<SendModeController> m_sendModes;
  std::unique_ptr<CommandFileController> m_commandFiles;
  std::unique_ptr<TestRunController> m_testRun;
  std::unique_ptr<MacroPanelController> m_macroPanel;
  std::unique_ptr<FullEditorController> m_fullEditor;
  std::unique_ptr<MacroEditorController> m_macroEditor;
  std::unique_ptr<MacroTransferController> m_macroTransfer;
  std::unique_ptr<MacroHelpController> m_macroHelp;
  std::unique_ptr<HoverHelpController> m_hoverHelp;
  std::unique_ptr<HousekeepingController> m_housekeeping;
  std::unique_ptr<AppearanceController> m_appearance;
  std::unique_ptr<SettingsController> m_settings;
  std::unique_ptr<TFormEditHelpCmd> m_editHelpCmd;
  std::unique_ptr<TInfo> m_info;
  std::unique_ptr<TOpenPortError> m_openPortError;
  std::unique_ptr<CloseDrain> m_closeDrain;
  std::unique_ptr<FirstPaint> m_firstPaint;
  std::array<DataFileRow, kDataFileCount> m_dataFiles;
  // What wire() connected to the link's signals; dropped first on the way out.
  std::vector<Subscription> m_linkSubscriptions;
  LinkNoteTaker m_linkNotes;
  bool m_closeFailedOnce = false;
  // OldCmd was found damaged at start-up: kept aside before it is rewritten.
  bool m_historyDamaged = false;
};
