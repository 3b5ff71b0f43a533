// The journal in the whole program on the fake port: what each connection's
// file holds, when it reaches the disk, the switch and the folder's bound.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "journal/JournalController.h"
#include "journal/JournalReader.h"
#include "receive/ReceiveController.h"
#include "receive/WeekClock.h"
#include "support/EventPump.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"

namespace {

namespace fs = std::filesystem;
using journal::EventKind;

// Collects the journal folder's entries sorted by name and returns an empty list when the folder
// does not exist, so a test can tell "no file written" apart from "no folder made".
std::vector<std::string> journalFiles() {
  std::vector<std::string> out;
  if (!fs::is_directory("journal")) return out;
  for (const auto& entry : fs::directory_iterator("journal")) out.push_back(entry.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Reduces events to their kinds, so one comparison checks a connection's whole event sequence and
// its order.
std::vector<EventKind> kindsOf(const std::vector<journal::Event>& events) {
  std::vector<EventKind> out;
  for (const journal::Event& e : events) out.push_back(e.kind);
  return out;
}

class JournalControllerTest : public TerminalHarness {};

TEST_F(JournalControllerTest, AConnectionsFileHoldsBothDirectionsAndItsEventsInOrder) {
  startConnected();
  terminal->receive().setRxIdleTimeoutMs(10);
  // Taken from the fake clock before any traffic: the header's start must equal it, and event
  // times are on the same scale, so the reply five ticks later reads as startUs + 5000.
  const long long startUs = WeekClockUs(clock.time);
  // With the tail field cleared, the Sent record's bytes are exactly the typed "AT".
  form().consoleRow().AddStrCmd->clear();
  typeAndEnter("AT");
  port.incoming = std::string("OK\r\n\x00\xFF", 6);
  tickAfter(5);
  // Two clicks pause and then resume the log view, which the journal records as ViewPaused and
  // ViewResumed between Received and Closed.
  form().topBar().log.StartStop->click();
  form().topBar().log.StartStop->click();
  form().topBar().port.BTConnect->click();  // Disconnect

  const std::vector<std::string> names = journalFiles();
  ASSERT_EQ(names.size(), 1u);
  // After the disconnect no file is being written, so the path is empty.
  EXPECT_TRUE(terminal->journal().currentPath().empty());
  const journal::JournalRead read = journal::readJournal(readFile(names[0]));
  ASSERT_EQ(read.summary.status, journal::ReadSummary::Status::Read);
  EXPECT_EQ(read.summary.skippedBytes, 0u);
  EXPECT_EQ(read.summary.header.startWeekUs, startUs);
  EXPECT_EQ(kindsOf(read.events),
            (std::vector<EventKind>{EventKind::Opened, EventKind::Sent, EventKind::Received,
                                    EventKind::ViewPaused, EventKind::ViewResumed, EventKind::Closed}));
  EXPECT_EQ(read.events[0].bytes, kDevice);
  EXPECT_EQ(read.events[0].text, "baud=9600 bits=8 stop=1 parity=none flow=none");
  EXPECT_EQ(read.events[1].bytes, "AT");
  EXPECT_EQ(read.events[1].text, "AT");
  EXPECT_EQ(read.events[2].bytes, std::string("OK\r\n\x00\xFF", 6));
  EXPECT_EQ(read.events[2].timeUs, startUs + 5000);
}

TEST_F(JournalControllerTest, RecordsWaitAtMostASecondOnOneSingleShotTimer) {
  startConnected();
  const std::string path = terminal->journal().currentPath();
  // The size right after opening, before the timer fires, is the baseline that shows a later
  // flush.
  const size_t opened = readFile(path).size();
  auto* timer = terminal->journal().findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  // The Opened record is gathered: the timer waits, nothing polls.
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), JournalController::kFlushMs);
  // Waits until the single shot has fired. A larger file afterwards means the gathered Opened
  // record reached the disk.
  ASSERT_TRUE(runEventsUntil([&] { return !timer->isActive(); }));
  const size_t flushed = readFile(path).size();
  EXPECT_GT(flushed, opened);

  // New data starts the timer again and stays off the disk until it fires, which is why the size
  // is still the flushed one.
  port.incoming = "data";
  tickAfter(1);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(readFile(path).size(), flushed);
  ASSERT_TRUE(runEventsUntil([&] { return !timer->isActive(); }));
  EXPECT_EQ(journal::readJournal(readFile(path)).events.back().bytes, "data");
}

// What Quorvane.ini says of the journal decides whether and where a
// connection's file is written.
TEST_F(JournalControllerTest, TheSettingsFileSwitchesTheJournalAndMovesIt) {
  // An empty section, or folder= with nothing after it, falls back to "journal". A null folder
  // means the journal is off and no folder may appear.
  const struct {
    const char* journalSection;
    const char* folder;  // where the file goes; nullptr: nowhere
  } cases[] = {
      {"", "journal"},
      {"enabled=false\n", nullptr},
      {"enabled=true\nfolder=traffic/\n", "traffic"},
      {"folder=\n", "journal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.journalSection);
    // Both folders go before each case, so the check that "journal" does not exist reflects only
    // that case.
    fs::remove_all("journal");
    fs::remove_all("traffic");
    std::ofstream("Quorvane.ini") << "[General]\nversion=1\n[Journal]\n" << c.journalSection;
    start();
    form().topBar().port.ComPort->setCurrentText("USB0");
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    const std::string path = terminal->journal().currentPath();
    if (c.folder) {
      EXPECT_EQ(fs::path(path).parent_path().string(), c.folder);
      EXPECT_TRUE(fs::exists(path));
    } else {
      EXPECT_TRUE(path.empty());
      EXPECT_FALSE(fs::exists("journal"));
    }
    // Dropping the terminal lets the next start() read that case's Quorvane.ini afresh.
    terminal.reset();
  }
}

TEST_F(JournalControllerTest, PastTheBoundTheOldestGoButNeverTheOneBeingWritten) {
  fs::create_directory("journal");
  const std::string older = "journal/20200101-000000-000000.qvj";
  const std::string newer = "journal/20200102-000000-000000.qvj";
  // 800 KiB plus 300 KiB of journal files is past the 1 MiB bound set below. Removing the older
  // one is enough. The 2 MiB text file must stay, so the test expects it is neither counted nor
  // removed.
  std::ofstream(older) << std::string(800 * 1024, 'o');
  std::ofstream(newer) << std::string(300 * 1024, 'n');
  std::ofstream("journal/notes.txt") << std::string(2 << 20, 't');
  // The clock stands earlier than both: the file being written sorts as the oldest.
  clock.time.year = 2019;
  start();
  JournalSettings small = terminal->journal().settings();
  small.limitMiB = 1;
  terminal->journal().setSettings(small);
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BTConnect->click();
  const std::string current = terminal->journal().currentPath();
  ASSERT_TRUE(current.starts_with("journal/2019")) << current;

  EXPECT_TRUE(fs::exists(current));
  EXPECT_FALSE(fs::exists(older));
  EXPECT_TRUE(fs::exists(newer));
  EXPECT_TRUE(fs::exists("journal/notes.txt"));
}

TEST_F(JournalControllerTest, AFolderThatCannotBeMadeIsToldOnceAndTheLinkWorksOn) {
  // A plain file named "journal" stands where the folder would be made.
  std::ofstream("journal") << "a file where the folder should be";
  start();
  // Cleared so that only errors from the two connections are counted. Exactly one is expected, and
  // it carries the system's "Not a directory" text.
  notifier.clear();
  for (int i = 0; i < 2; ++i) {
    form().topBar().port.ComPort->setCurrentText("USB0");
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    form().topBar().port.BTConnect->click();
  }
  ASSERT_EQ(notifier.errors.size(), 1u);
  EXPECT_TRUE(notifier.errors[0].contains(QStringLiteral("journal: Not a directory")));
}

}  // namespace
