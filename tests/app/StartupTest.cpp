// Start-up and shut-down of the whole program in a fresh working directory.
#include <sys/resource.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assist/HousekeepingController.h"
#include "macros/MacroEditorController.h"
#include "receive/ReceiveController.h"
#include "sending/SendModeController.h"
#include "serial/ConnectionController.h"
#include "support/CmdConfigImage.h"
#include "support/ConfigTerminalImage.h"
#include "support/EventPump.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

using StartupTest = TerminalHarness;

// Each timer belongs to the controller that runs it; after start-up only the
// receive timer's first wake is pending.
TEST_F(StartupTest, TimersHaveTheirIntervalsAndWaitToBeStarted) {
  // Starts the whole program through the harness, either in a fresh working directory or with its
  // files held in a fake store. It checks the timers, the design defaults, the creation of missing
  // files, and what happens when OldCmd, CmdConfig or ConfigTerminal is damaged, unreadable,
  // linked elsewhere or cannot be saved. Damaged files are kept aside under a name stamped with
  // the fake clock's time. Errors carry the system's text for the failing errno. FormClose returns
  // false when a save fails, which keeps the window open once. FailingFileStep makes each read and
  // write step of OldCmd fail in turn.
  start();
  // One row per timer: the controller that owns it, and the object name, interval and timer type
  // it must have.
  struct TimerRow {
    QTimer* timer;
    const char* name;
    int interval;
    Qt::TimerType type;
  };
  const TimerRow table[] = {
      {terminal->receive().rxTimer(), "RxTimer", 1, Qt::PreciseTimer},
      {terminal->sendModes().periodTimer(), "TimerPeriod", 1, Qt::PreciseTimer},
      {terminal->housekeeping().tickTimer(), "CustomFunctions", 10, Qt::CoarseTimer},
      {terminal->connection().checkConnectTimer(), "CheckConnect", 1000, Qt::CoarseTimer},
  };
  for (const TimerRow& row : table) {
    ASSERT_NE(row.timer, nullptr) << row.name;
    EXPECT_EQ(row.timer->objectName(), row.name);
    EXPECT_EQ(row.timer->interval(), row.interval) << row.name;
    EXPECT_EQ(row.timer->timerType(), row.type) << row.name;
    // Only the first row, the receive timer, may be running after start-up. The others wait until
    // their controllers start them.
    EXPECT_EQ(row.timer->isActive(), row.timer == table[0].timer) << row.name;
  }
  // The receive timer fires once each time it is started, not repeatedly.
  EXPECT_TRUE(terminal->receive().rxTimer()->isSingleShot());
}

