// The send modes through the real window: what each mode button enables and
// whether it starts the period timer, the period field's digit filter for
// typing, pasting and dropping, periodic sends of the console line measured by the
// clock (port closed, slow device), and the console line sent again after
// every answer in "После ответа".
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "receive/ReceiveController.h"
#include "sending/ConsoleController.h"
#include "sending/SendModeController.h"
#include "support/TerminalHarness.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"
#include "ui/TOpenPortError.h"

namespace {

// Adds helpers over the harness's fake clock, fake port and terminal, so each test moves time and
// the wire by hand.
class SendModesTest : public TerminalHarness {
 protected:
  // Moves the clock and runs one period tick.
  void periodTickAfter(int ms) {
    clock.advanceMs(ms);
    // Calls the period timer's slot directly, so the test decides when a tick happens instead of
    // waiting on the QTimer.
    terminal->sendModes().TimerPeriodTimer();
  }
  // The device answers; two receive ticks later the packet is rendered.
  void answer(const std::string& bytes) {
    port.deliver(bytes);
    tickAfter(1);
    tickAfter(1);
  }
  // What one send of the console line puts on the wire.
  std::string oneLine() {
    const std::string before = port.written;
    terminal->console().sendConsoleLine();
    std::string line = port.written.substr(before.size());
    // Puts port.written back as it was, so the probe send does not count in later expectations on
    // the wire.
    port.written = before;
    return line;
  }
  // Sets 12:00:00.000, far from midnight, where the period count starts afresh from a low clock
  // reading.
  void midday() {
    clock.time.hour = 12;
    clock.time.minute = 0;
    clock.time.second = 0;
    clock.time.millisecond = 0;
  }
};

TEST_F(SendModesTest, ModeButtonsSetSendStartCiklSendAndOnlyEverStartTheTimer) {
  start();
  TForm1& f = form();
  // Manual is the mode at start-up.
  EXPECT_TRUE(f.logPanel().sendMode.RBManual->isChecked());
  EXPECT_FALSE(terminal->sendModes().periodTimer()->isActive()) << "the timer is stopped at start-up";
  struct Case {
    QRadioButton* SendModeBox::*button;
    bool sendStart;
    bool ciklSend;
    bool timer;
  };
  // In order: once started, the timer keeps running whatever follows.
  const Case cases[] = {
      {&SendModeBox::RBSel, false, false, false},   {&SendModeBox::RBAfterAns, true, true, false},
      {&SendModeBox::RBManual, true, false, false}, {&SendModeBox::RBPeriod, true, true, true},
      {&SendModeBox::RBManual, true, false, true},  {&SendModeBox::RBSel, false, false, true},
      {&SendModeBox::RBAfterAns, true, true, true},
  };
  // Each row follows the one before, so the timer column reflects every click so far, not just
  // this one.
  for (const Case& c : cases) {
    // The member pointer picks the row's radio button out of the SendModeBox.
    QRadioButton* button = f.logPanel().sendMode.*c.button;
    button->click();
    ASSERT_TRUE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(f.macroPanel().commandFile.SendStart->isEnabled(), c.sendStart)
        << button->objectName().toStdString();
    EXPECT_EQ(f.logPanel().sendMode.CiklSend->isEnabled(), c.ciklSend) << button->objectName().toStdString();
    EXPECT_EQ(terminal->sendModes().periodTimer()->isActive(), c.timer) << button->objectName().toStdString();
  }
}

TEST_F(SendModesTest, ARestoredModeRunsItsSelection) {
  start();
  // setChecked without a click, as when a saved mode is restored; the mode's selection still runs
  // and starts the timer.
  form().logPanel().sendMode.RBPeriod->setChecked(true);
  EXPECT_TRUE(terminal->sendModes().periodTimer()->isActive());
  EXPECT_EQ(terminal->sendModes().scheduler().mode(), SendMode::Period);
}

TEST_F(SendModesTest, PeriodFieldTakesDigitsOnlyTypedPastedOrDropped) {
  start();
  QLineEdit* field = form().logPanel().sendMode.PeriodTX;
  struct Case {
    const char* what;
    QString before;
    std::function<void(QLineEdit*)> act;
    QString after;
  };
  // keyClicks sends each character as its own key event, so the field's filter sees them one at a
  // time and drops each non-digit.
  const auto type = [](const char* keys) { return [keys](QLineEdit* e) { QTest::keyClicks(e, keys); }; };
  const auto paste = [](const char* text) {
    return [text](QLineEdit* e) {
      // The paste goes through the system clipboard, which the test overwrites.
      QApplication::clipboard()->setText(text);
      e->paste();
    };
  };
  const auto drop = [](const char* text) {
    return [text](QLineEdit* e) {
      QMimeData data;
      data.setText(text);
      // A point near the right edge, so the drop lands after the existing text: "5" with "00"
      // dropped gives "500".
      const QPoint at(e->width() - 2, e->height() / 2);
      // The drag-enter is delivered first, as in a real drag, and the drop follows.
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(e, &enter);
      QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(e, &event);
    };
  };
  // Typed text is filtered key by key, while a pasted or dropped text with any non-digit is
  // refused whole; a paste that fits only partly is cut at five characters, so "99" plus "1234"
  // gives "99123".
  const Case cases[] = {
      {"DigitsTyped", "", type("250"), "250"},
      {"LettersAndSignsTypedAreDropped", "", type("1a-2 .3+"), "123"},
      {"NoMoreThanFive", "", type("1234567"), "12345"},
      {"BackspaceDeletes", "1000",
       [](QLineEdit* e) {
         e->end(false);
         QTest::keyClick(e, Qt::Key_Backspace);
       },
       "100"},
      {"DigitsPasted", "", paste("4500"), "4500"},
      {"APasteWithALetterIsRefused", "10", paste("5x"), "10"},
      {"APasteWithASpaceIsRefused", "", paste(" 300"), ""},
      {"APasteBeyondFiveIsCutAtFive", "99", paste("1234"), "99123"},
      {"DigitsDropped", "5", drop("00"), "500"},
      {"ADropWithALetterIsRefused", "5", drop("0o"), "5"},
  };
  for (const Case& c : cases) {
    // Every case sets its starting text and puts the cursor at the end, so anything inserted is
    // appended.
    field->setText(c.before);
    field->setFocus();
    field->end(false);
    c.act(field);
    EXPECT_EQ(field->text(), c.after) << c.what;
  }
}

TEST_F(SendModesTest, PeriodicModeSendsTheConsoleLineByTheClock) {
  startConnected();
  midday();
  form().consoleRow().MainStrCmd->setText("PING");
  // The wire form of one send, whatever ending the console adds, so later checks can compare whole
  // sends.
  const std::string line = oneLine();
  ASSERT_FALSE(line.empty());
  form().logPanel().sendMode.PeriodTX->setText("1000");
  form().logPanel().sendMode.RBPeriod->click();

  // Nothing has been sent yet, so the first tick sends at once.
  periodTickAfter(0);
  EXPECT_EQ(port.written, line) << "the first tick sends at once";
  periodTickAfter(999);
  EXPECT_EQ(port.written, line) << "the period has not yet passed";
  // At exactly 1000 ms after the first send the period has passed and the line goes out.
  periodTickAfter(1);
  EXPECT_EQ(port.written, line + line) << "one period after the first send";
  form().consoleRow().MainStrCmd->setText("");
  periodTickAfter(2000);
  EXPECT_EQ(port.written, line + line) << "an empty line sends nothing";

  // The timer stays active after leaving period mode; its ticks there send nothing.
  form().logPanel().sendMode.RBManual->click();
  form().consoleRow().MainStrCmd->setText("PING");
  periodTickAfter(5000);
  EXPECT_EQ(port.written, line + line) << "the timer runs on in another mode without effect";
}

TEST_F(SendModesTest, ClosedPortOrOutputStillWaitingHoldsThePeriodicSend) {
  startConnected();
  midday();
  form().consoleRow().MainStrCmd->setText("PING");
  const std::string line = oneLine();
  form().logPanel().sendMode.PeriodTX->setText("100");
  form().logPanel().sendMode.RBPeriod->click();
  periodTickAfter(0);
  ASSERT_EQ(port.written, line);

  form().topBar().port.BTConnect->click();  // disconnect
  ASSERT_FALSE(terminal->link().PortOpen());
  periodTickAfter(500);
  periodTickAfter(500);
  EXPECT_EQ(port.written, line);
  EXPECT_FALSE(terminal->openPortError().isVisible()) << "a period tick never reports the closed port";

  form().topBar().port.BTConnect->click();  // connect again
  ASSERT_TRUE(terminal->link().PortOpen());
  // Far more than a period passed while the port was closed, so the first tick after it opens
  // sends.
  periodTickAfter(1);
  EXPECT_EQ(port.written, line + line) << "the first tick after the port opens catches up";

  // A device that takes nothing: the line sent stays queued in the writer,
  // and later ticks wait for it rather than stacking more behind it.
  port.room = 0;
  // 101 ms after the last send the line is due, but with no room it stays queued in the writer.
  periodTickAfter(101);
  ASSERT_FALSE(terminal->portWriter().idle());
  // Five more ticks, 1000 ms in all, add nothing while the writer is busy.
  for (int i = 0; i < 5; ++i) periodTickAfter(200);
  port.makeRoom(-1);
  EXPECT_EQ(port.written, line + line + line) << "only the one line was queued";
  ASSERT_TRUE(terminal->portWriter().idle());
  // With the writer idle and the period long passed, the next tick sends at once.
  periodTickAfter(1);
  EXPECT_EQ(port.written, line + line + line + line);
}

// The timer is set after the send, which takes its time (the echo, the log
// file): the wait runs from then, or every tick after it would come late.
TEST_F(SendModesTest, ThePeriodTimersWaitCountsFromTheEndOfTheSend) {
  startConnected();
  midday();
  form().consoleRow().MainStrCmd->setText("PING");
  const std::string line = oneLine();
  // Each accepted line costs 3 ms of clock, standing for the echo and log work done during a send.
  QObject::connect(&terminal->transmit(), &TransmitController::lineAccepted, [this] { clock.advanceMs(3); });
  form().logPanel().sendMode.PeriodTX->setText("40");
  form().logPanel().sendMode.RBPeriod->click();
  periodTickAfter(0);
  ASSERT_EQ(port.written, line);
  // The 40 ms period less the 3 ms the send took gives 37.
  EXPECT_EQ(terminal->sendModes().periodTimer()->interval(), 37);
}

TEST_F(SendModesTest, ThePeriodTimerSleepsUntilTheNextSendIsDue) {
  startConnected();
  midday();
  QTimer* timer = terminal->sendModes().periodTimer();
  form().consoleRow().MainStrCmd->setText("PING");
  const std::string line = oneLine();
  form().logPanel().sendMode.PeriodTX->setText("40");
  form().logPanel().sendMode.RBPeriod->click();
  EXPECT_EQ(timer->interval(), 1) << "a selected period mode looks at once";
  periodTickAfter(0);
  ASSERT_EQ(port.written, line);
  EXPECT_EQ(timer->interval(), 40);
  // 30 ms after the send, 40 less 30 leaves 10 ms.
  periodTickAfter(30);
  EXPECT_EQ(timer->interval(), 10);
  form().logPanel().sendMode.PeriodTX->setText("400");
  EXPECT_EQ(timer->interval(), 1) << "a new period looks at once";
  // 31 ms after the send, the 369 ms left of the new period is not slept in one go but looked at
  // every kPeriodIdleMs.
  periodTickAfter(1);
  EXPECT_EQ(timer->interval(), SendModeController::kPeriodIdleMs) << "a long wait is looked at in steps";
  form().logPanel().sendMode.PeriodTX->setText("");
  periodTickAfter(1);
  // An empty period field parses to nothing, so the timer falls to kPeriodAsleepMs.
  EXPECT_EQ(timer->interval(), SendModeController::kPeriodAsleepMs) << "no period";
  form().logPanel().sendMode.PeriodTX->setText("400");
  EXPECT_EQ(timer->interval(), 1);

  form().topBar().port.BTConnect->click();  // disconnect
  periodTickAfter(1000);
  EXPECT_EQ(timer->interval(), SendModeController::kPeriodIdleMs) << "a closed port";
  form().topBar().port.BTConnect->click();
  port.room = 0;
  // The line comes due and goes to the writer, but with room 0 none of it reaches port.written,
  // which still holds the first send.
  periodTickAfter(1);
  ASSERT_EQ(port.written, line);
  ASSERT_FALSE(terminal->portWriter().idle());
  periodTickAfter(400);
  // Another send is due while the writer is still busy, so the timer looks again after 1 ms.
  EXPECT_EQ(timer->interval(), 1) << "due, with the last line still going out";

  form().logPanel().sendMode.RBManual->click();
  periodTickAfter(1);
  EXPECT_EQ(timer->interval(), SendModeController::kPeriodAsleepMs) << "another mode";
  form().logPanel().sendMode.RBPeriod->click();
  EXPECT_EQ(timer->interval(), 1) << "the mode selected again looks at once";
  EXPECT_TRUE(timer->isActive());
}

TEST_F(SendModesTest, AfterAnswerSendsTheConsoleLineAgainForEveryAnswer) {
  startConnected();
  terminal->receive().setRxIdleTimeoutMs(0);
  form().consoleRow().MainStrCmd->setText("AT");
  // oneLine leaves port.written empty, so the manual-mode check below sees only what the answer
  // triggers.
  const std::string line = oneLine();

  answer("OK\r\n");
  EXPECT_EQ(port.written, "") << "in manual mode an answer sends nothing";

  form().logPanel().sendMode.RBAfterAns->click();
  typeAndEnter("AT", true);  // Ctrl+Enter keeps the line
  ASSERT_EQ(port.written, line);
  answer("OK\r\n");
  EXPECT_EQ(port.written, line + line);
  // A filter no answer matches hides the answer from the log, yet it still counts as an answer and
  // the line goes out again.
  form().topBar().log.FiltrLog->setText("nothing matches this");
  answer("OK\r\n");
  EXPECT_EQ(port.written, line + line + line) << "an answer filtered out of the log still counts";
  form().topBar().log.FiltrLog->clear();

  typeAndEnter("AT");  // Enter empties the line
  const std::string sent = port.written;
  answer("OK\r\n");
  EXPECT_EQ(port.written, sent) << "an emptied line is not repeated";
}

}  // namespace
