#pragma once
// ResponseTimes: how long the device takes to answer each command, read off
// the traffic records (their week-clock microseconds, the same times the
// journal keeps). A command is a line the send path took with its text: the
// console line, a macro, a line of a command file in any send mode, a step
// of a test run. Its answer is what is read after it, up to the next
// command, timed twice from the command's record: to the first byte read,
// and to the end of the packet that holds that byte, as the packet rules cut
// it. A command that gets no byte within the answer wait, or before the
// next command goes out, counts as unanswered; a byte that comes later than
// the wait answers nothing. A file's transfer and lines sent without an
// entry of their own are no commands.
//
// One row per command as the log shows it, in the order they first went out, up to
// kMostCommands; the commands past that share one last row (`others`).
// Toolkit-free.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "timing/ResponseSamples.h"

struct TrafficRecord;

class ResponseTimes {
 public:
  static constexpr std::size_t kMostCommands = 1000;
  static constexpr long long kDefaultAnswerWaitUs = 1'000'000;

  struct Row {
    // As the log shows it (its line breaks within as spaces); empty for
    // `others`.
    std::string command;
    bool others = false;
    long long sent = 0;
    long long unanswered = 0;
    ResponseSamples firstByte;
    ResponseSamples answerEnd;
    // changes() when the row last changed.
    std::uint64_t changedAt = 0;
  };

  void setAnswerWaitUs(long long us) { m_answerWaitUs = us; }
  long long answerWaitUs() const { return m_answerWaitUs; }

  // Every record of the traffic, in the order of the line.
  void record(const TrafficRecord& record);
  // The week clock reads `nowUs`: a command whose wait has run out without
  // a byte is unanswered.
  void settle(long long nowUs);
  // A command is waiting for its first byte.
  bool waiting() const { return m_waiting && !m_waiting->firstByteSeen; }
  // Forgets every row and the command waiting.
  void clear();

  const std::vector<Row>& rows() const { return m_rows; }
  // Grows with every change of the rows.
  std::uint64_t changes() const { return m_changes; }
  // Grows with every clear().
  std::uint64_t clears() const { return m_clears; }

 private:
  struct Waiting {
    std::size_t row = 0;
    long long sentUs = 0;
    bool firstByteSeen = false;
  };
  void commandSent(const TrafficRecord& record);
  std::size_t rowFor(const std::string& command);
  void touch(Row& row);
  void unanswered();

  long long m_answerWaitUs = kDefaultAnswerWaitUs;
  std::vector<Row> m_rows;
  std::unordered_map<std::string, std::size_t> m_rowOf;
  std::optional<Waiting> m_waiting;
  std::uint64_t m_changes = 0;
  std::uint64_t m_clears = 0;
};
