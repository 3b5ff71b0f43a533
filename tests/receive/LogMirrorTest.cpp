// Mirroring the log into a file through the real widgets: the StartLog
// button's three states, what reaches the file and in which encoding, and
// how a file that cannot be created or written is reported (once).
#include <sys/resource.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "receive/LogFileController.h"
#include "receive/ReceiveController.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/TerminalHarness.h"
#include "transmit/OutgoingQueue.h"
#include "transmit/TransmitController.h"
#include "ui/LogWindow.h"

namespace {

namespace fs = std::filesystem;

// The fake clock starts at 5 March 2024, 14:03:07.125.
const std::string kName = "LOG_2024 3 5 14 3 7.txt";
// This is the status text expected while mirroring is on. The paused text below carries the same
// name.
const QString kWriting = QStringLiteral("Лог записывается в файл LOG_2024 3 5 14 3 7.txt");
const QString kPaused = QStringLiteral("Запись в файл лога приостановлена (LOG_2024 3 5 14 3 7.txt)");

// rfind with position 0 is a prefix test, so only entries whose name starts with "LOG_" are
// counted.
int logFilesIn(const std::string& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("LOG_", 0) == 0) ++count;
  return count;
}

class LogMirrorTest : public TerminalHarness {
 protected:
  void SetUp() override {
    startConnected();
    // With a separation time of 0, a packet ends at the first tick that finds no new bytes. That
    // is why deliver needs one tick to read and a second to end the packet.
    terminal->receive().setRxIdleTimeoutMs(0);
  }

  // The device sends `bytes`; two ticks later they are logged.
  void deliver(const std::string& bytes) {
    port.incoming += bytes;
    tickAfter(1);
    tickAfter(1);
  }

  void expectState(const QString& caption, const QString& status) {
    // The StartLog caption and the STLog status are the visible parts of the mirror state that
    // every test checks together.
    EXPECT_EQ(form().topBar().log.StartLog->text(), caption);
    EXPECT_EQ(form().macroPanel().status.STLog->text(), status);
  }
};

TEST_F(LogMirrorTest, ABurstReachesTheFileAndTheWindowWholeBeforeTheStepThatActsOnIt) {
  form().topBar().log.StartLog->click();
  std::vector<size_t> fileAtStep;
  std::vector<int> linesAtStep;
  // The file size and window line count are sampled at each packetRendered signal, to show when
  // the file is written relative to each packet's step.
  QObject::connect(&terminal->receive(), &ReceiveController::packetRendered, [&] {
    fileAtStep.push_back(readFile(dir.file(kName)).size());
    linesAtStep.push_back(form().logViews().MainWindow->blockCount());
  });
  // Three packets cut from what one wake reads: the first two while more
  // bytes still wait, the last with the line quiet.
  port.incoming += std::string(2048, 'a') + std::string(2048, 'b') + std::string(1600, 'c');
  tickAfter(1);
  const size_t whole = 2050 + 2050 + 1602;
  EXPECT_EQ(fileAtStep, (std::vector<size_t>{0, 0, whole})) << "written once, before the last step";
  EXPECT_EQ(linesAtStep.back(), 3);
  EXPECT_EQ(readFile(dir.file(kName)), std::string(2048, 'a') + "\r\n" + std::string(2048, 'b') + "\r\n" +
                                           std::string(1600, 'c') + "\r\n");
  EXPECT_EQ(form().logViews().MainWindow->toPlainText(),
            QString(2048, 'a') + '\n' + QString(2048, 'b') + '\n' + QString(1600, 'c'));
}

