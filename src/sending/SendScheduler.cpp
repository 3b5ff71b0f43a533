#include "sending/SendScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/Clock.h"

using Step = SendScheduler::Step;
using Action = SendScheduler::Action;

int SendScheduler::periodClockMs(const LocalTime& time) {
  return time.hour * 3600000 + time.minute * 60000 + time.second * 1000 + time.millisecond;
}

std::optional<int> SendScheduler::parsePeriod(const std::string& text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

ModeEffects SendScheduler::effectsOf(SendMode mode) {
  switch (mode) {
    case SendMode::Manual:
      return {true, false, false};
    case SendMode::OnSelection:
      return {false, false, false};
    case SendMode::AfterAnswer:
      return {true, true, false};
    case SendMode::Period:
      return {true, true, true};
  }
  return {true, false, false};
}

ModeEffects SendScheduler::selectMode(SendMode mode) {
  m_mode = mode;
  m_answerHeld = false;
  return effectsOf(mode);
}

void SendScheduler::loadCommandFile(std::vector<std::string> commands) {
  m_commands = std::move(commands);
  m_fileLoaded = true;
  m_next = 0;
}

void SendScheduler::closeCommandFile() {
  m_commands.clear();
  m_fileLoaded = false;
}

Step SendScheduler::takeNext() {
  return {Action::SendCommand, m_commands[m_next++]};
}

Step SendScheduler::startSendCommands() {
  switch (m_mode) {
    case SendMode::Manual:
    case SendMode::AfterAnswer:
      if (m_next >= m_commands.size()) {
        m_next = 0;
        return {Action::AllSent, {}};
      }
      return takeNext();
    case SendMode::Period:
      return {Action::StartTimer, {}};
    case SendMode::OnSelection:
      break;
  }
  return {};
}

Step SendScheduler::periodTick(int t, const std::string& periodText, bool portOpen, bool writerIdle,
                               bool cyclic) {
  if (m_mode != SendMode::Period) return {};
  if (t < m_lastPeriodSendMs) m_lastPeriodSendMs = t;
  const std::optional<int> period = parsePeriod(periodText);
  if (!period) return {};
  const int since = t - m_lastPeriodSendMs;
  // A send is due once the period has passed; a period of 0 sends whenever
  // the clock has moved.
  if (*period > 0 ? since < *period : since <= 0) return {};
  if (!portOpen || !writerIdle) return {};
  // On time (at most kOnTimeMs after it was due), the next send is due one
  // period after this one was due: the timer's lateness does not add up
  // over a run. A later send (output backed up, the port closed, a busy
  // machine) restarts the grid from now, so the next one is a whole period
  // away: a device that needs its gap never gets two lines in a rush.
  const int due = m_lastPeriodSendMs + *period;
  m_lastPeriodSendMs = *period > 0 && t - due <= kOnTimeMs ? due : t;
  if (!m_fileLoaded) return {Action::SendConsoleLine, {}};
  if (m_next < m_commands.size()) return takeNext();
  // The end of the list: with cyclic sending this period passes without a
  // send and the first command follows one period later.
  m_next = 0;
  return cyclic ? Step{} : Step{Action::StopTimerAllSent, {}};
}

std::optional<int> SendScheduler::periodWaitMs(int t, const std::string& periodText) const {
  if (m_mode != SendMode::Period) return {};
  const std::optional<int> period = parsePeriod(periodText);
  if (!period) return {};
  // Past midnight the count starts afresh at t.
  const int last = std::min(m_lastPeriodSendMs, t);
  return std::max(0, last + *period - t);
}

Step SendScheduler::outputDone(int bytesWaiting, bool cyclic, bool portOpen) {
  if (!m_answerHeld) return {};
  m_answerHeld = false;
  if (!portOpen) return {};
  return afterAnswer(bytesWaiting, cyclic);
}

Step SendScheduler::afterAnswer(int bytesWaiting, bool cyclic, Outgoing outgoing) {
  // More bytes waiting: the answer is not complete yet.
  if (m_mode != SendMode::AfterAnswer || bytesWaiting > 0) return {};
  switch (outgoing) {
    case Outgoing::None:
      break;
    case Outgoing::Bytes:
      return {};
    case Outgoing::LineSteps:
      m_answerHeld = true;
      return {};
  }
  if (!m_fileLoaded) return {Action::SendConsoleLine, {}};
  // An empty list has nothing to send and no run to end.
  if (m_commands.empty()) return {};
  if (m_next >= m_commands.size()) {
    m_next = 0;
    // Cyclic: the first command answers the last one at once.
    if (!cyclic) return {Action::AllSent, {}};
  }
  return takeNext();
}
