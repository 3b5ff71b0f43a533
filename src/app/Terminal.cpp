#include "app/Terminal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "app/SettingsController.h"
#include "assist/AppearanceController.h"
#include "assist/HousekeepingController.h"
#include "assist/HoverHelpController.h"
#include "macros/FullEditorController.h"
#include "macros/MacroEditorController.h"
#include "macros/MacroFile.h"
#include "macros/MacroHelpController.h"
#include "macros/MacroPanelController.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "plot/PlotController.h"
#include "receive/LogFileController.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "sending/CommandFileController.h"
#include "sending/ConsoleController.h"
#include "sending/HistoryFile.h"
#include "sending/SendModeController.h"
#include "serial/ConnectionController.h"
#include "serial/PortAccessController.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TInfo.h"
#include "ui/TOpenPortError.h"
#include "ui/WidgetColors.h"
#include "ui/layout/LayoutApplier.h"

Terminal::Terminal(const PlatformServices& platform, int labelRefreshMs)
    : m_platform(platform), m_link(platform.port, platform.sleeper), m_form(std::make_unique<TForm1>()) {
  TForm1& f = *m_form;
  m_logFile = std::make_unique<LogFileController>(f, platform.clock, platform.notifier, platform.files);
  m_logView = std::make_unique<LogView>(f, *m_logFile, labelRefreshMs);
  m_portAccess =
      std::make_unique<PortAccessController>(f, m_link, platform.ports, platform.devices, platform.notifier);
  m_connection =
      std::make_unique<ConnectionController>(f, *m_portAccess, m_link, platform.sleeper, platform.notifier);
  m_portWriter = std::make_unique<PortWriter>(m_link, *m_logView);
  m_transmit = std::make_unique<TransmitController>(f, m_link, *m_portWriter, *m_logView, platform.clock,
                                                    platform.notifier);
  m_receive = std::make_unique<ReceiveController>(f, m_link, *m_logView, platform.clock);
  m_plot = std::make_unique<PlotController>(f, platform.clock, platform.files, platform.notifier);
  m_console = std::make_unique<ConsoleController>(f, *m_transmit, m_history, m_link);
  m_sendModes = std::make_unique<SendModeController>(f, *m_console, *m_transmit, m_link, *m_portWriter,
                                                     platform.clock, platform.notifier);
  m_commandFiles = std::make_unique<CommandFileController>(f, *m_sendModes, *m_console, *m_transmit,
                                                           platform.files, platform.notifier);
  m_macroPanel = std::make_unique<MacroPanelController>(f, m_macros, *m_transmit);
  // The full macro editor is a secondary window, but its controller is
  // bound before start-up wires the macro fields that open it.
  m_editHelpCmd = std::make_unique<TFormEditHelpCmd>();
  m_fullEditor = std::make_unique<FullEditorController>(*m_editHelpCmd, f, m_macros);
  m_macroEditor = std::make_unique<MacroEditorController>(f, m_macros, *m_macroPanel, *m_editHelpCmd,
                                                          *m_fullEditor, platform.files, platform.notifier);
  m_macroHelp = std::make_unique<MacroHelpController>(f, m_macros);
  m_hoverHelp = std::make_unique<HoverHelpController>(f, *m_macroHelp, platform.pointer, platform.clock);
  m_housekeeping = std::make_unique<HousekeepingController>(f, platform.clock, *m_hoverHelp);
  m_appearance = std::make_unique<AppearanceController>(f, *m_console, platform.notifier);
  m_settings = std::make_unique<SettingsController>(
      f, SettingsController::Owners{*m_connection, *m_receive, *m_logView, *m_appearance, m_macros},
      platform.files, platform.clock);

  wire();
  m_dataFiles = dataFileTable();

  // The receive timer runs and the housekeeping keeps things in step from
  // the moment the main window exists, so their handlers may already run
  // inside a message box shown during start-up.
  f.RxTimer->start();
  m_housekeeping->keepInStep();

  FormCreate();

  m_info = std::make_unique<TInfo>();
  m_appearance->setInfoWindow(m_info.get());
  m_openPortError = std::make_unique<TOpenPortError>();
  m_transmit->setOpenPortErrorWindow(m_openPortError.get());
}

Terminal::~Terminal() {
  m_link.closing = nullptr;
  m_link.opened = nullptr;
  m_form->layoutApplier().commandFileLoaded = nullptr;
  // Controllers refer to the form: they go first.
  m_settings.reset();
  m_appearance.reset();
  m_housekeeping.reset();
  m_hoverHelp.reset();
  m_macroHelp.reset();
  m_macroEditor.reset();
  m_fullEditor.reset();
  m_macroPanel.reset();
  m_commandFiles.reset();
  m_sendModes.reset();
  m_console.reset();
  m_receive->bytesReceived = nullptr;
  m_receive.reset();
  m_plot.reset();
  m_transmit.reset();
  m_portWriter.reset();
  m_connection.reset();
  m_portAccess.reset();
  m_logView.reset();
  m_logFile.reset();
}

const ByteTotals& Terminal::totals() const {
  return m_logView->totals();
}

void Terminal::wire() {
  // The link tells the send path before it lets a device go, and the
  // receive path once a device is open.
  m_link.closing = [this] { m_portWriter->portClosing(); };
  m_link.opened = [this] { m_receive->portOpened(); };
  // Every read from the port also goes to the plot, which ignores it while closed.
  m_receive->bytesReceived = [this](std::string_view bytes) { m_plot->received(bytes); };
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
  QObject::connect(m_commandFiles.get(), &CommandFileController::commandFileShown, m_macroPanel.get(),
                   &MacroPanelController::setCommandFileLoaded);
  // Every rendered packet, shown or filtered: the after-answer step.
  QObject::connect(m_receive.get(), &ReceiveController::packetRendered, m_sendModes.get(),
                   &SendModeController::SendAfterAnswer);
  // Closing the window: the shut-down sequence may keep it open.
  m_form->onCloseRequest = [this] { return FormClose(); };
}

void Terminal::FormCreate() {
  TForm1& f = *m_form;
  m_logView->statistics() = PacketStatistics{};
  m_logView->showStatistics();
  setBackgroundColor(f.FiltrLog, colors::buttonFace());
  f.MainWindow->clear();
  m_appearance->startUpColours();
  f.BTConnect->setFocus();
  m_receive->setRxIdleTimeoutMs(0);

  loadDataFile(kMacroStoreFile);
  loadDataFile(kHistoryFile);

  m_portAccess->rescanAtStartUp();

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

bool Terminal::FormClose() {
  if (!saveDataFile(kHistoryFile)) return false;
  m_logFile->close();
  if (!saveDataFile(kSettingsFile)) return false;
  return saveDataFile(kSettingsIniFile);
}

std::array<Terminal::DataFileRow, Terminal::kDataFileCount> Terminal::dataFileTable() {
  return {{
      // The macro store: loaded at start-up before the history, reset and
      // rewritten there when damaged; shut-down never saves it.
      {MacroFile::kFileName,
       [this](const std::string& name) {
         return MacroFile::LoadCmdConfig(
             m_platform.files, m_platform.clock, m_macros,
             [this] {
               m_platform.notifier.message(
                   m_form.get(), QStringLiteral("Проблема с файлом конфигурации, он будет перезаписан"));
             },
             name);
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
  m_form->STLog->setText(QStringLiteral("Файлы программы: ") + path);
}

void Terminal::reportError(const QString& text) {
  m_platform.notifier.error(m_form.get(), text);
}
