// The journal against the virtual device over a real pseudo-terminal: every
// byte the device streamed is in the journal, in order, none added, and the
// journal's count is the device's own.
#include <QPushButton>
#include <filesystem>
#include <string>

#include "journal/JournalController.h"
#include "journal/JournalReader.h"
#include "support/E2eHarness.h"
#include "support/FileContents.h"
#include "support/VirtualDevice.h"
#include "vdevice/StreamPattern.h"

namespace {

struct StreamCase {
  StreamPattern::Kind kind;
  const char* name;
  long bytes;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.name << " " << c.bytes;
}

class JournalE2eTest : public E2eHarness, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(JournalE2eTest, TheJournalHoldsEveryByteTheDeviceSent) {
  const StreamCase& c = GetParam();
  VirtualDevice device;
  device.setMode("silent");
  start();
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());
  const std::string path = terminal->journal().currentPath();
  ASSERT_FALSE(path.empty());

  device.startStream(c.bytes, c.name);
  // The program reads while the device writes: wait in the event loop.
  ASSERT_TRUE(waitUntil([&] { return terminal->totals().RxByteTotal >= c.bytes; }, 30000));
  const std::string streamed = device.waitFor("streamed");
  form().topBar().port.BTConnect->click();  // Disconnect: the journal is closed
  ASSERT_TRUE(terminal->journal().currentPath().empty());

  const journal::JournalRead read = journal::readJournal(readFile(path));
  ASSERT_EQ(read.summary.status, journal::ReadSummary::Status::Read);
  EXPECT_EQ(read.summary.skippedBytes, 0u);
  std::string received;
  for (const journal::Event& e : read.events)
    if (e.kind == journal::EventKind::Received) received += e.bytes;
  EXPECT_EQ(streamed, "streamed " + std::to_string(received.size()));
  EXPECT_TRUE(received == StreamPattern::make(c.kind, static_cast<size_t>(c.bytes)))
      << "the journal's bytes differ from the device's";
  EXPECT_EQ(read.events.back().kind, journal::EventKind::Closed);
}

INSTANTIATE_TEST_SUITE_P(Streams, JournalE2eTest,
                         ::testing::Values(StreamCase{StreamPattern::Kind::Text, "text", 300'000},
                                           StreamCase{StreamPattern::Kind::Binary, "binary", 300'000}));

}  // namespace
