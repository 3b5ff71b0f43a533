// The journal spelt out again shows what the log window showed, when the
// look is the one the window had all along.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/JournalExportCommand.h"
#include "journal/JournalController.h"
#include "journal/LogRerender.h"
#include "platform/PosixFileStore.h"
#include "receive/LogFileController.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

class JournalRerenderTest : public TerminalHarness {
 protected:
  // Scripted traffic: answers in pieces, some closer than the separation
  // time and some farther apart, bytes that are no text, a long burst, and
  // (withLine) a line sent in the middle of an answer.
  void script(int separationMs, bool withLine) {
    terminal->receive().setRxIdleTimeoutMs(separationMs);
    arrive("OK", 4);
    arrive("\r\n", 20);
    arrive("part", 0);
    if (withLine) {
      form().consoleRow().AddStrCmd->clear();
      typeAndEnter("AT+GMR");
    }
    arrive(std::string("ial\x00\x1B\xFF\r", 8), 30);
    arrive(std::string(1700, 'z'), 50);
    arrive("\n", 50);
    arrive("tail", 50);
  }

  // Bytes read a millisecond from now, then a quiet line for `quietMs`,
  // the engine stepping every millisecond as its timer would.
  void arrive(const std::string& bytes, int quietMs) {
    port.incoming = bytes;
    tickAfter(1);
    for (int i = 0; i < quietMs; ++i) tickAfter(1);
  }

  void connect(bool hex) {
    start();
    if (hex) form().logPanel().output.RBHEX->click();
    form().topBar().port.ComPort->setCurrentText("USB0");
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
  }

  std::string shown() { return form().logViews().MainWindow->toPlainText().toStdString(); }
  // One letter a line: S for a line the program sent, . for the rest.
  std::string tones() {
    const LogWindow* log = form().logViews().MainWindow;
    std::string out;
    for (int i = 0; i < log->blockCount(); ++i) out += log->lineTone(i) == LineTone::Sent ? 'S' : '.';
    return out;
  }
};

