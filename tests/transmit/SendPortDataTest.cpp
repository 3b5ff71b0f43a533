// The send operation wired into the real main window: what reaches the
// port, the log window, the counters and the history for each kind of send,
// and what a closed port or a send from inside a modal window does.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "platform/Cp1251.h"
#include "sending/ConsoleController.h"
#include "support/TerminalHarness.h"
#include "transmit/TransmitController.h"

namespace {

class SendPortDataTest : public TerminalHarness {
 protected:
  // Sends straight through the transmit controller, skipping the console row; typeAndEnter is the
  // path that goes through the typed console line instead.
  void send(const std::string& line) { terminal->transmit().SendPortData(line); }
  // AddStrCmd holds the tail that is appended to every sent line; its escapes and checksum
  // templates are expanded at send time.
  void setTail(const QString& tail) { form().consoleRow().AddStrCmd->setText(tail); }
  void useHexMode() { form().logPanel().output.RBHEX->click(); }
  std::vector<std::string> history() { return terminal->history().entries(); }
  // A fresh program and device for the next row of a table.
  void restart(bool connected) {
    // The old program is destroyed first, so the settings file and fake port are replaced only
    // once nothing of the previous row is still running.
    terminal.reset();
    // Fresh: the settings the previous start wrote go too.
    std::filesystem::remove("ConfigTerminal");
    // A new FakeSerialPort clears the written bytes, the purge count, room and held. Only kDevice
    // is listed as existing again, and the notifier forgets earlier modal windows.
    port = FakeSerialPort{};
    port.existingPaths = {kDevice};
    notifier.clear();
    connected ? startConnected() : start();
  }

