#include "app/Terminal.h"

#include <QCoreApplication>

#include <optional>

#include "app/CloseDrain.h"
#include "app/FirstPaint.h"
#include "app/SettingsController.h"
#include "assist/AppearanceController.h"
#include "assist/AppearanceSettings.h"
#include "assist/HousekeepingController.h"
#include "assist/HoverHelpController.h"
#include "filesend/FileSendController.h"
#include "journal/JournalController.h"
#include "journal/JournalSettings.h"
#include "journal/JournalViewer.h"
#include "journal/LogHistory.h"
#include "journal/LogRerender.h"
#include "macros/FullEditorController.h"
#include "macros/MacroEditorController.h"
#include "macros/MacroFile.h"
#include "macros/MacroHelpController.h"
#include "macros/MacroPanelController.h"
#include "macros/MacroSettings.h"
#include "macros/MacroTransferController.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "plot/PlotController.h"
#include "receive/LogFileController.h"
#include "receive/LogSettings.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "sending/CommandFileController.h"
#include "sending/ConsoleController.h"
#include "sending/HistoryFile.h"
#include "sending/SendModeController.h"
#include "sending/SendSettings.h"
#include "sending/TestRunController.h"
#include "serial/ConnectionController.h"
#include "serial/LineControlController.h"
#include "serial/PortAccessController.h"
#include "serial/PortSettings.h"
#include "timing/ResponseTimesController.h"
#include "timing/ResponseTimesSettings.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"
#include "ui/TForm1.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TInfo.h"
#include "ui/TOpenPortError.h"
#include "ui/layout/LayoutApplier.h"