// Changed after the traffic, the look spells the whole window as it would
// have been had it been so from the start.
TEST_F(JournalRerenderTest, AChangedLookSpellsTheWindowAsIfItHadBeenSoFromTheStart) {
  const struct {
    const char* what;
    std::function<void()> change;
    bool hex;
    int separationMs;
    const char* filter;
  } cases[] = {
      {"ASCII to HEX", [this] { form().logPanel().output.RBHEX->click(); }, true, 10, ""},
      {"a shorter separation time", [this] { terminal->receive().setRxIdleTimeoutMs(2); }, false, 2, ""},
      {"a filter", [this] { form().topBar().log.FiltrLog->setText("a"); }, false, 10, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("journal");
    connect(c.hex);
    form().topBar().log.FiltrLog->setText(c.filter);
    script(c.separationMs, false);
    const std::string fromTheStart = shown();
    terminal.reset();

    std::filesystem::remove_all("journal");
    connect(false);
    script(10, false);
    const std::string before = shown();
    c.change();
    ASSERT_TRUE(terminal->rerender().rerender());
    EXPECT_EQ(shown(), fromTheStart);
    EXPECT_NE(shown(), before);
    terminal.reset();
  }
}

// Stamps counting the time since the entry before read the same reread as
// live, and the entries after a reread count on from its last one; the log
// file keeps the time of day.
TEST_F(JournalRerenderTest, StampsSinceTheEntryBeforeReadTheSameRereadAsLive) {
  auto sinceOn = [this] {
    form().logPanel().output.VisTime->setChecked(true);
    terminal->logView().setStampsSincePrevious(true);
  };
  connect(false);
  sinceOn();
  script(10, true);
  arrive("after", 40);
  const std::string live = shown();
  ASSERT_EQ(live.rfind(" [ +0000.0", 0), 0u) << live;
  terminal.reset();

  std::filesystem::remove_all("journal");
  connect(false);
  form().topBar().log.StartLog->click();
  script(10, true);
  sinceOn();
  ASSERT_TRUE(terminal->rerender().rerender());
  arrive("after", 40);
  // The reread stamps a packet ended by the gap when the gap ran out, the
  // live log at the tick that saw it: within a tick of each other.
  const QStringList rereadLines = QString::fromStdString(shown()).split('\n');
  const QStringList liveLines = QString::fromStdString(live).split('\n');
  ASSERT_EQ(rereadLines.size(), liveLines.size()) << shown();
  for (int i = 0; i < liveLines.size(); ++i) {
    SCOPED_TRACE(liveLines[i].left(40).toStdString());
    if (!liveLines[i].startsWith(" [ +")) {
      EXPECT_EQ(rereadLines[i], liveLines[i]);
      continue;
    }
    EXPECT_EQ(rereadLines[i].mid(20), liveLines[i].mid(20));
    EXPECT_NEAR(rereadLines[i].mid(4, 11).toDouble(), liveLines[i].mid(4, 11).toDouble(), 0.0015);
  }
  std::ifstream file(terminal->logFile().LogFileName());
  std::string first;
  std::getline(file, first);
  EXPECT_EQ(first.rfind(" [ ", 0), std::string::npos) << "stamps came on late: " << first;
  std::string line;
  while (std::getline(file, line)) first = line;
  EXPECT_NE(first.find(":"), std::string::npos) << first;
  EXPECT_EQ(first.find("+0000"), std::string::npos) << first;
}

// Sent lines keep their colour of their own through a reread, as if the
// look had been so from the start.
TEST_F(JournalRerenderTest, SentLinesKeepTheirToneThroughAReread) {
  connect(false);
  script(2, true);
  const std::string text = shown();
  const std::string fromTheStart = tones();
  ASSERT_NE(fromTheStart.find('S'), std::string::npos) << text;
  terminal.reset();

  std::filesystem::remove_all("journal");
  connect(false);
  script(10, true);
  terminal->receive().setRxIdleTimeoutMs(2);
  ASSERT_TRUE(terminal->rerender().rerender());
  EXPECT_EQ(shown(), text);
  EXPECT_EQ(tones(), fromTheStart);
}

// The bytes the receive path holds at the change stay its own to end and
// to answer; all before them shows as the window had it: nothing twice,
// nothing left out, no packet answered twice.
TEST_F(JournalRerenderTest, TheReceivePathKeepsWhatItHoldsAndNothingShowsTwice) {
  connect(false);
  int answers = 0;
  QObject::connect(&terminal->receive(), &ReceiveController::packetRendered, [&] { ++answers; });
  terminal->receive().setRxIdleTimeoutMs(10);
  arrive("AB", 20);  // ended by the gap: shown and answered
  arrive("CD", 5);   // still held
  ASSERT_EQ(shown(), "AB");
  ASSERT_EQ(answers, 1);
  // Longer now: the reread would join AB and CD, but AB was answered.
  terminal->receive().setRxIdleTimeoutMs(100);
  ASSERT_TRUE(terminal->rerender().rerender());
  EXPECT_EQ(shown(), "AB");
  arrive("EF", 120);
  EXPECT_EQ(shown(), "AB\nCDEF");
  EXPECT_EQ(answers, 2);
}

TEST_F(JournalRerenderTest, TheChangeIsActedOnOnceAMomentLater) {
  connect(false);
  script(10, true);
  form().logPanel().output.RBHEX->click();
  form().logPanel().output.VisTime->click();
  EXPECT_EQ(terminal->rerender().count(), 0);
  ASSERT_TRUE(runEventsUntil([&] { return terminal->rerender().count() == 1; }));
  runEventsUntil([] { return false; }, 2 * LogRerender::kDelayMs);
  EXPECT_EQ(terminal->rerender().count(), 1);
  for (const QString& line : form().logViews().MainWindow->toPlainText().split('\n'))
    EXPECT_TRUE(line.startsWith(" [ ")) << line.toStdString();
}

// A window its filter keeps from filling may stand for hours of traffic:
// the reread starts late enough to read no more than its bound.
TEST_F(JournalRerenderTest, ARereadReadsNoMoreThanItsBoundOfTheNewestTraffic) {
  connect(false);
  terminal->rerender().setMostBytes(3u << 20);
  terminal->receive().setRxIdleTimeoutMs(0);
  const int lines = 6000;
  for (int n = 0; n < lines; ++n) {
    std::string line = std::to_string(n) + ":";
    line.resize(1023, '.');
    arrive(line + "\r", 1);
  }
  form().topBar().log.FiltrLog->setText(":");
  ASSERT_TRUE(terminal->rerender().rerender());
  const QStringList shown = form().logViews().MainWindow->toPlainText().split('\n');
  EXPECT_EQ(shown.back().section(':', 0, 0).toInt(), lines - 1);
  // Within the bound, and less than a flush point's spacing short of it
  // (a read is 1024 bytes, its record 21 more).
  const int perMiB = (1 << 20) / (1024 + 21);
  const int first = shown.front().section(':', 0, 0).toInt();
  EXPECT_GE(first, lines - 3 * perMiB - 1);
  EXPECT_LE(first, lines - 2 * perMiB);
}

// Without the journal the window keeps what it showed; the new look is for
// new entries.
TEST_F(JournalRerenderTest, WithoutTheJournalTheWindowKeepsWhatItShowed) {
  std::ofstream("Quorvane.ini") << "[General]\nversion=1\n[Journal]\nenabled=false\n";
  connect(false);
  script(10, false);
  const std::string before = shown();
  form().logPanel().output.RBHEX->click();
  EXPECT_FALSE(terminal->rerender().rerender());
  EXPECT_EQ(shown(), before);
}

TEST_F(JournalRerenderTest, TheExportOfTheJournalIsTheLogWindowsText) {
  for (const bool hex : {false, true}) {
    SCOPED_TRACE(hex ? "HEX" : "ASCII");
    std::filesystem::remove_all("journal");
    connect(hex);
    const std::string path = terminal->journal().currentPath();
    script(10, true);
    const QString shown = form().logViews().MainWindow->toPlainText();
    form().topBar().port.BTConnect->click();  // Disconnect: the journal is closed

    JournalExportRequest request{path, {hex ? OutputMode::Hex : OutputMode::Ascii, false, 10, {}, false}};
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    PosixFileStore files;
    ASSERT_EQ(exportJournal(files, request, out, stderr), 0);
    std::fclose(out);
    const QString exported = QString::fromUtf8(text, static_cast<qsizetype>(size));
    std::free(text);
    EXPECT_EQ(exported.toStdString(), (shown + "\n").toStdString());
    terminal.reset();
  }
}

}  // namespace
