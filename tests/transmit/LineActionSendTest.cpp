// Line actions in a send, through the real main window on a serial port in
// memory that records bytes and line changes on one time line: the bytes
// before an action have left the line when it acts, a wait holds what
// follows it, each action is marked in the log, a refusal is reported once
// per line, what a cut leaves undone is reported, and the after-answer
// mode takes no answer for a command still on its way.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "receive/ReceiveController.h"
#include "sending/CommandHistory.h"
#include "sending/ConsoleController.h"
#include "serial/ConnectionController.h"
#include "support/TerminalHarness.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"

namespace {

using Event = FakeSerialPort::LineEvent;
using Wait = PortWriter::Wait;

class LineActionSendTest : public TerminalHarness {
 protected:
  void SetUp() override {
    startConnected();
    clock.time.hour = 14;
    clock.time.minute = 3;
    clock.time.second = 7;
    clock.time.millisecond = 125;
  }
  void send(const std::string& line) { terminal->transmit().SendPortData(line); }
  PortWriter& writer() { return terminal->portWriter(); }
  // The writer's timer comes due (the test stands in for the event loop).
  void wake() {
    ASSERT_NE(writer().wakeMs(), -1) << "the writer sleeps on no timer";
    writer().wake();
  }
  // The line sends whatever the driver holds and every timer of the writer
  // comes due, until it is idle.
  void runOut() {
    for (int i = 0; i < 100 && !writer().idle(); ++i) {
      port.sendOut();
      wake();
    }
    ASSERT_TRUE(writer().idle());
  }
  QStringList logLines() { return log().isEmpty() ? QStringList() : log().split('\n'); }
};

TEST_F(LineActionSendTest, BytesBeforeAnActionHaveLeftTheLineWhenItActs) {
  struct Case {
    const char* action;
    Event event;
  };
  const Case cases[] = {
      {"[DTR=1]", Event::dtrSet(true)},
      {"[RTS=1]", Event::rtsSet(true)},
      {"[BREAK=30]", Event::breakSent(30)},
  };
  port.keepsOutput = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    port.sendOut();
    port.timeline.clear();
    send(std::string("AT") + c.action + "Z");
    EXPECT_EQ(port.timeline, std::vector<Event>{Event::sent("AT")});
    // The driver still holds "AT": the writer looks again when it should
    // have gone, from a timer.
    EXPECT_EQ(writer().waitingFor(), Wait::Line);
    EXPECT_GT(writer().wakeMs(), 0);
    wake();
    EXPECT_EQ(writer().waitingFor(), Wait::Line);
    EXPECT_EQ(port.timeline.size(), 1u) << "nothing acts while output is held";
    runOut();
    EXPECT_EQ(port.timeline, (std::vector<Event>{Event::sent("AT"), c.event, Event::sent("Z\r")}));
  }
}

TEST_F(LineActionSendTest, AWaitHoldsWhatFollowsForItsLengthOnOneTimer) {
  send("A[WAIT=100]B");
  // The line time of "A" after the driver's count is 0, then the wait.
  wake();
  EXPECT_EQ(writer().waitingFor(), Wait::Hold);
  EXPECT_EQ(writer().wakeMs(), 100);
  EXPECT_FALSE(writer().idle()) << "a wait holds the next send too";
  send("C");
  EXPECT_EQ(port.written, "A");
  wake();
  EXPECT_EQ(port.written, "AB\rC\r");
  EXPECT_TRUE(writer().idle());
  EXPECT_EQ(writer().wakeMs(), -1);
}

TEST_F(LineActionSendTest, ABareBreakIsTheLengthTheLineControlsSet) {
  struct Case {
    int set;  // 0: left at the default
    int ms;
  };
  const Case cases[] = {{0, 250}, {40, 40}, {0, 40}, {-5, 1}, {20000, 10000}};
  for (const Case& c : cases) {
    port.timeline.clear();
    if (c.set != 0) terminal->transmit().setBreakMs(c.set);
    send("[BREAK]");
    EXPECT_EQ(port.timeline, std::vector<Event>{Event::breakSent(c.ms)}) << c.set;
    EXPECT_GE(writer().wakeMs(), c.ms) << "what follows waits for the break to end";
    runOut();
  }
}

TEST_F(LineActionSendTest, TheLogShowsTheLineOnceAndMarksEachActionWhenItActs) {
  send("[DTR=0]AT[RTS=1][BREAK=20]");
  clock.advanceMs(5);
  runOut();
  EXPECT_EQ(log().split('\n'), (QStringList{"[DTR=0]AT[RTS=1][BREAK=20]", " [ 14:03:07:125 * ] DTR=0",
                                            " [ 14:03:07:130 * ] RTS=1", " [ 14:03:07:130 * ] Break 20 мс"}));
  EXPECT_EQ(port.written, "AT\r");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 3 RX: 0") << "the actions are not bytes";
  EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 1");
  EXPECT_EQ(terminal->history().entries(), std::vector<std::string>{"[DTR=0]AT[RTS=1][BREAK=20]"})
      << "the history keeps the line as typed";
}