Terminal::Terminal(const PlatformServices& platform, int labelRefreshMs)
    : m_platform(platform),
      m_link(platform.portFactory, platform.sleeper),
      m_macroFile(platform.files, platform.clock),
      m_form(std::make_unique<TForm1>()) {
  // Each controller is given the regions of the window it owns, and the
  // window itself only as the parent of its notices.
  TForm1& f = *m_form;
  TopBar& bar = f.topBar();
  LogPanelRegion& strip = f.logPanel();
  MacroPanel& panel = f.macroPanel();
  m_logView = std::make_unique<LogView>(LogView::Controls{f.logViews(), bar.log, strip.output, strip.stats,
                                                          panel.status, f.lineBar().BTEncoding},
                                        m_traffic, labelRefreshMs);
  m_logFile = std::make_unique<LogFileController>(*bar.log.StartLog, panel.status, f, *m_logView,
                                                  platform.clock, platform.notifier, platform.files);
  m_journal =
      std::make_unique<JournalController>(m_link, platform.clock, platform.notifier, f, platform.files);
  m_lineControl = std::make_unique<LineControlController>(f.lineBar(), f, m_link, platform.notifier);
  m_portAccess = std::make_unique<PortAccessController>(bar.port, *m_lineControl, f, m_link, platform.ports,
                                                        platform.notifier);
  m_connection =
      std::make_unique<ConnectionController>(bar.port, f, *m_portAccess, m_link, platform.notifier);
  m_portWriter = std::make_unique<PortWriter>(m_link, m_traffic, platform.clock);
  m_closeDrain = std::make_unique<CloseDrain>(*m_portWriter, m_link, [this] { m_form->close(); });
  m_transmit = std::make_unique<TransmitController>(m_link, *m_portWriter, *m_logView, m_traffic,
                                                    platform.clock, platform.notifier);
  m_receive = std::make_unique<ReceiveController>(bar.log, m_link, *m_logView, m_traffic, platform.clock);
  m_plot = std::make_unique<PlotController>(strip.plot, platform.files, platform.notifier);
  m_rerender = std::make_unique<LogRerender>(*m_journal, *m_logView, *m_receive, platform.files);
  m_logHistory =
      std::make_unique<LogHistory>(*m_journal, *m_logView, *m_receive, *m_rerender, platform.files);
  m_journalViewer = std::make_unique<JournalViewer>(f.journalView().BTJournal, f, *m_journal, platform.files,
                                                    platform.notifier, [this] { return m_rerender->look(); });
  m_responses = std::make_unique<ResponseTimesController>(f.responses().BTResponses, f, platform.clock);
  m_console = std::make_unique<ConsoleController>(f.consoleRow(), *m_transmit, m_history, m_link);
  m_fileSend = std::make_unique<FileSendController>(
      f.fileSend(), f,
      FileSendController::Services{m_link, *m_portWriter, m_traffic, *m_logView, platform.files,
                                   platform.notifier, platform.clock, *m_receive});
  m_sendModes =
      std::make_unique<SendModeController>(strip.sendMode, panel.commandFile, f, *m_console, *m_transmit,
                                           m_link, *m_portWriter, platform.clock, platform.notifier);
  m_commandFiles = std::make_unique<CommandFileController>(panel.commandFile, f, *m_sendModes, *m_console,
                                                           *m_transmit, platform.files, platform.notifier);
  m_testRun = std::make_unique<TestRunController>(f, *m_transmit, m_traffic, *m_logView, platform.clock,
                                                  platform.files, platform.notifier);
  m_macroPanel =
      std::make_unique<MacroPanelController>(panel.macros, m_macros, *m_transmit, *m_console, *m_sendModes);
  // The full macro editor is a secondary window, but its controller is
  // bound before start-up wires the macro fields that open it.
  m_editHelpCmd = std::make_unique<TFormEditHelpCmd>();
  m_fullEditor = std::make_unique<FullEditorController>(*m_editHelpCmd, panel.macros, m_macros);
  m_macroEditor = std::make_unique<MacroEditorController>(
      panel.macros, f, MacroEditorController::Neighbours{*m_logFile, *m_commandFiles}, m_macros,
      *m_macroPanel, *m_editHelpCmd, *m_fullEditor, m_macroFile, platform.notifier);
  m_macroTransfer = std::make_unique<MacroTransferController>(
      panel.macros, f, m_macros, *m_macroPanel, *m_macroEditor, platform.files, platform.notifier);
  m_macroHelp = std::make_unique<MacroHelpController>(panel.macros, m_macros);
  m_hoverHelp =
      std::make_unique<HoverHelpController>(f.hoverTargets(), *m_macroHelp, platform.pointer, platform.clock);
  m_housekeeping = std::make_unique<HousekeepingController>(strip.clock, platform.clock, *m_hoverHelp);
  m_appearance =
      std::make_unique<AppearanceController>(bar.view, *m_logView, f.appearanceView(), platform.notifier);
  // Each subsystem offers the settings rows of its own controls.
  m_settings = std::make_unique<SettingsController>(
      SettingsController::Rows{
          portSettingRows(bar.port, f.lineBar(), *m_connection),
          logSettingRows(bar.log, strip.output, *m_receive, *m_logView), appearanceSettingRows(*m_appearance),
          sendSettingRows(strip.sendMode, f.consoleRow()), macroSettingRows(panel.macros, m_macros),
          journalSettingRow(*m_journal), responseTimesSettingRow(*m_responses)},
      f, *m_appearance, platform.files, platform.clock);

  wire();
  m_dataFiles = dataFileTable();

  // The receive timer runs and the housekeeping keeps things in step from
  // the moment the main window exists, so their handlers may already run
  // inside a message box shown during start-up.
  m_receive->wakeSoon();
  m_housekeeping->keepInStep();

  FormCreate();

  m_info = std::make_unique<TInfo>();
  m_appearance->setInfoWindow(m_info.get());
  m_openPortError = std::make_unique<TOpenPortError>();
  m_transmit->setOpenPortErrorWindow(m_openPortError.get());
}

