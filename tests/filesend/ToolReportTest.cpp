// Reading the progress, the files and the reason of a failure from what the
// transfer tools write on their standard error, and the commands that run
// them.
#include "filesend/ToolReport.h"

#include <gtest/gtest.h>

#include <string>

#include "filesend/TransferTools.h"

namespace {

using Kind = ToolLine::Kind;

// Each case pairs one line of standard error with the ToolLine that parseToolLine must return. An
// expected value of {} means the default ToolLine, and the tools' own greetings, counts, settings
// and blank lines all expect it. A malformed progress line like "Bytes received: garbage" expects
// it too. "zero: the device said no" checks that a line starting with "z" that is not debugging
// output is still kept as a Message.
TEST(ToolReport, ReadsEachKindOfLineTheToolsWrite) {
  struct Case {
    const char* line;
    // Fields in order: kind, byte count, optional total, text. Xmodem and Ymodem progress is
    // counted in 128-byte sectors, so 16 sectors give 2048 bytes and 8192 give 1048576.
    ToolLine expected;
  };
  const Case cases[] = {
      {"Xmodem sectors/kbytes sent:  16/ 2k", {Kind::Progress, 16 * 128, std::nullopt, {}}},
      {"Ymodem sectors/kbytes sent: 8192/1024k", {Kind::Progress, 1024 * 1024, std::nullopt, {}}},
      {"Bytes Sent:  10240/ 200000   BPS:7330546  ETA 00:00  ", {Kind::Progress, 10240, 200000, {}}},
      {"Bytes Sent: 200064   BPS:194559", {Kind::Progress, 200064, std::nullopt, {}}},
      {"Bytes received:   1024/ 200000   BPS:832519 ETA 00:00", {Kind::Progress, 1024, 200000, {}}},
      {"Bytes received:  200064   BPS:195401", {Kind::Progress, 200064, std::nullopt, {}}},
      {"Bytes received: garbage", {}},
      {"Sending: image.bin", {Kind::File, 0, std::nullopt, "image.bin"}},
      {"Receiving: two words.txt", {Kind::File, 0, std::nullopt, "two words.txt"}},
      {"Sending: ", {Kind::File, 0, std::nullopt, ""}},
      {"Transfer complete", {Kind::Complete, 0, std::nullopt, {}}},
      {"Transfer incomplete", {Kind::Incomplete, 0, std::nullopt, {}}},
      {"Retry 0: Timeout on sector ACK", {Kind::Message, 0, std::nullopt, "Retry 0: Timeout on sector ACK"}},
      {"sx: cannot open f: No such file or directory",
       {Kind::Message, 0, std::nullopt, "sx: cannot open f: No such file or directory"}},
      {"Can't open any requested files.",
       {Kind::Message, 0, std::nullopt, "Can't open any requested files."}},
      // Greetings, counts and settings printed for the tools' own debugging.
      {"Sending image.bin, 1562 blocks: Give your local XMODEM receive command now.", {}},
      {"rx: ready to receive out", {}},
      {"rb waiting to receive.zmanag=0, Lzmanag=8", {}},
      {"rz waiting to receive.", {}},
      {"Blocks received: 17", {}},
      {"rb 0.12.21rc", {}},
      {"mode:1", {}},
      {"zconv=0", {}},
      {"rz waiting to receive.zshhdr: ZRINIT 23000000zgethdr: ZRQINIT 0", {}},
      {"zshhdr: ZRPOS 0zgethdr: ZDATA 0zrdat32: 1024 ZCRCG", {}},
      {"zshhdr: ZFIN 0ackbibi complete", {}},
      {"zero: the device said no", {Kind::Message, 0, std::nullopt, "zero: the device said no"}},
      {"   ", {}},
  };
  // Streaming the input line names the failing case in the gtest report.
  for (const Case& c : cases) EXPECT_EQ(parseToolLine(c.line), c.expected) << c.line;
}

TEST(ToolReport, FollowsAWholeSendAsTheToolWritesIt) {
  ToolReport report;
  // As sb writes it: the file, the sectors on one redrawn line, the empty
  // block that closes the batch (counted from 0 again), the result; cut at
  // arbitrary places as the pipe delivers it.
  const std::string err =
      "Sending: f\n\nYmodem sectors/kbytes sent:   0/ 0k\rYmodem sectors/kbytes sent:   8/ 1k\r"
      "Ymodem sectors/kbytes sent: 1563/195k\nSending: \n\rYmodem sectors/kbytes sent:   0/ 0k\r\n\r\n"
      "Transfer complete\n";
  // Seven-byte slices split lines and the "\r\n" pairs across calls to feed, so the report has to
  // carry a partial line over to the next call. A bare "\r" also ends a line, because the tool
  // redraws its progress in place.
  for (size_t at = 0; at < err.size(); at += 7) report.feed(err.substr(at, 7));
  // The empty name in "Sending: " does not add a file.
  EXPECT_EQ(report.files(), std::vector<std::string>{"f"});
  // The count comes from sectors, not kbytes: 1563 × 128 = 200064, whereas 195k would give 199680.
  // The closing block's "0/ 0k" leaves that count as it was.
  EXPECT_EQ(report.bytes(), 1563 * 128);
  EXPECT_TRUE(report.complete());
  EXPECT_EQ(report.reason(), "");
}

// Each case uses a fresh report. The reason joins at most the last two distinct Message lines with
// "; ". A repeated message is moved to the end rather than listed twice.
TEST(ToolReport, KeepsTheLastDistinctMessagesAsTheReason) {
  struct Case {
    const char* what;
    std::string err;
    bool finished;
    std::string reason;
    bool complete;
  };
  const Case cases[] = {
      {"a file that cannot be opened",
       "sx: cannot open nonexist: No such file or directory\n\r\nCan't open any requested files.\r\n\r\n"
       "Transfer incomplete\n",
       true, "sx: cannot open nonexist: No such file or directory; Can't open any requested files.", false},
      {"a retry repeated: one of each, the latest last",
       "Retry 0: Got 0123 sector header\nRetry 0: Timeout on sector ACK\nRetry 0: Got 0123 sector header\n",
       true, "Retry 0: Timeout on sector ACK; Retry 0: Got 0123 sector header", false},
      {"only the last two", "one\ntwo\nthree\n", true, "two; three", false},
      {"a last line without its line end counts once finished", "Retry 0: Receiver Cancelled", true,
       "Retry 0: Receiver Cancelled", false},
      {"... not before", "Retry 0: Receiver Cancelled", false, "", false},
      {"complete, then a later failure", "Transfer complete\nTransfer incomplete\n", true, "", false},
  };
  for (const Case& c : cases) {
    ToolReport report;
    report.feed(c.err);
    // finish() makes a last line that has no line end count as a line.
    if (c.finished) report.finish();
    EXPECT_EQ(report.reason(), c.reason) << c.what;
    // Complete and Incomplete lines never enter the reason. A later "Transfer incomplete" clears
    // an earlier complete.
    EXPECT_EQ(report.complete(), c.complete) << c.what;
  }
}

// A File line starts a new count at 0 and clears the total, so the 100 bytes counted for "a" do
// not carry over to "b".
TEST(ToolReport, ANewFileStartsItsCountAndTotalAgain) {
  ToolReport report;
  report.feed("Receiving: a\nBytes received:    100/    100   BPS:1\nReceiving: b\n");
  EXPECT_EQ(report.files(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(report.bytes(), 0);
  EXPECT_EQ(report.total(), std::nullopt);
  // Ending with "\r" alone is enough for the line to be read.
  report.feed("Bytes received:     50/    300   BPS:1\r");
  EXPECT_EQ(report.bytes(), 50);
  EXPECT_EQ(report.total(), 300);
}

// An empty ToolCommand means no tool is run, as for Raw in both directions and for Zmodem sends.
// Every send and every Xmodem receive ends with "--" followed by the file name.
TEST(TransferTools, EachProtocolRunsItsToolWithTheFileLast) {
  struct Case {
    TransferProtocol protocol;
    ToolCommand send;
    ToolCommand receive;
  };
  const Case cases[] = {
      {TransferProtocol::Raw, {}, {}},
      {TransferProtocol::Xmodem, {"sx", {"-vv", "-b", "--", "-f"}}, {"rx", {"-vv", "-b", "-y", "--", "-f"}}},
      {TransferProtocol::XmodemCrc,
       {"sx", {"-vv", "-b", "--", "-f"}},
       {"rx", {"-vv", "-b", "-y", "-c", "--", "-f"}}},
      {TransferProtocol::Xmodem1k,
       {"sx", {"-vv", "-b", "-k", "--", "-f"}},
       {"rx", {"-vv", "-b", "-y", "-c", "--", "-f"}}},
      {TransferProtocol::Ymodem, {"sb", {"-vv", "-b", "-k", "--", "-f"}}, {"rb", {"-vvv", "-b", "-E"}}},
      {TransferProtocol::Zmodem, {}, {"rz", {"-vvv", "-b", "-E"}}},
  };
  for (const Case& c : cases) {
    // A name that looks like an option stays a name.
    EXPECT_EQ(sendCommand(c.protocol, "-f"), c.send) << protocolName(c.protocol);
    // The Ymodem and Zmodem receive commands end with "-E" and pass no file name.
    EXPECT_EQ(receiveCommand(c.protocol, "-f"), c.receive) << protocolName(c.protocol);
  }
}

}  // namespace
