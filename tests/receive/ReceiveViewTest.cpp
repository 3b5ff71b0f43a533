// The receive path through the real widgets: bytes the device sent become
// log entries once the line has been quiet long enough, and the controls
// around the log (filter, statistics, separation-time arrows, Clear, pause,
// the clear past 10000 lines) act on them.
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest/QTest>
#include <fstream>
#include <iterator>
#include <string>

#include "receive/LogFileController.h"
#include "receive/ReceiveController.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"
#include "transmit/TransmitController.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

namespace {

// Starts every test connected with a separation time of 0, so `deliver` can end a packet one tick
// after reading it: the quiet time only has to exceed 0 ms, and 1 ms does.
class ReceiveViewTest : public TerminalHarness {
 protected:
  void SetUp() override {
    startConnected();
    // With 0 here, any tick that finds no new bytes and at least 1 ms of quiet hands the held
    // bytes over. The gap test is strictly greater than the separation time.
    terminal->receive().setRxIdleTimeoutMs(0);
  }

  // The device sends `bytes`; the tick after `msBefore` reads them and the
  // next one, 1 ms later, finds the line quiet and logs the packet.
  void deliver(const std::string& bytes, int msBefore = 0) {
    // Appends to whatever the test port still holds, rather than replacing it.
    port.incoming += bytes;
    // This tick reads the bytes and restarts the quiet time at its own clock value.
    tickAfter(msBefore);
    // One millisecond later nothing new has arrived, so 1 ms of quiet is more than the 0 ms
    // separation time and the packet is logged.
    tickAfter(1);
  }
};

// One output-mode scenario. `hex` switches the log to HEX, `visTime` turns on time stamps, `bytes`
// is what the device sends and `shown` is the exact log text expected.
struct ModeCase {
  const char* name;
  bool hex;
  bool visTime;
  std::string bytes;
  QString shown;
};

// Google Test prints a failing parameter through this. Printing only the name keeps raw control
// and high bytes out of the report.
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

// Sets up the connection inside each test instead of in SetUp, so each case can pick its mode and
// separation time before any data arrives.
class ReceiveModes : public TerminalHarness, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ReceiveModes, PacketIsLoggedOnlyOnceTheSeparationTimeHasPassed) {
  const ModeCase& c = GetParam();
  startConnected();
  // HEX must be chosen before the bytes are read for the packet to render as hex pairs.
  if (c.hex) form().logPanel().output.RBHEX->click();
  form().logPanel().output.VisTime->setChecked(c.visTime);
  terminal->receive().setRxIdleTimeoutMs(100);

  port.incoming = c.bytes;
  // Reads every byte at once. The RX total is updated by the read itself, long before any
  // hand-over.
  tickAfter(0);
  // For "OK\r\n" this is "TX: 0 RX: 4".
  const QString rx = QStringLiteral("TX: 0 RX: %1").arg(c.bytes.size());
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), rx)
      << "bytes are counted as soon as they are read";
  // After 100 ms of quiet the idle time equals the separation time but does not exceed it, so
  // nothing is handed over yet.
  tickAfter(100);
  EXPECT_EQ(log(), "") << "quiet for exactly the separation time is not yet a gap";
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 0");

  // 101 ms is more than 100, so the packet goes to the log. The stamped cases show 14:03:07.125
  // plus 101 ms as 14:03:07:226.
  tickAfter(1);
  EXPECT_EQ(log(), c.shown);
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 1");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), rx);

  // The buffer was emptied by the hand-over, and an empty buffer never ends a packet however long
  // the line stays quiet.
  tickAfter(500);
  EXPECT_EQ(log(), c.shown) << "a quiet line adds nothing";
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 1");
}