Terminal::~Terminal() {
  m_firstPaint.reset();
  m_traffic.unsubscribe(*m_journal);
  m_traffic.unsubscribe(*m_logFile);
  m_traffic.unsubscribe(*m_logView);
  m_traffic.unsubscribe(*m_plot);
  m_traffic.unsubscribe(*m_responses);
  m_linkSubscriptions.clear();
  m_transmit->tailText = nullptr;
  m_plot->lineEncoding = nullptr;
  m_responses->lineEncoding = nullptr;
  m_form->layoutApplier().commandFileLoaded = nullptr;
  // Controllers refer to the form: they go first.
  m_settings.reset();
  m_appearance.reset();
  m_housekeeping.reset();
  m_hoverHelp.reset();
  m_macroHelp.reset();
  m_macroTransfer.reset();
  m_macroEditor.reset();
  m_fullEditor.reset();
  m_macroPanel.reset();
  m_testRun.reset();
  m_commandFiles.reset();
  m_sendModes.reset();
  m_fileSend.reset();
  m_console.reset();
  m_journalViewer.reset();
  m_responses.reset();
  m_logHistory.reset();
  m_rerender.reset();
  m_receive.reset();
  m_plot.reset();
  m_transmit.reset();
  m_closeDrain.reset();
  m_portWriter.reset();
  m_connection.reset();
  m_portAccess.reset();
  m_lineControl.reset();
  m_logView.reset();
  m_logFile.reset();
}

const ByteTotals& Terminal::totals() const {
  return m_traffic.totals();
}

