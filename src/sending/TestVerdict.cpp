/*
 * Implements StepJudge. read() gathers the received bytes and notes the first byte's time;
 * packetEnded() and timedOut() check the gathered answer against the expectation. Once decide()
 * has stored a verdict, every later call returns it unchanged. All times are spans from the sent
 * time, taken through WeekSpanUs.
 */
#include "sending/TestVerdict.h"

#include "receive/WeekClock.h"

namespace {

// Only trailing CR and LF are removed, in any mix: "OK\r\n" becomes "OK", and leading or inner
// breaks stay.
std::string_view withoutLineBreaks(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

// This is a prefix test: bytes longer than the mask fail, and an unset mask entry accepts any byte
// in that place.
bool maskMatches(const Expectation& expect, std::string_view bytes) {
  if (bytes.size() > expect.mask.size()) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto& want = expect.mask[i];
    if (want && *want != static_cast<unsigned char>(bytes[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view verdictWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::Pass:
      return "PASS";
    case Verdict::Fail:
      return "FAIL";
    case Verdict::Timeout:
      return "TIMEOUT";
  }
  // Reached only for a value outside the enum; it returns an empty view.
  return {};
}

StepJudge::StepJudge(const Expectation& expect) : m_expect(expect) {
  // The reader of the file has checked the expression already.
  if (expect.kind == Expectation::Kind::Regex) m_regex.emplace(expect.text);
}

void StepJudge::start(long long sentUs) {
  m_sentUs = sentUs;
  m_answer.clear();
  m_firstByteUs.reset();
  m_answerEndUs.reset();
  m_verdict.reset();
}

long long StepJudge::since(long long timeUs) const {
  return WeekSpanUs(m_sentUs, timeUs);
}

std::optional<Verdict> StepJudge::decide(Verdict verdict) {
  m_verdict = verdict;
  return m_verdict;
}

std::optional<Verdict> StepJudge::read(std::string_view bytes, long long timeUs) {
  // Empty reads are ignored, so they never set the first-byte time.
  if (m_verdict || bytes.empty()) return m_verdict;
  if (!m_firstByteUs) m_firstByteUs = since(timeUs);
  m_answer += bytes;
  // With the Nothing expectation, the first byte fails the step at once, and that read's time
  // becomes the answer end.
  if (m_expect.kind == Expectation::Kind::Nothing) {
    m_answerEndUs = since(timeUs);
    return decide(Verdict::Fail);
  }
  return std::nullopt;
}

std::optional<Verdict> StepJudge::packetEnded(long long timeUs) {
  // A packet end before any byte decides nothing.
  if (m_verdict || m_answer.empty()) return m_verdict;
  m_answerEndUs = since(timeUs);
  if (matches()) return decide(Verdict::Pass);
  // For Any, Contains and Regex, mayStillMatch is always true, so a packet end can only pass them;
  // they fail only at the timeout.
  if (!mayStillMatch()) return decide(Verdict::Fail);
  return std::nullopt;
}

Verdict StepJudge::timedOut() {
  if (m_verdict) return *m_verdict;
  if (m_expect.kind == Expectation::Kind::Nothing) return *decide(Verdict::Pass);
  if (m_answer.empty()) return *decide(Verdict::Timeout);
  // An answer that came but does not match fails the step rather than timing out.
  return *decide(matches() ? Verdict::Pass : Verdict::Fail);
}

bool StepJudge::matches() const {
  switch (m_expect.kind) {
    case Expectation::Kind::Any:
      return !m_answer.empty();
    case Expectation::Kind::Nothing:
      return m_answer.empty();
    case Expectation::Kind::Contains:
      // The text may be found anywhere in the answer gathered across all packets so far.
      return m_answer.find(m_expect.text) != std::string::npos;
    case Expectation::Kind::Equals:
      return withoutLineBreaks(m_answer) == withoutLineBreaks(m_expect.text);
    case Expectation::Kind::Regex:
      return std::regex_search(m_answer, *m_regex);
    case Expectation::Kind::HexMask:
      // Both a matching length and a matching byte in every set position are needed.
      return m_answer.size() == m_expect.mask.size() && maskMatches(m_expect, m_answer);
  }
  return false;
}

bool StepJudge::mayStillMatch() const {
  switch (m_expect.kind) {
    case Expectation::Kind::Equals: {
      const std::string_view want = withoutLineBreaks(m_expect.text);
      // A shorter prefix can still grow into a match: with "OK" expected, "O" waits for more,
      // while "OX" fails.
      return m_answer.size() < want.size() && want.substr(0, m_answer.size()) == m_answer;
    }
    case Expectation::Kind::HexMask:
      return maskMatches(m_expect, m_answer);
    default:
      return true;
  }
}
