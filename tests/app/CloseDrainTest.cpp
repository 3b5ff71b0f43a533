// Closing the window while lines are still going out: the close waits for
// them (the window stays usable meanwhile), for a limited time; what has not
// gone out by then is written to the log file as not sent, and the log file
// is closed after it.
#include <QLineEdit>
#include <QPushButton>

#include "app/CloseDrain.h"
#include "platform/Cp1251.h"
#include "receive/LogFileController.h"
#include "support/EventPump.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"
#include "transmit/PortWriter.h"
#include "transmit/TransmitController.h"

namespace {

class CloseDrainTest : public TerminalHarness {
 protected:
  // Connected, the window on screen, the log mirrored to its file, and the
  // line "one" (no tail) sent to a device that takes `room` bytes of it at
  // once and still holds `held` of what it took.
  void startSending(int room, int held) {
    // Each row of a table starts afresh.
    terminal.reset();
    port = FakeSerialPort{};
    port.existingPaths = {kDevice};
    startConnected();
    form().show();
    form().topBar().log.StartLog->click();
    ASSERT_TRUE(terminal->logFile().LogFileOpen());
    port.room = room;
    port.held = held;
    form().consoleRow().AddStrCmd->clear();
    terminal->transmit().SendPortData("one");
  }
  bool closed() {
    return runEventsUntil([this] { return !form().isVisible(); });
  }
  QString logFile() { return Cp1251::toUnicode(readFile(terminal->logFile().LogFileName())); }
};

TEST_F(CloseDrainTest, TheCloseWaitsForOutputStillGoingOutAndThenGoesAhead) {
  struct Case {
    const char* what;
    int room;
    int held;
    std::function<void(FakeSerialPort&)> leave;  // the output leaves
  };
  const Case cases[] = {
      {"queued in the writer", 0, 0, [](FakeSerialPort& p) { p.makeRoom(-1); }},
      {"held by the driver", -1, 2, [](FakeSerialPort& p) { p.held = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startSending(c.room, c.held);

    EXPECT_FALSE(form().close()) << "the close waits";
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(terminal->logFile().LogFileOpen());
    // The window goes on working meanwhile.
    port.deliver("OK");
    tickAfter(1000);
    EXPECT_EQ(log(), "one\nOK");

    c.leave(port);
    ASSERT_TRUE(closed());
    EXPECT_EQ(port.written, "one");
    EXPECT_FALSE(terminal->logFile().LogFileOpen());
    EXPECT_EQ(logFile(), "one\r\nOK\r\n") << "nothing is reported: all went out";
  }
}

TEST_F(CloseDrainTest, WhatIsLeftWhenTheWaitEndsIsWrittenToTheLogFileBeforeItCloses) {
  struct Case {
    const char* what;
    int room;
    int held;
    bool secondClose;  // the user closes again instead of waiting
    QString notice;
  };
  const Case cases[] = {
      {"the device takes nothing", 0, 0, false, "Не отправлено 3 из 3 байт строки «one»: программа закрыта"},
      {"the driver still holds some", -1, 2, false,
       "Не отправлено 2 из 3 байт строки «one»: программа закрыта"},
      // One byte still queued, one in the driver.
      {"closed again while waiting", 2, 1, true, "Не отправлено 2 из 3 байт строки «one»: программа закрыта"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startSending(c.room, c.held);

    EXPECT_FALSE(form().close());
    EXPECT_TRUE(terminal->closeDrain().waiting());
    if (c.secondClose)
      EXPECT_TRUE(form().close()) << "a second close leaves at once";
    else
      terminal->closeDrain().limitReached();
    ASSERT_TRUE(closed());
    EXPECT_TRUE(terminal->portWriter().idle());
    EXPECT_FALSE(terminal->logFile().LogFileOpen());
    EXPECT_EQ(logFile(), "one\r\n" + c.notice + "\r\n");
  }
}

// The output has left and the close is about to be asked again, but the
// user closes first: that close goes ahead, and the shut-down runs once.
TEST_F(CloseDrainTest, AUserCloseJustAfterTheOutputLeftGoesAheadAndShutsDownOnce) {
  startSending(0, 0);
  int asked = 0;
  const std::function<bool()> shutDown = form().onCloseRequest;
  form().onCloseRequest = [&] {
    ++asked;
    return shutDown();
  };
  EXPECT_FALSE(form().close());
  port.makeRoom(-1);
  EXPECT_TRUE(form().close());
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(logFile(), "one\r\n");
}

TEST_F(CloseDrainTest, NothingOnItsWayClosesAtOnce) {
  startConnected();
  form().show();
  terminal->transmit().SendPortData("one");
  EXPECT_TRUE(form().close());
  EXPECT_FALSE(terminal->closeDrain().waiting());
}

}  // namespace