void Terminal::wire() {
  // The views of the traffic, in the order each record reaches them: the
  // log file first, so a reader following it sees a line as soon as it is
  // in, without waiting for the window's append (which paints only from
  // the event loop anyway); then the log window. Before them all, the
  // journal takes every byte as it came, whatever the views make of it.
  m_traffic.subscribe(*m_journal);
  m_traffic.subscribe(*m_logFile);
  m_traffic.subscribe(*m_logView);
  // The plot takes the bytes of every received read, and looks no further
  // than their last byte while its window is closed.
  m_traffic.subscribe(*m_plot);
  // The answer times take every command and what answers it.
  m_traffic.subscribe(*m_responses);
  // The link tells the send path before it lets a device go, and the
  // receive path once a device is open.
  m_linkSubscriptions.push_back(m_link.closing.connect([this] { m_portWriter->portClosing(); }));
  // A bare [BREAK] in a command lasts as long as the line bar's break.
  m_transmit->setBreakMs(m_lineControl->breakMs());
  QObject::connect(m_lineControl.get(), &LineControlController::breakLengthChanged, m_transmit.get(),
                   &TransmitController::setBreakMs);
  m_linkSubscriptions.push_back(m_link.stateChanged.connect([this](LinkState state) {
    if (state == LinkState::Open) m_receive->portOpened();
  }));
  // The log notes, with their time, each drop-out of the port and each
  // reopen by the supervisor.
  m_linkSubscriptions.push_back(m_link.stateChanged.connect([this](LinkState state) {
    // The log holds the program's single-byte text, as the port's name is.
    const std::string address = Cp1251::toUnicode(m_link.port().address()).toStdString();
    if (const std::optional<std::string> note = m_linkNotes.note(state, address))
      m_traffic.lineAction(Cp1251::fromUnicode(QString::fromStdString(*note)), m_platform.clock.now());
  }));
  // Every line the send path accepts enters the history, whatever its source.
  QObject::connect(m_transmit.get(), &TransmitController::lineAccepted, m_console.get(),
                   &ConsoleController::recordSentLine);
  // Connected: with SendAsReconn ticked, a loaded command file starts, or
  // else the console line goes out.
  QObject::connect(m_connection.get(), &ConnectionController::CheckSendDataAftConnect, m_sendModes.get(),
                   &SendModeController::sendOnConnect);
  // The command file view opens and closes over the macro panel, and the
  // layout gives a loaded file's path its wider name line.
  m_form->layoutApplier().commandFileLoaded = [this] { return m_sendModes->CommandFileLoaded(); };
  QObject::connect(m_commandFiles.get(), &CommandFileController::commandFileShown, m_form.get(),
                   [this] { m_form->layoutApplier().FormCanResize(); });
  QObject::connect(m_commandFiles.get(), &CommandFileController::commandFileShown, m_macroPanel.get(),
                   &MacroPanelController::setCommandFileLoaded);
  QObject::connect(m_commandFiles.get(), &CommandFileController::testFileChosen, m_testRun.get(),
                   &TestRunController::openTestFile);
  // The tail goes out after every line, whatever its source.
  m_transmit->tailText = [this] { return m_console->tailText(); };
  // The line's text encoding, which the log holds: the plot's series names
  // and the answer times' commands are read in it.
  m_plot->lineEncoding = [this] { return m_logView->lineEncoding(); };
  m_responses->lineEncoding = [this] { return m_logView->lineEncoding(); };
  // The output mode resets the tail: "$0D" for ASCII, nothing for HEX.
  QObject::connect(m_logView.get(), &LogView::outputModeChanged, m_console.get(),
                   &ConsoleController::outputModeSelected);
  // The journal notes when the log window stops following the traffic.
  QObject::connect(m_logView.get(), &LogView::pausedChanged, m_journal.get(), &JournalController::viewPaused);
  // A double-click on either log view switches the window's layout.
  QObject::connect(m_logView.get(), &LogView::viewDoubleClicked, m_appearance.get(),
                   &AppearanceController::MonDialogClick);
  // Every rendered packet, shown or filtered: the after-answer step.
  QObject::connect(m_receive.get(), &ReceiveController::packetRendered, m_sendModes.get(),
                   &SendModeController::SendAfterAnswer);
  // An answer that came while a command's wait held the line is answered
  // once the output is done; from the event loop, never inside a send.
  QObject::connect(m_portWriter.get(), &PortWriter::drained, m_sendModes.get(),
                   &SendModeController::outputDone, Qt::QueuedConnection);
  // No help topic is written into the display lines while the full macro
  // editor copies the description being edited into them.
  QObject::connect(m_macroEditor.get(), &MacroEditorController::fullEditorOpen, m_hoverHelp.get(),
                   &HoverHelpController::holdTopics);
  // Closing the window: the shut-down sequence may keep it open, while the
  // last output leaves.
  m_form->onCloseRequest = [this] { return FormClose(); };
  QObject::connect(m_portWriter.get(), &PortWriter::drained, m_closeDrain.get(), &CloseDrain::check);
  // A file goes to the port a window at a time: the next once the writer
  // runs low or has taken the last; line by line, the next after the
  // device's answer.
  // A file dropped on the console line is offered for sending.
  QObject::connect(m_portWriter.get(), &PortWriter::drained, m_fileSend.get(),
                   &FileSendController::writerDrained);
  QObject::connect(m_portWriter.get(), &PortWriter::runningLow, m_fileSend.get(),
                   &FileSendController::writerRunningLow);
  QObject::connect(m_receive.get(), &ReceiveController::packetRendered, m_fileSend.get(),
                   &FileSendController::packetRendered);
  QObject::connect(m_console.get(), &ConsoleController::fileDropped, m_fileSend.get(),
                   &FileSendController::openWithFile);
}

void Terminal::FormCreate() {
  m_logView->showStatistics();
  m_logView->clearAtStartUp();
  m_appearance->startUpColours();
  m_connection->focusConnectButton();
  m_receive->setRxIdleTimeoutMs(0);

  loadDataFile(kMacroStoreFile);
  loadDataFile(kHistoryFile);

  // The port scan opens thousands of system files: the window comes up first.
  m_firstPaint = std::make_unique<FirstPaint>(*m_form, [this] { scanPortsAfterFirstPaint(); });

  writeStartupHelp();
  m_macros.SetCurrentList(1);
  loadDataFile(kSettingsIniFile);
  loadDataFile(kSettingsFile);
  m_macroPanel->ReadListCmd(m_macros.GetCurrentList());
  m_macroPanel->wireMacroButtons();
  m_macroEditor->wireMacroEdits();
  m_macroHelp->wireMacroControls();
  m_macroPanel->applyPagingRule();
  m_settings->checkFontSize();
  m_logView->labels().flush();
}