// The clock starts at 14:03:07.125; the packet is logged 101 ms later.
INSTANTIATE_TEST_SUITE_P(
    AsciiAndHex, ReceiveModes,
    ::testing::Values(ModeCase{"AsciiLine", false, false, "OK\r\n", "OK"},
                      ModeCase{"AsciiStamped", false, true, "OK\r\n", " [ 14:03:07:226 < ] OK"},
                      ModeCase{"AsciiCutMidLine", false, false, "ABC", "ABC"},
                      ModeCase{"AsciiLinesAndControls", false, false,
                               std::string("A\rB\x1B"
                                           "C\0D\r\n",
                                           8),
                               "A\nB<1B>C<NULL>D"},
                      ModeCase{"Hex", true, false, "\x01\x02\xFF", "01 02 FF"},
                      ModeCase{"HexStamped", true, true, "\x01\x02\xFF", " [ 14:03:07:226 < ] 01 02 FF"},
                      ModeCase{"HexLineEndIsJustBytes", true, false, "OK\r\n", "4F 4B 0D 0A"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Counts `packetRendered` signals to show that the after-answer step is independent of the filter,
// which hides entries not containing "OK".
TEST_F(ReceiveViewTest, FilterHidesEntriesFromWindowFileAndCounterButTheAfterAnswerStepStillRuns) {
  int answers = 0;
  QObject::connect(&terminal->receive(), &ReceiveController::packetRendered, [&answers] { ++answers; });
  form().topBar().log.FiltrLog->setText("OK");
  form().topBar().log.StartLog->click();
  // The log file name is read after StartLog has been clicked, so it names the file now in use.
  const std::string file = terminal->logFile().LogFileName();

  deliver("OK 1\r\n");
  deliver("ERROR\r\n");
  deliver("OK 2\r\n");
  EXPECT_EQ(log(), "OK 1\nOK 2");
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 2");
  EXPECT_EQ(answers, 3) << "the after-answer step follows every rendered packet, shown or not";
  // 6 + 7 + 6 bytes make 19, the hidden "ERROR\r\n" included.
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 0 RX: 19")
      << "hidden packets still count as bytes";
  // Only the two entries that passed the filter reach the file, each ending in CR CR LF.
  EXPECT_EQ(readFile(dir.file(file)), "OK 1\r\r\nOK 2\r\r\n");

  // Two bare LFs form a packet that renders to nothing: no signal is sent and the Read counter
  // does not move.
  deliver("\n\n");
  EXPECT_EQ(answers, 3) << "a packet of bare LFs renders to nothing and answers nothing";
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 2");

  form().topBar().log.FiltrLog->clear();
  deliver("ERROR\r\n");
  EXPECT_EQ(log(), "OK 1\nOK 2\nERROR") << "an empty filter passes everything again";
}

// Entries are logged one tick after they are read. The gap measured is between the logging times
// of successive entries.
TEST_F(ReceiveViewTest, GapStatisticsAndTheirReset) {
  TForm1& f = form();
  deliver("first");
  EXPECT_EQ(f.logPanel().stats.MinTimeWait->text(), "MIN_T_W:  NA")
      << "the first entry of the run has no gap";
  EXPECT_EQ(f.logPanel().stats.MaxTimeWait->text(), "MAX_T_W: NA");

  // "first" was logged at t+1. "second" is read 249 ms later, at t+250, and logged at t+251,
  // giving a gap of 250.
  deliver("second", 249);
  EXPECT_EQ(f.logPanel().stats.MinTimeWait->text(), "MIN_T_W:  250");
  EXPECT_EQ(f.logPanel().stats.MaxTimeWait->text(), "MAX_T_W: 250");
  // "third" is read 99 ms after "second" was logged and is logged 1 ms after that, giving a gap of
  // 100. The minimum drops while the maximum stays at 250.
  deliver("third", 99);
  EXPECT_EQ(f.logPanel().stats.MinTimeWait->text(), "MIN_T_W:  100");
  EXPECT_EQ(f.logPanel().stats.MaxTimeWait->text(), "MAX_T_W: 250");

  typeAndEnter("AT");
  EXPECT_EQ(f.logPanel().stats.LSend->text(), "Send: 1");
  const QString totals = f.macroPanel().status.StaticText3->text();
  // TX 3 is "AT" plus one more byte sent with it. RX 16 is 5 + 6 + 5.
  EXPECT_EQ(totals, "TX: 3 RX: 16");

  // Resets the send and read counters and both gap figures, but not the byte totals on the status
  // line.
  f.logPanel().stats.BTClrStat->click();
  EXPECT_EQ(f.logPanel().stats.LSend->text(), "Send: 0");
  EXPECT_EQ(f.logPanel().stats.LRead->text(), "Read: 0");
  EXPECT_EQ(f.logPanel().stats.MinTimeWait->text(), "MIN_T_W:  NA");
  EXPECT_EQ(f.logPanel().stats.MaxTimeWait->text(), "MAX_T_W: NA");
  EXPECT_EQ(f.macroPanel().status.StaticText3->text(), totals) << "the byte totals are never reset";

  deliver("fourth", 399);
  EXPECT_EQ(f.logPanel().stats.LRead->text(), "Read: 1");
  // The time of the last entry survives the reset: "fourth" is logged 400 ms after "third", so the
  // first gap after the reset is 400, not NA.
  EXPECT_EQ(f.logPanel().stats.MinTimeWait->text(), "MIN_T_W:  400")
      << "measured from the last entry before the reset";
  EXPECT_EQ(f.logPanel().stats.MaxTimeWait->text(), "MAX_T_W: 400");
}

TEST_F(ReceiveViewTest, SeparationTimeArrowsStepTheValueAndColourTheCaption) {
  struct Case {
    int before;
    bool up;
    int after;
  };
  // These cases show steps of 1 near zero and 5 from 10 upward, a floor at 0 and no change above
  // 100000.
  const Case cases[] = {
      {0, true, 1}, {1, false, 0}, {0, false, 0}, {10, false, 5}, {95, true, 100}, {100000, true, 100000},
  };
  UpDownArrows* arrows = form().topBar().log.TimeOutRx;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << (c.up ? " up" : " down"));
    terminal->receive().setRxIdleTimeoutMs(c.before);
    (c.up ? arrows->upButton() : arrows->downButton())->click();
    EXPECT_EQ(terminal->receive().RxIdleTimeoutMs(), c.after);
    EXPECT_EQ(form().topBar().log.TimeOutAns->text(), QStringLiteral("TimeRX: %1").arg(c.after));
    // The caption is highlighted whenever a non-zero separation time is set.
    EXPECT_EQ(backgroundColor(form().topBar().log.TimeOutAns),
              c.after != 0 ? colors::yellow() : colors::buttonFace());
  }

  // The stepped value is the one the receive tick waits for.
  terminal->receive().setRxIdleTimeoutMs(9);
  // One step up from 9 gives 10. The ticks below check that the receive side waits for more than
  // 10 ms of quiet.
  arrows->upButton()->click();
  port.incoming = "x";
  tickAfter(0);
  // Ten milliseconds of quiet equals the new separation time and is not yet a gap.
  tickAfter(10);
  EXPECT_EQ(log(), "");
  tickAfter(1);
  EXPECT_EQ(log(), "x");
}

TEST_F(ReceiveViewTest, ClearEmptiesOnlyTheLogWindow) {
  form().topBar().log.StartLog->click();
  const std::string file = terminal->logFile().LogFileName();
  deliver("one\r");
  deliver("two\r");
  // Pausing first creates the frozen copy, so the Clear below can be checked against it.
  form().topBar().log.StartStop->click();
  const QString frozen = form().logViews().SecondWindow->toPlainText();

  form().topBar().log.BTLog->click();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(form().logViews().SecondWindow->toPlainText(), frozen);
  // Clear leaves the Read counter and the log file as they were.
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 2");
  EXPECT_EQ(readFile(dir.file(file)), "one\r\r\ntwo\r\r\n");

  // Resumes, so the next entry shows in the emptied main window and is appended to the same file.
  form().topBar().log.StartStop->click();
  deliver("three\r");
  EXPECT_EQ(log(), "three");
  EXPECT_EQ(readFile(dir.file(file)), "one\r\r\ntwo\r\r\nthree\r\r\n");
}

TEST_F(ReceiveViewTest, PauseShowsAFrozenCopyWhileTheLogGoesOnUnderneath) {
  TForm1& f = form();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A known clipboard text shows afterwards that taking the frozen copy does not overwrite what
  // the user had copied.
  clipboard->setText("the user's own clipboard");
  deliver("before 1\r\n");
  deliver("before 2\r\n");
  ASSERT_EQ(f.topBar().log.StartStop->text(), "||");

  f.topBar().log.StartStop->click();
  EXPECT_EQ(f.topBar().log.StartStop->text(), ">");
  EXPECT_TRUE(f.logViews().SecondWindow->isVisibleTo(&f));
  EXPECT_FALSE(f.logViews().MainWindow->isVisibleTo(&f));
  // The copy is the log as it was, then one empty line, then the stop line.
  const QString frozen = "before 1\nbefore 2\n\n>>>>>>>>>> STOP <<<<<<<<<<";
  EXPECT_EQ(f.logViews().SecondWindow->toPlainText(), frozen);
  EXPECT_EQ(clipboard->text(), "the user's own clipboard") << "the copy does not go through the clipboard";

  // While paused, new entries still go into the hidden main window and are counted. Only the
  // visible copy stays fixed.
  deliver("while paused\r\n");
  EXPECT_EQ(f.logViews().SecondWindow->toPlainText(), frozen);
  EXPECT_EQ(log(), "before 1\nbefore 2\nwhile paused") << "entries keep going to the hidden log";
  EXPECT_EQ(f.logPanel().stats.LRead->text(), "Read: 3");

  f.topBar().log.StartStop->click();
  EXPECT_EQ(f.topBar().log.StartStop->text(), "||");
  EXPECT_TRUE(f.logViews().MainWindow->isVisibleTo(&f));
  EXPECT_FALSE(f.logViews().SecondWindow->isVisibleTo(&f));
  EXPECT_EQ(log(), "before 1\nbefore 2\nwhile paused");

  // A second pause copies the log as it stands now, with the entry that arrived during the first
  // pause.
  f.topBar().log.StartStop->click();
  EXPECT_EQ(f.logViews().SecondWindow->toPlainText(),
            "before 1\nbefore 2\nwhile paused\n\n>>>>>>>>>> STOP <<<<<<<<<<")
      << "each pause starts from an empty copy";
  EXPECT_EQ(clipboard->text(), "the user's own clipboard");
}

TEST_F(ReceiveViewTest, TheFrozenCopyEndsWithExactlyOneEmptyLineBeforeTheStopLine) {
  struct Case {
    QString log;
    QString frozen;
  };
  // Covers an empty log, a log without a trailing newline and a log that already ends in one. Each
  // must give exactly one empty line before the stop line.
  const Case cases[] = {
      {"", "\n>>>>>>>>>> STOP <<<<<<<<<<"},
      {"OK", "OK\n\n>>>>>>>>>> STOP <<<<<<<<<<"},
      {"OK\n", "OK\n\n>>>>>>>>>> STOP <<<<<<<<<<"},
  };
  TForm1& f = form();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log.toStdString());
    // Sets the log text directly, bypassing the receive path, to control how the log ends.
    f.logViews().MainWindow->setPlainText(c.log);
    f.topBar().log.StartStop->click();
    EXPECT_EQ(f.logViews().SecondWindow->toPlainText(), c.frozen);
    // Resumes, so the next case starts its own pause.
    f.topBar().log.StartStop->click();
  }
}