TEST_F(LogMirrorTest, StartPauseAndResumeUseOneFileNamedAfterTheFirstStart) {
  expectState("Start Log", QStringLiteral("Запись в файл не ведётся"));
  EXPECT_FALSE(terminal->logFile().LogFileActive());

  // A file with the same name already exists, so this also checks that starting the log empties
  // it.
  std::ofstream(kName) << "left by an earlier run in the same second";
  form().topBar().log.StartLog->click();
  expectState("Pause Log", kWriting);
  EXPECT_TRUE(terminal->logFile().LogFileActive());
  EXPECT_EQ(terminal->logFile().LogFileName(), kName);
  EXPECT_EQ(readFile(dir.file(kName)), "") << "the file is created empty, replacing the old one";

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // A minute passes between clicks, which would change the name if each start made a new file. A
    // single LOG_ file at the end shows that resuming reuses the first name.
    clock.advanceMs(61000);
    form().topBar().log.StartLog->click();
    expectState("Go Log", kPaused);
    EXPECT_FALSE(terminal->logFile().LogFileActive());
    clock.advanceMs(61000);
    form().topBar().log.StartLog->click();
    expectState("Pause Log", kWriting);
    EXPECT_TRUE(terminal->logFile().LogFileActive());
  }
  EXPECT_EQ(logFilesIn(dir.path()), 1);
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(LogMirrorTest, FileHoldsTheEntriesWrittenWhileOnAsWindows1251Lines) {
  form().logPanel().output.VisTime->setChecked(true);
  form().consoleRow().AddStrCmd->clear();  // no tail: the sent entry is the line itself
  form().topBar().log.StartLog->click();

  typeAndEnter(QStringLiteral("Привет"));
  // Each deliver moves the stamps by 2 ms, as the sequence 125, 127, 129, 131 shows.
  deliver("\xCE\xF2\xE2\xE5\xF2");  // "Ответ"
  form().topBar().log.StartLog->click();
  typeAndEnter("not mirrored");
  deliver("not mirrored either");
  form().topBar().log.StartLog->click();
  deliver("A\rB\r\n");

  // Only the entries made while mirroring was on reach the file. They are stored as Windows-1251
  // bytes, each line ending in "\r\n", so "A\rB\r\n" becomes "A\r\nB\r" followed by "\r\n".
  EXPECT_EQ(readFile(dir.file(kName)),
            " [ 14:03:07:125 > ] \xCF\xF0\xE8\xE2\xE5\xF2\r\n"
            " [ 14:03:07:127 < ] \xCE\xF2\xE2\xE5\xF2\r\n"
            " [ 14:03:07:131 < ] A\r\nB\r\r\n");
  // The window shows every entry, including those made while the file was paused.
  EXPECT_EQ(form().logViews().MainWindow->toPlainText(),
            QStringLiteral(" [ 14:03:07:125 > ] Привет\n"
                           " [ 14:03:07:127 < ] Ответ\n"
                           " [ 14:03:07:127 > ] not mirrored\n"
                           " [ 14:03:07:129 < ] not mirrored either\n"
                           " [ 14:03:07:131 < ] A\nB"));
}

// The program's own lines about sends that did not go out are entries of the
// log like any other: the file gets them in their place among the traffic,
// whatever the window's filter.
TEST_F(LogMirrorTest, NoticesAboutUnsentLinesReachTheFileInTheirPlace) {
  struct Case {
    const char* what;
    std::function<void()> act;
    QString shown;  // the window, and the file line by line
  };
  const Case cases[] = {
      {"a HEX line with a letter",
       [this] {
         form().logPanel().output.RBHEX->click();
         terminal->transmit().SendPortData("0G");
       },
       "Не отправлено: «G» в позиции 2 строки «0G» — не шестнадцатеричная цифра"},
      {"a line the queue has no room for",
       [this] {
         // With no room in the port, nothing goes out. The big line then leaves the queue 2 bytes
         // short of kMaxPendingBytes, too little for the 4 bytes of "four".
         port.room = 0;
         // The filter keeps the big line out; the notice shows all the same.
         form().topBar().log.FiltrLog->setText("o");
         terminal->transmit().SendPortData(std::string(OutgoingQueue::kMaxPendingBytes - 2, 'x'));
         terminal->transmit().SendPortData("four");
       },
       "Не отправлено 4 из 4 байт строки «four»: очередь передачи заполнена (16 МиБ)"},
      {"a line cut by Disconnect",
       [this] {
         // Room for one byte lets only "o" out, so Disconnect leaves 2 of the 3 bytes unsent.
         port.room = 1;
         terminal->transmit().SendPortData("one");
         deliver("OK");
         form().topBar().port.BTConnect->click();
       },
       "one\nOK\nНе отправлено 2 из 3 байт строки «one»: порт закрыт"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The terminal is destroyed and its settings files removed, so each case starts with defaults
    // and a fresh port that still offers kDevice.
    terminal.reset();
    // Each case starts afresh: the settings the previous start wrote go.
    fs::remove("ConfigTerminal");
    fs::remove("Quorvane.ini");
    port = FakeSerialPort{};
    port.existingPaths = {kDevice};
    SetUp();
    form().consoleRow().AddStrCmd->clear();
    form().topBar().log.StartLog->click();

    c.act();
    EXPECT_EQ(log(), c.shown);
    const std::string file = terminal->logFile().LogFileName();
    // The file is decoded from Windows-1251 and compared line by line with the window text, using
    // "\r\n" for each line break and after the last line.
    EXPECT_EQ(Cp1251::toUnicode(readFile(file)), QString(c.shown).replace('\n', "\r\n") + "\r\n");
    fs::remove(file);
  }
}

TEST_F(LogMirrorTest, FileThatCannotBeCreatedIsReportedOnceAndMirroringStaysOff) {
  // A directory with the log's name makes creating the file fail.
  fs::create_directory(kName);
  form().topBar().log.StartLog->click();
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors.first().startsWith(QString::fromStdString(kName)))
      << notifier.errors.first().toStdString();
  EXPECT_EQ(form().topBar().log.StartLog->text(), "Start Log");
  EXPECT_TRUE(form().macroPanel().status.STLog->text().startsWith(
      QStringLiteral("Не удалось создать файл лога LOG_2024 3 5 14 3 7.txt")))
      << form().macroPanel().status.STLog->text().toStdString();
  EXPECT_FALSE(terminal->logFile().LogFileActive());
  EXPECT_FALSE(terminal->logFile().LogFileOpen());

  // Later entries still reach the window, and none of them reports the failure again.
  deliver("received\r\n");
  typeAndEnter("sent");
  EXPECT_EQ(notifier.errors.size(), 1) << "later entries do not fail again";
  EXPECT_EQ(form().logViews().MainWindow->toPlainText(), "received\nsent");

  // Removing the directory lets the next click create the file normally.
  fs::remove(kName);
  form().topBar().log.StartLog->click();
  expectState("Pause Log", kWriting);
  deliver("now mirrored");
  EXPECT_EQ(readFile(dir.file(kName)), "now mirrored\r\n");
  EXPECT_EQ(notifier.errors.size(), 1);
}