TEST_F(StartupTest, FirstStartInAnEmptyFolderShowsTheDesignDefaults) {
  // Without the harness's macro file, start-up has to create CmdConfig itself, and it reports this
  // with the overwrite message.
  withMacroFile = false;
  start();
  TForm1& f = form();
  // A fresh history file is 12800 zero bytes, and the new macro file has its full fixed size.
  EXPECT_EQ(readFile("OldCmd"), std::string(12800, '\0'));
  EXPECT_EQ(readFile("CmdConfig").size(), 10'258'000u);
  EXPECT_EQ(notifier.messages, QStringList{"Проблема с файлом конфигурации, он будет перезаписан"});
  EXPECT_TRUE(notifier.errors.isEmpty());

  EXPECT_EQ(f.windowTitle(), "Quorvane v1_14");
  EXPECT_EQ(f.topBar().port.BaudRate->currentText(), "1200");
  EXPECT_EQ(f.topBar().port.ComBits->currentText(), "8");
  EXPECT_EQ(f.topBar().port.ComStopBits->currentText(), "1");
  EXPECT_TRUE(f.logPanel().output.RBASCII->isChecked());
  EXPECT_TRUE(f.logPanel().sendMode.RBManual->isChecked());
  EXPECT_EQ(f.consoleRow().AddStrCmd->text(), "$0D");
  EXPECT_EQ(f.topBar().log.TimeOutAns->text(), "TimeRX: 0");
  EXPECT_FALSE(f.macroPanel().macros.ListDec->isEnabled());
  EXPECT_TRUE(f.macroPanel().macros.ListInc->isEnabled());
  EXPECT_EQ(f.topBar().view.SriftText->text(), "8");
  EXPECT_EQ(f.logPanel().stats.MinTimeWait->text(), "MIN_T_W:  NA");
  EXPECT_EQ(f.logPanel().stats.MaxTimeWait->text(), "MAX_T_W: NA");
  EXPECT_EQ(f.logPanel().stats.LRead->text(), "Read: 0");
  EXPECT_EQ(f.logPanel().stats.LSend->text(), "Send: 0");
  EXPECT_EQ(f.macroPanel().status.StaticText3->text(), "TX: 0, RX: 0");
  EXPECT_TRUE(f.logViews().MainWindow->toPlainText().isEmpty());
  // The chooser shows USB0, the first entry of the fake port list, as the port scan test below
  // also finds.
  EXPECT_EQ(f.topBar().port.ComPort->currentText(), "USB0");
  // Start-up does not open the port by itself.
  EXPECT_FALSE(terminal->link().PortOpen());
}

TEST_F(StartupTest, DamagedHistoryIsReportedAndTheRestOfStartupStillRuns) {
  // 300 bytes do not match the 12800-byte history, so loading this file must fail.
  std::ofstream("OldCmd", std::ios::binary) << std::string(300, 'x');
  start();
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors.first().contains("OldCmd"));
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "USB0")
      << "the port rescan after the history still ran";
  // Start-up only reports the damage: it neither deletes nor rewrites the file.
  EXPECT_EQ(readFile("OldCmd").size(), 300u) << "a damaged file is left for the user to look at";
}

TEST_F(StartupTest, ADamagedHistoryIsKeptAsideBeforeTheCloseWritesASoundOne) {
  const std::string damaged(300, 'x');
  std::ofstream("OldCmd", std::ios::binary) << damaged;
  start();
  // The minute set here appears in the kept-aside name, which shows that the copy is made at
  // close, not at start-up.
  clock.time.minute = 59;
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_EQ(readFile("OldCmd.damaged-20240305-145907"), damaged)
      << "the damaged file survives, byte for byte";
  // The close then writes a sound, empty history in the damaged file's place.
  EXPECT_EQ(readFile("OldCmd"), std::string(12800, '\0'));
  // Kept aside once: a later close rewrites the now sound file in place.
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_EQ(readFile("OldCmd.damaged-20240305-145907"), damaged);
}

TEST_F(StartupTest, ADamagedMacroFileIsKeptAsideReportedOnceAndRewritten) {
  // Record 37 gets a command text and a zeroed magic field, which makes start-up treat the whole
  // file as damaged.
  std::string damaged = cmdconfig::soundFile();
  cmdconfig::putText(damaged, cmdconfig::commandAt(37, 1), "AT+LOST");
  cmdconfig::putInt32(damaged, cmdconfig::recordStart(37) + cmdconfig::kMagicAt, 0);
  std::ofstream("CmdConfig", std::ios::binary) << damaged;
  start();
  EXPECT_EQ(notifier.messages, QStringList{"Проблема с файлом конфигурации, он будет перезаписан"});
  EXPECT_TRUE(notifier.errors.isEmpty());
  // The damaged bytes are copied aside before the reset, with the clock's unchanged time in the
  // name.
  EXPECT_TRUE(readFile("CmdConfig.damaged-20240305-140307") == damaged);
  // The reset empties the texts through their length bytes only.
  std::string rewritten = damaged;
  // Only the length byte of command 1 is cleared, so "AT+LOST" stays behind it as dead bytes, and
  // the reset writes 12345 into the magic field.
  rewritten[cmdconfig::commandAt(37, 1)] = '\0';
  cmdconfig::putInt32(rewritten, cmdconfig::recordStart(37) + cmdconfig::kMagicAt, 12345);
  EXPECT_TRUE(readFile("CmdConfig") == rewritten);
  EXPECT_EQ(readFile("OldCmd").size(), 12800u) << "start-up went on";
}