TEST_F(ReceiveViewTest, AnAnswerSentFromTheHandOverShowsTheBytesItAnswers) {
  QString shownAtSend;
  QObject::connect(&terminal->receive(), &ReceiveController::packetRendered, [&] {
    // Sends from inside the hand-over signal and records the status line at that moment.
    terminal->transmit().SendPortData("AT");
    shownAtSend = form().macroPanel().status.StaticText3->text();
  });
  // Over 1500 bytes are handed over in the tick that reads them.
  port.incoming += std::string(1600, 'x');
  // 1600 bytes exceed the 1500-byte threshold, so this single tick reads them and hands them over
  // without waiting for a gap.
  tickAfter(1);
  // The RX total already includes the 1600 bytes when the answer is sent, and TX shows the 3 bytes
  // sent for "AT".
  EXPECT_EQ(shownAtSend, "TX: 3 RX: 1600");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 3 RX: 1600");
}

TEST_F(ReceiveViewTest, FilterFieldTurnsYellowWhileInUseAndStaysYellowWhileItHoldsText) {
  QLineEdit* filter = form().topBar().log.FiltrLog;
  ASSERT_EQ(backgroundColor(filter), colors::buttonFace());
  struct Case {
    bool byMouse;
    QString text;
    QColor afterLeaving;
  };
  // Whether focus came by click or by Tab, the field is yellow while in use. Once left, only its
  // text decides: non-empty stays yellow, empty returns to the button-face colour.
  const Case cases[] = {
      {true, "OK", colors::yellow()},
      {false, "", colors::buttonFace()},
      {false, "OK", colors::yellow()},
      {true, "", colors::buttonFace()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.byMouse ? "click" : "focus") << " '" << c.text.toStdString()
                                    << "'");
    if (c.byMouse) {
      QTest::mouseClick(filter, Qt::LeftButton);
    } else {
      QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
      QCoreApplication::sendEvent(filter, &in);
    }
    EXPECT_EQ(backgroundColor(filter), colors::yellow());
    filter->setText(c.text);
    // A Tab focus-out counts as really leaving the field.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(filter, &out);
    EXPECT_EQ(backgroundColor(filter), c.afterLeaving);
  }
}

