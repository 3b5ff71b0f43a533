// Scrolled to its top, the live log window brings back from the journal
// the lines its line limit emptied out, as the live log showed them.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <string>

#include "journal/LogHistory.h"
#include "journal/LogRerender.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

class LogHistoryTest : public TerminalHarness {
 protected:
  static constexpr int kLineLimit = 100;
  static constexpr int kChunk = 80;
  static constexpr int kLines = 260;

  // Starts the program, connected, with a small line limit when asked.
  void connect(int lineLimit) {
    start();
    form().show();
    terminal->logView().setLineLimit(lineLimit);
    terminal->logHistory().setChunkLines(kChunk);
    form().topBar().port.ComPort->setCurrentText("USB0");
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    terminal->receive().setRxIdleTimeoutMs(5);
    // The separation time changed: the reread it asks for a moment later
    // is done before the traffic, not in the middle of it on a slow run.
    runEventsUntil([] { return false; }, LogRerender::kDelayMs + 50);
  }

  // One packet a line, ended by the gap; line 30 is a line the program
  // sent (withLine: typed in ASCII, it would be refused in HEX).
  void script(bool withLine = true) {
    for (int n = 0; n < kLines; ++n) {
      if (withLine && n == 30) {
        form().consoleRow().AddStrCmd->clear();
        typeAndEnter("AT+GMR");
      }
      arrive("line " + std::to_string(n));
    }
  }

  // Bytes read, then a quiet line until the gap has ended the packet; the
  // events after it run (the line limit empties the window from there).
  void arrive(const std::string& bytes) {
    port.incoming = bytes;
    tickAfter(1);
    for (int i = 0; i < 10; ++i) tickAfter(1);
    QCoreApplication::processEvents();
  }

  LogWindow& window() { return *form().logViews().MainWindow; }
  QScrollBar& bar() { return *window().verticalScrollBar(); }
  QString line(int n) { return window().toPlainText().section('\n', n, n); }
  std::string tones() {
    std::string out;
    for (int i = 0; i < window().blockCount(); ++i) out += window().lineTone(i) == LineTone::Sent ? 'S' : '.';
    return out;
  }
  // Brings the scroll range up to date, as a paint does.
  void paint() { window().grab(); }
  bool loaded() {
    return runEventsUntil([this] { return !terminal->logHistory().loading(); });
  }
};

TEST_F(LogHistoryTest, FindGoingUpPastTheTopLooksInTheEarlierLinesToo) {
  connect(kLineLimit);
  script();
  window().setFindText("line 17");
  // Nowhere in the window: the chunk before it comes first, and the find
  // goes on in it.
  EXPECT_FALSE(window().findNext(true));
  ASSERT_TRUE(terminal->logHistory().loading());
  ASSERT_TRUE(loaded());
  EXPECT_EQ(line(window().selectedLine()), "line 179");
  for (int n = 178; n >= 170; --n) {
    ASSERT_TRUE(window().findNext(true));
    EXPECT_EQ(line(window().selectedLine()), QString("line %1").arg(n));
  }
  // Up again past the top: chunk after chunk until a match, then none
  // further up; at the start of the history the find goes round.
  EXPECT_FALSE(window().findNext(true));
  ASSERT_TRUE(loaded());
  EXPECT_EQ(line(window().selectedLine()), "line 17");
  EXPECT_TRUE(terminal->logHistory().atStart());
  ASSERT_TRUE(window().findNext(true));
  EXPECT_EQ(line(window().selectedLine()), "line 179");
}

