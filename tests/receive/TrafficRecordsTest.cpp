// What a view of the traffic log gets from the whole program: both
// directions as they were on the line (the raw bytes of every read and of
// every sent line, when they moved, where each packet ended), whatever the
// log window shows of them. A view added beside the log window and the log
// file relies on exactly this.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "receive/ReceiveController.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "support/TerminalHarness.h"

namespace {

struct Seen {
  Direction direction;
  std::string bytes;
  long long atUs;  // from the start of the test
  bool packetEnd;
  bool gapPassed;
  std::string packet;
  std::string text;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << (s.direction == Direction::Sent ? "sent" : "received") << " [" << s.bytes << "] at " << s.atUs
      << (s.packetEnd ? " end" : "") << (s.gapPassed ? " gap" : "") << " packet [" << s.packet << "] text ["
      << s.text << "]";
}

struct Recorder : TrafficView {
  explicit Recorder(long long startUs) : startUs(startUs) {}
  void traffic(const TrafficRecord& r) override {
    seen.push_back({r.direction, std::string(r.bytes), r.timeUs - startUs, r.packetEnd, r.gapPassed,
                    std::string(r.packet), std::string(r.text)});
  }
  long long startUs;
  std::vector<Seen> seen;
};

class TrafficRecordsTest : public TerminalHarness {};

TEST_F(TrafficRecordsTest, AViewGetsTheRawBytesOfBothDirectionsWhateverTheLogShows) {
  startConnected();
  terminal->receive().setRxIdleTimeoutMs(10);
  Recorder recorder(WeekClockUs(clock.time));
  terminal->traffic().subscribe(recorder);
  form().consoleRow().AddStrCmd->clear();
  form().logPanel().output.RBHEX->click();
  form().topBar().log.FiltrLog->setText("shown nowhere");

  typeAndEnter("01 02 0d");
  port.incoming = "AB";
  tickAfter(1);
  port.incoming = "\r\n";
  tickAfter(2);
  tickAfter(11);
  form().logPanel().output.RBASCII->click();
  port.incoming = "\n\n";
  tickAfter(1);
  tickAfter(11);
  terminal->traffic().unsubscribe(recorder);

  const Direction tx = Direction::Sent, rx = Direction::Received;
  EXPECT_EQ(recorder.seen, (std::vector<Seen>{
                               {tx, "\x01\x02\x0D", 0, true, false, "\x01\x02\x0D", "01 02 0d"},
                               {rx, "AB", 1000, false, false, "", ""},
                               {rx, "\r\n", 3000, false, false, "", ""},
                               {rx, "", 14000, true, false, "AB\r\n", ""},
                               {rx, "\n\n", 15000, false, false, "", ""},
                               {rx, "", 26000, true, true, "\n\n", ""},
                           }));
  EXPECT_EQ(log(), "") << "the filter hides everything from the window, nothing from the view";
  EXPECT_EQ(form().logPanel().stats.LSend->text(), "Send: 0");
  EXPECT_EQ(form().logPanel().stats.LRead->text(), "Read: 0");
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 3 RX: 6");
}

}  // namespace