TEST_F(ReceiveViewTest, SwitchingWindowsLeavesTheFilterFieldsColourAlone) {
  QLineEdit* filter = form().topBar().log.FiltrLog;
  const auto focus = [filter](QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(filter, &event);
  };
  // Focus that returns when the window is reactivated does not mark the field as in use.
  focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(backgroundColor(filter), colors::buttonFace()) << "coming back to the window is not a click";

  QTest::mouseClick(filter, Qt::LeftButton);
  ASSERT_EQ(backgroundColor(filter), colors::yellow());
  // Losing focus to another window or a popup does not end use, so the colour stays.
  for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    focus(QEvent::FocusOut, away);
    EXPECT_EQ(backgroundColor(filter), colors::yellow()) << "the field is still in use";
  }
  // Only a real focus move resets the colour, and the field is empty here.
  focus(QEvent::FocusOut, Qt::TabFocusReason);
  EXPECT_EQ(backgroundColor(filter), colors::buttonFace());
}

TEST_F(ReceiveViewTest, TheLogIsEmptiedOnceItHoldsMoreThan10000Lines) {
  struct Case {
    int lines;
    bool emptied;
  };
  for (const Case c : {Case{10000, false}, Case{10001, true}}) {
    SCOPED_TRACE(c.lines);
    form().logViews().MainWindow->clear();
    // Entries of several lines count by their lines: 5000 two-line entries
    // make 10000 lines.
    for (int i = 0; i < (c.lines - 1) / 2; ++i) form().logViews().MainWindow->appendPlainText("a\nb");
    if (c.lines % 2 == 1)
      form().logViews().MainWindow->appendPlainText("c");
    else
      form().logViews().MainWindow->appendPlainText("c\nd");
    // Lets any queued reaction to the appended text run before the log is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(log().isEmpty(), c.emptied);
  }
  // The log goes on after the clear.
  deliver("next\r\n");
  EXPECT_EQ(log(), "next");
}

}  // namespace