  // Nothing of a send is visible anywhere.
  void expectNothingSent() {
    // Each counter is checked, because a send can leave a trace in one place and not in another.
    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(port.inputPurgeCount, 0);
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 0");
    // The untouched status label reads "TX: 0, RX: 0" with a comma, while every updated value
    // reads like "TX: 3 RX: 4". A comma here therefore shows that the label was never rewritten.
    EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 0, RX: 0");
  }
};

// The port check comes before the empty-line check: an empty line on a closed port still brings up
// the error window, whereas an empty line on an open port does nothing at all.
TEST_F(SendPortDataTest, ClosedPortShowsTheErrorWindowAndNothingElse) {
  struct Case {
    const char* what;
    bool connectFirst;  // connected and disconnected again before the send
    QString line;
  };
  const Case cases[] = {
      {"never connected", false, "AT"},
      {"never connected, empty line", false, ""},
      {"after a disconnect", true, "AT"},
      {"after a disconnect, empty line", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows that connect first start connected, and the click below disconnects them again.
    restart(c.connectFirst);
    if (c.connectFirst) {
      form().topBar().port.BTConnect->click();
      ASSERT_FALSE(terminal->link().PortOpen());
      // Connecting and disconnecting may count input purges, so the count is zeroed to let
      // expectNothingSent judge only the send.
      port.inputPurgeCount = 0;
    }
    notifier.clear();
    setTail("$0D$0A");
    // This goes through the console row, so the send path from a typed line is covered as well.
    typeAndEnter(c.line);
    EXPECT_EQ(notifier.modalWindows, QStringList({"TOpenPortError"}));
    expectNothingSent();
    // Once the error window has closed, the busy flag must be clear again; otherwise every later
    // send would be dropped.
    EXPECT_FALSE(terminal->transmit().SendBusy());
  }
}

TEST_F(SendPortDataTest, EmptyLineWithThePortOpenDoesNothingEvenWithATail) {
  startConnected();
  setTail("$0D$0A");
  port.incoming = "unread";
  send("");
  EXPECT_TRUE(notifier.modalWindows.isEmpty());
  expectNothingSent();
  // An open port and an empty line still leave pending input alone, because the purge belongs to
  // an actual send.
  EXPECT_EQ(port.incoming, "unread") << "no purge without a send";
}

TEST_F(SendPortDataTest, BytesAreTheLineAndTheTailWithEscapesAndChecksums) {
  struct Case {
    bool hex;
    QString tail;
    std::string line;
    std::string bytes;
    QString shown;  // the echo as the log window shows it
  };
  // Worked checksums. SUM_8(0..n) over "123" is 0x31+0x32+0x33 = 0x96, which CP1251 shows as an en
  // dash. XOR_8(1..n) over "$0D" skips the "$" and gives 0x30^0x44 = 0x74, sent as the text "74".
  // In hex mode, 01+02+03 = 06, and FF minus (02+03) = FA.
  const Case cases[] = {
      {false, "$0D$0A", "AT", "AT\r\n", "AT"},
      {false, "", "AT", "AT", "AT"},
      // An escape in the line part is sent literally; the checksum covers
      // the line only, never the asterisk before it.
      {false, "*[XOR_8 (1..n)]$0D$0A", "$0D", "$0D*74\r\n", "$0D*74"},
      // A dollar sign before a template turns its digits into one raw byte.
      {false, "$[SUM_8(0..n)]", "123", "123\x96", QStringLiteral("123\u2013")},
      {true, " 0D", "01 02", "\x01\x02\x0D", "01 02 0D"},
      {true, "$0D", "01 02", "\x01\x02\x0D", "01 02$0D"},
      {true, " [SUM_8(0..n)]", "01 02 03", std::string("\x01\x02\x03\x06"), "01 02 03 06"},
      {true, " [FF - SUM_8(1..n)]", "01 02 03", std::string("\x01\x02\x03\xFA"), "01 02 03 FA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " + " + c.tail.toStdString());
    restart(true);
    if (c.hex) useHexMode();
    setTail(c.tail);
    send(c.line);
    EXPECT_EQ(port.written, c.bytes);
    EXPECT_EQ(log(), c.shown);
    // TX counts every byte written, the tail and checksum included, not just the typed line.
    EXPECT_EQ(form().macroPanel().status.StaticText3->text(), QString("TX: %1 RX: 0").arg(c.bytes.size()));
    EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 1");
    EXPECT_EQ(history(), std::vector<std::string>({c.line})) << "the history gets the line without the tail";
  }
}

// A typing slip in HEX mode puts nothing on the wire: the log says which
// character of the line (and tail) is not a hex digit, and the line stays
// in the history to be called back and corrected.
TEST_F(SendPortDataTest, HexLineWithACharacterThatIsNotADigitIsRefusedWhole) {
  struct Case {
    QString line;
    QString tail;
    QString notice;
  };
  // Positions count characters from 1 across the line and tail together: in "01 02 0Ж" the "Ж" is
  // the eighth character. A tab is shown by its code as <09>, and a long line is cut to 40
  // characters plus an ellipsis; the X still sits at 49, after sixteen three-character pairs.
  const Case cases[] = {
      {"AT+HEX", "", "Не отправлено: «T» в позиции 2 строки «AT+HEX» — не шестнадцатеричная цифра"},
      {"01 02", " 0Ж", "Не отправлено: «Ж» в позиции 8 строки «01 02 0Ж» — не шестнадцатеричная цифра"},
      {"01 0\t", "",
       "Не отправлено: символ с кодом 09 в позиции 5 строки «01 0<09>» — не шестнадцатеричная цифра"},
      {"01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 X", "",
       "Не отправлено: «X» в позиции 49 строки «01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0…» — не "
       "шестнадцатеричная цифра"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString() + " + " + c.tail.toStdString());
    restart(true);
    useHexMode();
    setTail(c.tail);
    // Unread input that is still there afterwards proves that the refused line triggered no purge.
    port.incoming = "unread";
    typeAndEnter(c.line);
    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(port.incoming, "unread") << "no purge without a send";
    EXPECT_EQ(log(), c.notice);
    EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 0, RX: 0");
    EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 0");
    // The history keeps the typed line, converted to CP1251 and without its tail, so it can be
    // called back and corrected.
    EXPECT_EQ(history(), std::vector<std::string>({Cp1251::fromUnicode(c.line)}));
    EXPECT_FALSE(terminal->transmit().SendBusy());
  }
}

TEST_F(SendPortDataTest, ChecksumsCoverTheLineBeingSentNotTheConsoleText) {
  startConnected();
  // Unrelated console text makes a checksum taken from the wrong source show in the last byte.
  form().consoleRow().MainStrCmd->setText("zzz");
  setTail("$[SUM_8(0..n)]");
  send("123");
  EXPECT_EQ(port.written, "123\x96");
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "zzz");
}

TEST_F(SendPortDataTest, LongLinesAreSentWholeWithAChecksumOverEveryByte) {
  startConnected();
  // The sum runs over all 3000 bytes, which shows that the checksum range is not capped at some
  // shorter length.
  setTail("$[SUM_8(0..n)]$0D");
  const std::string line(3000, 'A');
  send(line);
  // 3000 x 0x41 = 0x2F9B8, reduced to 8 bits.
  ASSERT_EQ(port.written.size(), 3002u);
  EXPECT_TRUE(port.written.compare(0, 3000, line) == 0);
  EXPECT_EQ(port.written.substr(3000), "\xB8\r");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 3002 RX: 0");
}

TEST_F(SendPortDataTest, SendingDiscardsWhatTheDriverHasNotYetHandedOver) {
  startConnected();
  port.incoming = "late answer";
  send("AT");
  EXPECT_EQ(port.inputPurgeCount, 1);
  EXPECT_TRUE(port.incoming.empty());
  EXPECT_EQ(port.written, "AT\r");
  // Ticking lets the receive poll run, so any input that survived the purge would show in the log.
  tickAfter(1000);
  EXPECT_EQ(log(), "AT") << "the discarded answer never reaches the log";
}

TEST_F(SendPortDataTest, StaleInputIsDiscardedOnlyWhileNothingOfOursIsOnItsWay) {
  struct Case {
    const char* what;
    int room;  // what the device takes of the first line at once
    int held;  // what the driver still holds of it
    bool discarded;
  };
  // A room of -1 lets the device take everything at once. A positive room leaves the rest of the
  // line queued, and held keeps bytes in the driver. The purge happens only when neither queue nor
  // driver holds any part of the first line.
  const Case cases[] = {
      {"the first line is out", -1, 0, true},
      {"the first line is still queued", 2, 0, false},
      {"the driver is still sending the first line", -1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart(true);
    port.room = c.room;
    port.held = c.held;
    send("one");
    port.incoming = "answer to one";
    send("two");
    EXPECT_EQ(port.incoming.empty(), c.discarded);
    // Whatever the purge decision, the queued remainder still leaves in order once room is made.
    port.makeRoom(-1);
    EXPECT_EQ(port.written, "one\rtwo\r");
  }
}

TEST_F(SendPortDataTest, EchoCarriesTheTimeStampWhenTimeIsTicked) {
  struct Case {
    bool visTime;
    bool hex;
    std::string line;
    QString shown;
  };
  // With time ticked, the echo carries the ">" marker for sent data. In hex mode the tail bytes
  // are shown in the echo, whereas the text-mode CR LF tail is not.
  const Case cases[] = {
      {false, false, "AT", "AT"},
      {true, false, "AT", " [ 14:03:07:125 > ] AT"},
      {true, true, "01 02", " [ 14:03:07:125 > ] 01 02 0D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    restart(true);
    form().logPanel().output.VisTime->setChecked(c.visTime);
    if (c.hex) useHexMode();
    setTail(c.hex ? " 0D" : "$0D$0A");
    send(c.line);
    EXPECT_EQ(log(), c.shown);
  }
}

TEST_F(SendPortDataTest, FilterDecidesTheEchoButTheBytesAlwaysGoOut) {
  struct Case {
    QString filter;
    bool visTime;
    bool logged;
  };
  // The filter is matched case-sensitively against the line as shown, timestamp prefix included,
  // so " > ] " matches only when time is ticked. " < ] " is a receive marker and never matches a
  // sent line.
  const Case cases[] = {
      {"", false, true},     {"AT", false, true},     {"at", false, false},     {"XYZ", false, false},
      {" > ] ", true, true}, {" > ] ", false, false}, {"14:03:07", true, true}, {" < ] ", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter.toStdString() + (c.visTime ? " with time" : ""));
    restart(true);
    form().logPanel().output.VisTime->setChecked(c.visTime);
    form().topBar().log.FiltrLog->setText(c.filter);
    send("AT+X");
    send("AT+Y");
    EXPECT_EQ(port.written, "AT+X\rAT+Y\r");
    EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 10 RX: 0");
    EXPECT_EQ(log().isEmpty(), !c.logged);
    // LSend counts only the echoes that reach the log, while TX counts every byte sent, whatever
    // the filter shows.
    EXPECT_EQ(form().logPanel().stats.LSend->text(), c.logged ? "Send: 2" : "Send: 0");
  }
}

TEST_F(SendPortDataTest, CountersFollowEverySendAndTheReceivedTotalIsShownBeside) {
  startConnected();
  port.incoming = "OK\r\n";
  tickAfter(1);
  tickAfter(1000);
  // Worked totals: "AT\r" is 3 bytes, twice that is 6, and "ATZ\r" adds 4 for 10. RX stays at the
  // 4 bytes of "OK\r\n".
  const QStringList expected = {"TX: 3 RX: 4", "TX: 6 RX: 4", "TX: 10 RX: 4"};
  const std::string lines[] = {"AT", "AT", "ATZ"};
  for (int i = 0; i < 3; ++i) {
    send(lines[i]);
    EXPECT_EQ(form().macroPanel().status.StaticText3->text(), expected[i]);
    EXPECT_EQ(form().logPanel().stats.LSend->text(), QString("Send: %1").arg(i + 1));
  }
}

TEST_F(SendPortDataTest, ASendFromInsideTheErrorWindowIsDroppedAndLaterSendsWork) {
  start();
  int nested = 0;
  // The notifier runs this callback while the error window is open, standing in for a timer that
  // fires there. The cap of three stops endless nesting if a nested send were not dropped.
  notifier.onModal = [&] {
    // A timer firing while the window is open tries to send again.
    if (++nested > 3) return;
    EXPECT_TRUE(terminal->transmit().SendBusy());
    send("nested");
  };
  send("AT");
  // One callback call means the nested send did not open a second error window.
  EXPECT_EQ(nested, 1) << "the nested send never reached the port check";
  EXPECT_EQ(notifier.modalWindows.size(), 1);
  EXPECT_FALSE(terminal->transmit().SendBusy());

  notifier.onModal = nullptr;
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  send("AT");
  EXPECT_EQ(port.written, "AT\r");
  EXPECT_EQ(history(), std::vector<std::string>({"AT"})) << "the dropped send left no trace";
}

TEST_F(SendPortDataTest, HistoryTakesLinesBelow255CharactersAndMovesRepeatsToTheTop) {
  startConnected();
  const std::string longest(254, 'a');
  const std::string tooLong(255, 'b');
  send(longest);
  send(tooLong);
  EXPECT_EQ(port.written, longest + "\r" + tooLong + "\r") << "a line too long to record is still sent";
  EXPECT_EQ(history(), std::vector<std::string>({longest}));

  for (int i = 1; i <= 9; ++i) send("c" + std::to_string(i));
  // Entries now: c9 .. c1, then the long line as entry 10; c3 is entry 7.
  send("c3");
  const std::vector<std::string> expected = {"c3", "c9", "c8", "c7", "c6", "c5", "c4", "c2", "c1", longest};
  EXPECT_EQ(history(), expected);
}

TEST_F(SendPortDataTest, RecordingRefreshesTheOpenHistoryListOnlyWhileAskedTo) {
  startConnected();
  send("one");
  // The list is not filled by sending alone; setHistoryShown(true) makes each recorded line refill
  // it, newest first.
  EXPECT_EQ(form().consoleRow().FastOldCmd->count(), 0) << "the list is refilled when it is opened";
  terminal->console().setHistoryShown(true);
  send("two");
  ASSERT_EQ(form().consoleRow().FastOldCmd->count(), 2);
  EXPECT_EQ(form().consoleRow().FastOldCmd->item(0)->text(), "two");
}

TEST_F(SendPortDataTest, SendOnConnectSendsTheConsoleLine) {
  start();
  // SendAsReconn makes a successful connect send the console line through the same path as an
  // ordinary send, including the tail and the history.
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  form().consoleRow().MainStrCmd->setText("ATI");
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(port.written, "ATI\r");
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "ATI");
  EXPECT_EQ(history(), std::vector<std::string>({"ATI"}));
}

TEST_F(SendPortDataTest, SendOnConnectWithAnEmptyConsoleSendsNothing) {
  start();
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  form().topBar().port.ComPort->setCurrentText("USB0");
  form().topBar().port.BTConnect->click();
  // An empty console line sends nothing on connect and raises no window, since the port is open.
  ASSERT_TRUE(terminal->link().PortOpen());
  EXPECT_TRUE(port.written.empty());
  EXPECT_TRUE(notifier.modalWindows.isEmpty());
}

}  // namespace