// The first entry that cannot be written comes from the device or from the
// console; either way the failure is reported once.
class LogWriteFailure : public LogMirrorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LogWriteFailure, IsReportedOnceAndStopsMirroringUntilResumed) {
  // The parameter chooses whether the first entry that cannot be written is sent or received.
  const bool failsInASend = GetParam();
  form().consoleRow().AddStrCmd->clear();
  form().topBar().log.StartLog->click();
  deliver("one");
  ASSERT_EQ(readFile(dir.file(kName)), "one\r\n");
  {
    // The limit of 5 equals the 5 bytes of "one\r\n" already written, so the next append fails
    // with the "File too large" text the status later shows.
    FileSizeLimit full(5);
    if (failsInASend) {
      typeAndEnter("two");
    } else {
      deliver("two");
    }
    deliver("three");
    typeAndEnter("four");
  }
  // Only the first failure is reported. Mirroring stops there, so "three" and "four" never try the
  // file.
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors.first().contains(QString::fromStdString(kName)));
  EXPECT_EQ(form().topBar().log.StartLog->text(), "Go Log");
  EXPECT_EQ(form().macroPanel().status.STLog->text(),
            QStringLiteral(
                "Запись в файл лога остановлена из-за ошибки (LOG_2024 3 5 14 3 7.txt: File too large)"));
  EXPECT_FALSE(terminal->logFile().LogFileActive());
  EXPECT_EQ(form().logViews().MainWindow->toPlainText(), "one\ntwo\nthree\nfour")
      << "the window is not affected";

  form().topBar().log.StartLog->click();
  expectState("Pause Log", kWriting);
  deliver("five");
  // Resuming appends to the same file, and the entries made while it was stopped are absent.
  EXPECT_EQ(readFile(dir.file(kName)), "one\r\nfive\r\n") << "resuming appends to the same file";
  EXPECT_EQ(notifier.errors.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ReceivedOrSent, LogWriteFailure, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "InASend" : "InAReceivedEntry");
                         });

// The same failures with the files in memory, where the failing step is
// chosen: creating the file, and an append after a first entry went in.
class LogMirrorOnFakeFiles : public LogMirrorTest {
 protected:
  void SetUp() override {
    // The in-memory store must be set before the base SetUp starts the terminal, or the terminal
    // would use the real files.
    files = &fakeFiles;
    LogMirrorTest::SetUp();
  }
};

TEST_F(LogMirrorOnFakeFiles, AFailedCreateOrAppendIsReportedOnceAndKeepsWhatWasWritten) {
  // Only opening kName fails, with EACCES, so the second click can create the file normally.
  fakeFiles.fail(FakeFileStore::Step::Open, EACCES, kName);
  form().topBar().log.StartLog->click();
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_EQ(notifier.errors.last(), QString::fromStdString(kName + ": Permission denied"));
  EXPECT_EQ(form().topBar().log.StartLog->text(), "Start Log");
  EXPECT_FALSE(fakeFiles.exists(kName));

  fakeFiles.clearFailures();
  form().topBar().log.StartLog->click();
  deliver("one");
  fakeFiles.fail(FakeFileStore::Step::Append, ENOSPC, kName);
  deliver("two");
  typeAndEnter("three");
  // The append failure adds exactly one more error. "three", sent after the failure, does not add
  // another.
  ASSERT_EQ(notifier.errors.size(), 2);
  EXPECT_EQ(notifier.errors.last(), QString::fromStdString(kName + ": No space left on device"));
  EXPECT_EQ(form().macroPanel().status.STLog->text(),
            QStringLiteral("Запись в файл лога остановлена из-за ошибки (") + QString::fromStdString(kName) +
                ": No space left on device)");
  EXPECT_FALSE(terminal->logFile().LogFileActive());
  // The entry written before the failing append stays in the file.
  EXPECT_EQ(fakeFiles.files[kName], "one\r\n");
}

}  // namespace