namespace {

// Ctrl+F finds in the log from anywhere in the window, the console line
// included (which keeps its text), and in HEX it looks for bytes.
TEST_F(ReceiveViewTest, CtrlFFromTheConsoleFindsInTheLogAndLooksForBytesInHex) {
  // The window is shown and made active so the Ctrl+F key press reaches its shortcut handling.
  form().show();
  QApplication::setActiveWindow(&form());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  form().logPanel().output.RBHEX->click();
  // In HEX mode 0x0A is just another byte, so the entry renders as "01 0A FF".
  deliver(std::string("\x01\x0A\xFF", 3));
  QLineEdit* console = form().consoleRow().AddStrCmd;
  console->setText("AT");
  console->setFocus();
  QTest::keyClick(console, Qt::Key_F, Qt::ControlModifier);
  LogWindow* log = form().logViews().MainWindow;
  ASSERT_TRUE(log->findOpen());
  EXPECT_EQ(console->text(), "AT");
  // Types into whichever widget Ctrl+F focused. In HEX mode "0aff" is taken as two bytes and
  // written back in the log's own format, "0A FF", which is then found and selected.
  QTest::keyClicks(QApplication::focusWidget(), "0aff");
  EXPECT_EQ(log->findText(), "0A FF");
  EXPECT_EQ(log->selectedText(), "0A FF");
}

}  // namespace