TEST_F(LineActionSendTest, ARefusedActionIsReportedOncePerLineAndTheBytesStillGoOut) {
  // As a pseudo-terminal: no modem lines.
  port.modemLinesPresent = false;
  send("[DTR=0]AT[RTS=1][BREAK]");
  runOut();
  send("[RTS=1]");
  runOut();
  const QString reason = QString("порт этого не поддерживает (%1)").arg(std::strerror(ENOTTY));
  EXPECT_EQ(log().split('\n'),
            (QStringList{"[DTR=0]AT[RTS=1][BREAK]",
                         "Не выполнено: DTR=0 — строка «[DTR=0]AT[RTS=1][BREAK]»: " + reason, "[RTS=1]",
                         "Не выполнено: RTS=1 — строка «[RTS=1]»: " + reason}));
  EXPECT_EQ(port.written, "AT\r");
  EXPECT_TRUE(port.timeline.size() == 1 && port.timeline[0] == Event::sent("AT\r"));
}

TEST_F(LineActionSendTest, WhatACutLeavesUndoneIsReported) {
  struct Case {
    const char* what;
    std::string line;
    bool keepsOutput;
    Wait cutWhile;
    std::function<void()> cut;
    QStringList log;  // after the line itself
  };
  const auto disconnect = [this] { form().topBar().port.BTConnect->click(); };
  const Case cases[] = {
      {"Disconnect in a wait, only actions left",
       "[RTS=1][WAIT=100][RTS=0]",
       false,
       Wait::Hold,
       disconnect,
       {" [ 14:03:07:125 * ] RTS=1", "Не выполнено: RTS=0 — строка «[RTS=1][WAIT=100][RTS=0]»: порт закрыт"}},
      {"Disconnect in a wait, bytes and an action left",
       "[DTR=0][WAIT=100]AT[DTR=1]",
       false,
       Wait::Hold,
       disconnect,
       {" [ 14:03:07:125 * ] DTR=0",
        "Не отправлено 3 из 3 байт строки «[DTR=0][WAIT=100]AT[DTR=1]», не выполнено: DTR=1: порт закрыт"}},
      {"Disconnect in a closing wait: nothing lost", "AT[WAIT=100]", false, Wait::Hold, disconnect, {}},
      {"the line sends nothing of what it holds",
       "AT[DTR=1]Z",
       true,
       Wait::Line,
       [this] { writer().portStalled(); },
       {"Не отправлено 2 из 4 байт строки «AT[DTR=1]Z», не выполнено: DTR=1: устройство не принимает "
        "данные"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!terminal->link().PortOpen()) form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    port.keepsOutput = c.keepsOutput;
    port.sendOut();
    const qsizetype before = logLines().size();
    send(c.line);
    for (int i = 0; i < 5 && writer().waitingFor() != c.cutWhile; ++i) wake();
    ASSERT_EQ(writer().waitingFor(), c.cutWhile);
    c.cut();
    EXPECT_EQ(logLines().mid(before), QStringList{QString::fromStdString(c.line)} + c.log);
    EXPECT_TRUE(writer().idle());
    EXPECT_EQ(writer().wakeMs(), -1);
    EXPECT_EQ(writer().stallLimitMs(), -1);
  }
}

TEST_F(LineActionSendTest, AfterAnswerTakesNoAnswerForACommandStillOnItsWay) {
  terminal->receive().setRxIdleTimeoutMs(0);
  const auto answer = [this](const std::string& bytes) {
    port.deliver(bytes);
    tickAfter(1);
    tickAfter(1);
  };
  form().logPanel().sendMode.RBAfterAns->click();
  form().consoleRow().MainStrCmd->setText("[DTR=0][WAIT=100]AT");
  terminal->console().sendConsoleLine();
  ASSERT_EQ(writer().waitingFor(), Wait::Hold);
  answer("boot\r\n");
  EXPECT_EQ(writer().pendingBytes(), 3) << "chatter before the command is out answers nothing";
  runOut();
  QCoreApplication::processEvents();
  EXPECT_EQ(port.written, "AT\r");

  // An answer inside a closing wait is answered when the wait ends.
  form().consoleRow().MainStrCmd->setText("AT[WAIT=100]");
  answer("OK\r\n");
  EXPECT_EQ(port.written, "AT\rAT\r");
  ASSERT_EQ(writer().waitingFor(), Wait::Line);
  wake();
  ASSERT_EQ(writer().waitingFor(), Wait::Hold);
  answer("OK\r\n");
  EXPECT_EQ(port.written, "AT\rAT\r") << "the wait runs to its end";
  wake();
  QCoreApplication::processEvents();
  EXPECT_EQ(port.written, "AT\rAT\rAT\r");
}

}  // namespace
