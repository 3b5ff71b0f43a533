// The pacing plan: how the bytes of a file are cut into the writer's steps
// (runs of bytes and the waits between them), how much of a piece one
// refill takes, and the progress arithmetic.
#include "filesend/FileSendPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SendStep bytes(std::string text) {
  return {std::move(text), std::nullopt};
}
SendStep wait(int ms) {
  return {{}, LineAction{LineAction::Kind::Wait, ms}};
}

TEST(FileSendPlan, CutsAPieceIntoBytesAndWaitsAsThePacingSays) {
  struct Case {
    const char* what;
    FilePacing pacing;
    std::string piece;
    bool fileEndsHere;
    FileSendPlan::Cut expected;
  };
  const std::string big(FileSendPlan::kWindowBytes + 10, 'x');
  const Case cases[] = {
      {"unpaced: the whole piece in one run", {}, "ab\ncd\n", true, {{bytes("ab\ncd\n")}, 6, false}},
      {"unpaced: one window at most",
       {},
       big,
       false,
       {{bytes(big.substr(0, FileSendPlan::kWindowBytes))}, FileSendPlan::kWindowBytes, false}},
      {"a wait after every character",
       {5, 0, false},
       "ab\n",
       true,
       {{bytes("a"), wait(5), bytes("b"), wait(5), bytes("\n"), wait(5)}, 3, false}},
      {"a wait after each line end only, CR LF ending at its LF",
       {0, 100, false},
       "ab\r\ncd\nef",
       true,
       {{bytes("ab\r\n"), wait(100), bytes("cd\n"), wait(100), bytes("ef")}, 9, false}},
      {"both: the line end's wait adds to the character's",
       {2, 30, false},
       "a\n",
       true,
       {{bytes("a"), wait(2), bytes("\n"), wait(32)}, 2, false}},
      {"paced: a short window of characters",
       {1, 0, false},
       std::string(100, 'z'),
       false,
       {[] {
          std::vector<SendStep> steps;
          for (size_t i = 0; i < FileSendPlan::kPacedWindowBytes; ++i) {
            steps.push_back(bytes("z"));
            steps.push_back(wait(1));
          }
          return steps;
        }(),
        FileSendPlan::kPacedWindowBytes, false}},
      {"after each answer: one line, which waits",
       {0, 0, true},
       "AT\r\nATI\r\n",
       false,
       {{bytes("AT\r\n")}, 4, true}},
      {"after each answer, with the line's own delay",
       {0, 50, true},
       "AT\nATI\n",
       false,
       {{bytes("AT\n"), wait(50)}, 3, true}},
      {"after each answer: the file's last line needs no line end",
       {0, 0, true},
       "ATZ",
       true,
       {{bytes("ATZ")}, 3, true}},
      {"after each answer: a line not yet read to its end does not wait",
       {0, 0, true},
       "ATZ",
       false,
       {{bytes("ATZ")}, 3, false}},
      {"after each answer: a line longer than the window goes out in windows",
       {0, 0, true},
       big,
       false,
       {{bytes(big.substr(0, FileSendPlan::kWindowBytes))}, FileSendPlan::kWindowBytes, false}},
      {"delays beyond their range are clamped",
       {5000, 99999, false},
       "\n",
       true,
       {{bytes("\n"), wait(FilePacing::kMaxCharDelayMs + FilePacing::kMaxLineDelayMs)}, 1, false}},
      {"nothing left: no steps", {3, 3, true}, "", true, {{}, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FileSendPlan(c.pacing).cut(c.piece, c.fileEndsHere), c.expected);
  }
}

TEST(FileSendPlan, ProgressGivesTheShareTheRateAndTheTimeLeft) {
  struct Case {
    long long sent, total, elapsedMs;
    FileProgress expected;
  };
  const Case cases[] = {
      // Nothing yet, no time yet: no rate, no estimate.
      {0, 1000, 0, {0, 1000, 0, std::nullopt, std::nullopt}},
      // Time has passed but nothing went out: a rate of 0, no estimate.
      {0, 1000, 500, {0, 1000, 0, 0, std::nullopt}},
      // A quarter in 1 s: 250 B/s, 3 s left.
      {250, 1000, 1000, {250, 1000, 250, 250, 3}},
      // Time left rounds up: 1 byte of 3 in 1 s leaves 2 s; 2 of 3 leaves 0.5 s, shown as 1.
      {1, 3, 1000, {1, 3, 333, 1, 2}},
      {2, 3, 1000, {2, 3, 666, 2, 1}},
      {3, 3, 1000, {3, 3, 1000, 3, 0}},
      // An empty file is done at once.
      {0, 0, 0, {0, 0, 1000, std::nullopt, std::nullopt}},
      // Sent never reads more than the total, nor less than none.
      {1200, 1000, 1000, {1000, 1000, 1000, 1000, 0}},
      // Sixteen MiB over an hour: no overflow on the way.
      {8LL << 20, 16LL << 20, 3600000, {8LL << 20, 16LL << 20, 500, (8LL << 20) / 3600, 3600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sent) + " of " + std::to_string(c.total) + " in " +
                 std::to_string(c.elapsedMs) + " ms");
    EXPECT_EQ(fileProgress(c.sent, c.total, c.elapsedMs), c.expected);
  }
}

TEST(FileSendPlan, HexEchoSpellsEveryByteAsItsPair) {
  EXPECT_EQ(hexEcho(std::string("\x00\x0D\x0A\xFF"
                                "A",
                                5)),
            "00 0D 0A FF 41");
  EXPECT_EQ(hexEcho(""), "");
}

}  // namespace
