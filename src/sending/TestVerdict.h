#pragma once
// TestVerdict: whether one step of a test file passed, from the traffic that
// follows its command. The judge is started with the week-clock time of the
// sent record and is then handed every read and every packet end the
// receive path records, in order; it says as soon as the verdict is known,
// or, when the step's timeout has run out, what it is then.
//
//  - any, contains, regex: decided at a packet end once what came since the
//    command matches; at the timeout, an answer that does not match fails
//    and no answer at all is a timeout.
//  - equals, hex: the answer gathered over its packets is compared at each
//    packet end: equal passes, one that can no longer become equal fails
//    (line breaks at the end of an ASCII answer aside).
//  - nothing: the first byte fails the step; silence until the timeout
//    passes it.
//
// Times are microseconds from the sent record (the moment the command was
// handed to the port writer) to the first byte read and to the end of the
// packet that decided, over the week clock's turn. Toolkit-free.

#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "sending/TestFile.h"

enum class Verdict : unsigned char { Pass, Fail, Timeout };

// "PASS", "FAIL", "TIMEOUT".
std::string_view verdictWord(Verdict verdict);

class StepJudge {
 public:
  explicit StepJudge(const Expectation& expect);

  void start(long long sentUs);
  // Both return the verdict once it is known; later calls change nothing.
  std::optional<Verdict> read(std::string_view bytes, long long timeUs);
  std::optional<Verdict> packetEnded(long long timeUs);
  // The step's timeout ran out: the verdict, now always known.
  Verdict timedOut();

  std::optional<Verdict> verdict() const { return m_verdict; }
  const std::string& answer() const { return m_answer; }
  std::optional<long long> firstByteUs() const { return m_firstByteUs; }
  std::optional<long long> answerEndUs() const { return m_answerEndUs; }

 private:
  bool matches() const;
  // The answer can still grow into a match (equals, hex).
  bool mayStillMatch() const;
  long long since(long long timeUs) const;
  std::optional<Verdict> decide(Verdict verdict);

  Expectation m_expect;
  std::optional<std::regex> m_regex;
  long long m_sentUs = 0;
  std::string m_answer;
  std::optional<long long> m_firstByteUs;
  std::optional<long long> m_answerEndUs;
  std::optional<Verdict> m_verdict;
};

// What became of one step of a run, and of the run.
struct StepResult {
  int round = 1;  // from 1
  int index = 0;  // the step's place in the plan, from 0
  Verdict verdict = Verdict::Pass;
  std::string answer;  // the bytes received for it
  std::optional<long long> firstByteUs;
  std::optional<long long> answerEndUs;
  long long elapsedUs = 0;  // from the step's send to its verdict
};

struct RunSummary {
  int passed = 0;
  int failed = 0;  // FAIL and TIMEOUT
  long long elapsedMs = 0;
  bool stopped = false;  // by stop(), or at the first failure
  std::string error;     // the run could not go on
};