TEST_F(LogHistoryTest, ScrollingUpBringsBackWhatTheLiveLogShowedAChunkAtATime) {
  connect(LogView::kMaxLogLines);
  script();
  arrive("after");
  const QString live = window().toPlainText();
  const std::string liveTones = tones();
  ASSERT_EQ(window().blockCount(), kLines + 2);
  terminal.reset();

  connect(kLineLimit);
  script();
  // Emptied at 101 and 202 lines: the window holds the last 59.
  const int held = kLines + 1 - 2 * (kLineLimit + 1);
  ASSERT_EQ(window().blockCount(), held);
  paint();
  ASSERT_GT(bar().maximum(), 0);
  window().selectAll();
  const QString selected = window().selectedText();

  // Dragged to the top: the chunk before the first line comes in above it
  // and the view stays on the lines it showed.
  const QString top = line(0);
  bar().setValue(0);
  ASSERT_TRUE(terminal->logHistory().loading());
  ASSERT_TRUE(loaded());
  EXPECT_EQ(window().blockCount(), held + kChunk);
  EXPECT_EQ(bar().value(), kChunk);
  EXPECT_EQ(line(kChunk), top);
  EXPECT_EQ(window().selectedText(), selected);

  // Home: the chunk before, and a line that arrives during the load goes
  // below, once.
  QTest::keyClick(&window(), Qt::Key_Home);
  ASSERT_TRUE(terminal->logHistory().loading());
  arrive("after");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(window().blockCount(), held + 2 * kChunk + 1);
  EXPECT_FALSE(terminal->logHistory().atStart());

  // The last chunk is shorter; then the start of the history is reached.
  bar().setValue(0);
  ASSERT_TRUE(loaded());
  EXPECT_TRUE(terminal->logHistory().atStart());
  EXPECT_EQ(window().toPlainText().toStdString(), live.toStdString());
  EXPECT_EQ(tones(), liveTones);
  bar().setValue(0);
  EXPECT_FALSE(terminal->logHistory().loading());
  EXPECT_EQ(window().toPlainText(), live);

  // Find goes through the lines brought back.
  window().setFindText("line 7");
  EXPECT_TRUE(window().findNext(false));
  EXPECT_LT(window().selectedLine(), 2 * kChunk);

  // Brought back lines do not count towards the limit: the window is
  // emptied only when the lines since its emptying pass it.
  for (int n = 0; n < kLineLimit - held - 1; ++n) arrive("more");
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(window().blockCount(), kLines + 2 + kLineLimit - held - 1);
  arrive("more");
  arrive("more");
  ASSERT_TRUE(runEventsUntil([this] { return window().blockCount() < kLineLimit; }));
}

// Chosen after the traffic, a look spells the lines brought back as the live
// log would have shown them in it from the start.
TEST_F(LogHistoryTest, TheLinesBroughtBackAreInTheWindowsLookNow) {
  connect(LogView::kMaxLogLines);
  form().logPanel().output.RBHEX->click();
  script(false);
  const QString live = window().toPlainText();
  terminal.reset();

  connect(kLineLimit);
  script(false);
  form().logPanel().output.RBHEX->click();
  ASSERT_TRUE(terminal->rerender().rerender());
  paint();
  for (int load = 0; load < 5 && !terminal->logHistory().atStart(); ++load) {
    bar().setValue(0);
    ASSERT_TRUE(loaded());
    paint();
  }
  EXPECT_TRUE(terminal->logHistory().atStart());
  EXPECT_EQ(window().toPlainText().toStdString(), live.toStdString());
}

// A Clear ends the history; without the journal nothing is brought back.
TEST_F(LogHistoryTest, NothingComesBackFromBeforeAClearNorWithoutTheJournal) {
  for (const bool journal : {true, false}) {
    SCOPED_TRACE(journal ? "after a Clear" : "without the journal");
    if (!journal) std::ofstream("Quorvane.ini") << "[General]\nversion=1\n[Journal]\nenabled=false\n";
    connect(kLineLimit);
    script();
    if (journal) {
      form().topBar().log.BTLog->click();
      for (int n = 0; n < 40; ++n) arrive("new " + std::to_string(n));
    }
    const QString before = window().toPlainText();
    paint();
    ASSERT_GT(bar().maximum(), 0);
    bar().setValue(0);
    EXPECT_EQ(terminal->logHistory().loading(), journal);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(terminal->logHistory().atStart(), journal);
    QTest::keyClick(&window(), Qt::Key_Up);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(window().toPlainText(), before);
    terminal.reset();
  }
}

}  // namespace