TEST_F(StartupTest, AnUnreadableMacroFileIsReportedAndTheRestOfStartupStillRuns) {
  // Switching to the fake store lets the test make the opening of CmdConfig fail with EACCES.
  files = &fakeFiles;
  fakeFiles.files["CmdConfig"] = "kept as it is";
  fakeFiles.fail(FakeFileStore::Step::Open, EACCES, "CmdConfig");
  start();
  // The system text for the errno follows the file name. Nothing is rewritten, and no overwrite
  // message appears.
  EXPECT_EQ(notifier.errors, QStringList{"CmdConfig: Permission denied"});
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_EQ(fakeFiles.files["CmdConfig"], "kept as it is");
  EXPECT_TRUE(fakeFiles.exists("OldCmd")) << "the history step after it still ran";
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "USB0");
}

TEST_F(StartupTest, CloseRewritesTheHistoryOnlyWhileItsFileExists) {
  // A connected start, so typeAndEnter adds each line to the history.
  startConnected();
  typeAndEnter("first");
  ASSERT_TRUE(terminal->FormClose());
  // Each entry is stored as a length byte followed by its text, so "first" begins the file.
  EXPECT_EQ(readFile("OldCmd").substr(0, 6), std::string("\x05"
                                                         "first"));

  typeAndEnter("second");
  // With OldCmd gone, the close skips the history save instead of recreating the file.
  std::filesystem::remove("OldCmd");
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_FALSE(std::filesystem::exists("OldCmd"));
}

TEST_F(StartupTest, FailedSaveKeepsTheWindowOpenOnceThenLetsTheUserLeave) {
  startConnected();
  typeAndEnter("line");
  {
    // While limit exists, the history save fails, as the first close's false result and its error
    // show.
    FileSizeLimit limit(100);
    // The first failed close reports once and returns false, which keeps the window open. The
    // second close returns true, so the user can still leave.
    EXPECT_FALSE(terminal->FormClose());
    EXPECT_EQ(notifier.errors.size(), 1);
    EXPECT_TRUE(terminal->FormClose());
  }
  // Neither close under the limit replaced the file, so the line typed in this run is not stored
  // and the zeros remain.
  EXPECT_EQ(readFile("OldCmd"), std::string(12800, '\0')) << "the old file survives a failed save";
}

// The port scan opens thousands of system files, so the window does not
// wait for it: it runs once the window has painted, once, and the port the
// settings stored stays in the chooser.
TEST_F(StartupTest, ThePortScanWaitsForTheFirstPaintAndKeepsTheStoredPort) {
  // The stored port is ACM0, which is not first in the fake scan, so the test can see the stored
  // choice survive the scan.
  std::string settings = configterminal::soundFile();
  configterminal::putText(settings, 0, "ACM0");
  std::ofstream("ConfigTerminal", std::ios::binary) << settings;
  cmdconfig::createIfMissing("CmdConfig");
  // The terminal is built directly instead of through start(), so the test decides when the form
  // is first shown.
  terminal = std::make_unique<Terminal>(
      PlatformServices{portFactory, ports, clock, sleeper, pointer, notifier, *files}, 0);
  // Building the window does not scan by itself, yet the stored port is already in the chooser.
  EXPECT_EQ(ports.scans, 0);
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "ACM0");

  form().show();
  // Showing the form and letting it paint is what lets the scan run.
  ASSERT_TRUE(runEventsUntil([&] { return ports.scans > 0; }));
  EXPECT_EQ(form().topBar().port.ComPort->itemText(0), "USB0");
  // The scan adds its ports but keeps the stored choice selected.
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "ACM0");
  form().update();
  terminal->finishStartUp();
  // Another paint and an explicit finishStartUp must not start a second scan. The condition never
  // holds, so events run until the 50 limit.
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(ports.scans, 1) << "once";
  form().hide();
}