void Terminal::writeStartupHelp() {
  m_hoverHelp->OutHelpHelp();
}

void Terminal::finishStartUp() {
  m_firstPaint->runNow();
}

void Terminal::scanPortsAfterFirstPaint() {
  m_portAccess->rescanAtStartUp(m_settings->applied());
}

bool Terminal::FormClose() {
  // Lines still going out get their moment; the window stays usable.
  if (m_closeDrain->holdClose()) return false;
  if (!saveDataFile(kHistoryFile)) return false;
  // What did not go out is reported while the log file is still open.
  m_portWriter->programClosing();
  m_logFile->close();
  if (!saveDataFile(kSettingsFile)) return false;
  if (!saveDataFile(kSettingsIniFile)) return false;
  // Last, so a close the user is kept from leaves the journal writing.
  m_journal->close();
  return true;
}

std::array<Terminal::DataFileRow, Terminal::kDataFileCount> Terminal::dataFileTable() {
  return {{
      // The macro store: loaded at start-up before the history, reset and
      // rewritten there when damaged; one that could not be read is kept
      // aside by the macro editor's first save. Shut-down never saves it.
      {MacroFile::kFileName,
       [this](const std::string&) {
         return m_macroFile.LoadCmdConfig(m_macros, [this] {
           m_platform.notifier.message(
               m_form.get(), QCoreApplication::translate(
                                 "Terminal", "Проблема с файлом конфигурации, он будет перезаписан"));
         });
       },
       {}},
      {HistoryFile::kFileName,
       [this](const std::string& name) {
         FileResult loaded = HistoryFile::loadOrCreate(m_platform.files, m_history, name);
         if (loaded.ok) m_console->ReadOldCmd();
         m_historyDamaged = !loaded.ok;
         return loaded;
       },
       [this](const std::string& name) {
         std::optional<LocalTime> damagedAt;
         if (m_historyDamaged) damagedAt = m_platform.clock.now();
         FileResult saved = HistoryFile::saveIfExists(m_platform.files, m_history, name, damagedAt);
         if (saved.ok) m_historyDamaged = false;
         return saved;
       }},
      // The settings the record has no room for: read just before the
      // record, whose rows apply them; written after it.
      {SettingsIni::kFileName, [this](const std::string& name) { return m_settings->loadIni(name); },
       [this](const std::string& name) { return m_settings->saveIni(name); }},
      // The settings: applied after the port rescan and the start-up help,
      // written at shut-down after the log file is closed.
      {ConfigTerminal::kFileName, [this](const std::string& name) { return m_settings->load(name); },
       [this](const std::string& name) { return m_settings->save(name); }},
  }};
}

void Terminal::loadDataFile(DataFileId id) {
  const DataFileRow& row = m_dataFiles[id];
  if (!row.load) return;
  if (const FileResult loaded = row.load(row.name); !loaded.ok)
    reportError(QString::fromLocal8Bit(loaded.error));
}

bool Terminal::saveDataFile(DataFileId id) {
  const DataFileRow& row = m_dataFiles[id];
  if (!row.save) return true;
  const FileResult saved = row.save(row.name);
  if (saved.ok) return true;
  reportError(QString::fromLocal8Bit(saved.error));
  // The window stays open once, so the user can free the disk or the
  // folder and close again; a second close leaves all the same.
  if (m_closeFailedOnce) return true;
  m_closeFailedOnce = true;
  return false;
}

void Terminal::showDataFolder(const QString& path) {
  m_logFile->setStatus(QCoreApplication::translate("Terminal", "Файлы программы: %1").arg(path));
}

void Terminal::reportError(const QString& text) {
  m_platform.notifier.error(m_form.get(), text);
}