// Data files kept elsewhere (a synced folder) and linked into the working
// directory, the way a user shares them between machines: every save goes
// through the link into the file at its end, and the links stay links.
TEST_F(StartupTest, LinkedDataFilesStayLinksAndTheirTargetsTakeTheSaves) {
  namespace fs = std::filesystem;
  // The real files live in synced, and the working directory holds only links to them.
  fs::create_directory("synced");
  std::ofstream("synced/CmdConfig", std::ios::binary) << cmdconfig::soundFile();
  std::ofstream("synced/OldCmd", std::ios::binary) << std::string(12800, '\0');
  std::ofstream("synced/ConfigTerminal", std::ios::binary) << configterminal::soundFile();
  // Three kinds of link: relative, absolute, and a chain. In the chain, ConfigTerminal points at
  // synced/settings-link, which resolves its relative target from its own folder and so reaches
  // synced/ConfigTerminal.
  fs::create_symlink("synced/CmdConfig", "CmdConfig");
  fs::create_symlink(fs::absolute("synced/OldCmd"), "OldCmd");
  fs::create_symlink("ConfigTerminal", "synced/settings-link");  // a link to a link
  fs::create_symlink("synced/settings-link", "ConfigTerminal");

  startConnected();
  typeAndEnter("ATI");
  terminal->macros().PutCmdData(1, 1, "AT+GMR");
  // An explicit macro save, then the close's saves of the history and the settings, all going
  // through the links.
  ASSERT_TRUE(terminal->macroEditor().SaveCmdConfig());
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_TRUE(notifier.errors.isEmpty()) << notifier.errors.join(" | ").toStdString();

  // A save that replaced a link with a regular file would fail this check.
  for (const char* name : {"CmdConfig", "OldCmd", "ConfigTerminal"})
    EXPECT_TRUE(fs::is_symlink(name)) << name;
  EXPECT_TRUE(fs::is_symlink("synced/settings-link"));
  EXPECT_EQ(readFile("synced/CmdConfig").substr(cmdconfig::commandAt(1, 1), 7),
            "\x06"
            "AT+GMR");
  EXPECT_EQ(readFile("synced/OldCmd").substr(0, 4),
            "\x03"
            "ATI");
  EXPECT_EQ(configterminal::getText(readFile("synced/ConfigTerminal"), 0), "USB0");
  // Listing the folder catches any temporary or kept-aside file left next to the targets.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator("synced")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CmdConfig", "ConfigTerminal", "OldCmd", "settings-link"}))
      << "nothing left beside the files";
}

TEST_F(StartupTest, ANewDataFolderIsNamedInTheStatusLineUntilTheLogTakesItOver) {
  start();
  const QString path = QString::fromStdString(dir.path());
  // The folder named here stays in the status line through the timers' updates and is replaced
  // only when logging starts.
  terminal->showDataFolder(path);
  EXPECT_EQ(form().macroPanel().status.STLog->text(), QStringLiteral("Файлы программы: ") + path);

  // 1000 ms covers the longest interval in the timer table above, so every periodic timer gets a
  // chance to touch the status line.
  tickAfter(1000);
  EXPECT_EQ(form().macroPanel().status.STLog->text(), QStringLiteral("Файлы программы: ") + path)
      << "the timers leave it alone";

  // Starting the log takes over the status line.
  form().topBar().log.StartLog->click();
  EXPECT_TRUE(form().macroPanel().status.STLog->text().startsWith(QStringLiteral("Лог записывается в файл")))
      << form().macroPanel().status.STLog->text().toStdString();
}

// Each step of reading or writing "OldCmd" made to fail, with the files in
// memory: the failure is shown with the system's text, the file keeps what
// the last run left, start-up goes on, and shut-down keeps the window open
// once.
struct FileStepCase {
  // The suffix of the test name, returned by the instantiation's name generator.
  const char* name;
  FakeFileStore::Step step;
  // The errno that the failing step reports. It is 0 for a short read, which is not an errno
  // failure.
  int error;
  // false makes the load at start-up fail, and true makes the save at close fail.
  bool atShutDown;
  // The exact error text expected from the notifier.
  const char* text;
};

// The harness fixture with one FileStepCase as its parameter.
class FailingFileStep : public TerminalHarness, public ::testing::WithParamInterface<FileStepCase> {};

TEST_P(FailingFileStep, IsReportedAndLeavesTheOldFileIntact) {
  const FileStepCase& c = GetParam();
  // The old file holds the bytes a real history writes after one entry, so a read that succeeded
  // would show that entry.
  CommandHistory lastRun;
  lastRun.AddOldCmd("from the last run");
  const std::string old(lastRun.records());
  files = &fakeFiles;
  fakeFiles.files["OldCmd"] = old;

  if (!c.atShutDown) {
    // The failure is armed before start(), so the load during start-up hits it.
    fakeFiles.fail(c.step, c.error, "OldCmd");
    start();
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_EQ(notifier.errors.first(), c.text);
    EXPECT_EQ(form().topBar().port.ComPort->currentText(), "USB0")
        << "the port rescan after the history still ran";
    // A failed or short read leaves the history empty rather than half filled.
    EXPECT_EQ(terminal->history().entries(), std::vector<std::string>{}) << "nothing half-read is used";
  } else {
    startConnected();
    EXPECT_EQ(terminal->history().entries(), std::vector<std::string>{"from the last run"});
    typeAndEnter("this run");
    // The failure is armed after start-up, so only the save at close fails, while the history
    // holds both lines.
    fakeFiles.fail(c.step, c.error, "OldCmd");
    EXPECT_FALSE(terminal->FormClose());
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_EQ(notifier.errors.first(), c.text);
    EXPECT_TRUE(terminal->FormClose()) << "the second close lets the user leave";
    // The second close still tries to save and reports again, yet returns true.
    EXPECT_EQ(notifier.errors.size(), 2);
  }
  // Every case ends with the last run's bytes untouched, including a failed rename that follows a
  // complete write.
  EXPECT_EQ(fakeFiles.files["OldCmd"], old);
}

using Step = FakeFileStore::Step;
// Test names come from each case's name field, so a failing case shows as .../SaveRename instead
// of an index. The short read stops halfway, at 6400 of 12800 bytes.
INSTANTIATE_TEST_SUITE_P(
    History, FailingFileStep,
    ::testing::Values(FileStepCase{"LoadOpen", Step::Open, EACCES, false, "OldCmd: Permission denied"},
                      FileStepCase{"LoadRead", Step::Read, EIO, false, "OldCmd: Input/output error"},
                      FileStepCase{"LoadShortRead", Step::ShortRead, 0, false,
                                   "OldCmd: unexpected end of file (6400 of 12800 bytes)"},
                      FileStepCase{"SaveOpen", Step::Open, EROFS, true, "OldCmd: Read-only file system"},
                      FileStepCase{"SaveWrite", Step::Write, ENOSPC, true, "OldCmd: No space left on device"},
                      FileStepCase{"SaveFsync", Step::Fsync, EIO, true, "OldCmd: Input/output error"},
                      FileStepCase{"SaveRename", Step::Rename, EBUSY, true,
                                   "OldCmd: Device or resource busy"}),
    [](const ::testing::TestParamInfo<FileStepCase>& info) { return std::string(info.param.name); });

}  // namespace
