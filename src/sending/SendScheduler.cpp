#include "sending/SendScheduler.h"

#include "platform/Clock.h"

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

ModeEffects SendScheduler::selectMode(SendMode mode) {
  m_mode = mode;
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

SendScheduler::Action SendScheduler::periodTick(int t, const std::string& periodText, bool portOpen,
                                                bool writerIdle) {
  if (m_mode != SendMode::Period) return Action::None;
  if (t < m_lastPeriodSendMs) m_lastPeriodSendMs = t;
  const std::optional<int> period = parsePeriod(periodText);
  if (!period) return Action::None;
  const int since = t - m_lastPeriodSendMs;
  // A send is due once the period has passed; a period of 0 sends whenever
  // the clock has moved.
  if (*period > 0 ? since < *period : since <= 0) return Action::None;
  if (!portOpen || !writerIdle) return Action::None;
  // The next send is due one period after this one was due, so a tick that
  // comes a little late does not push every later send back with it. After
  // a stall of a whole period or more (the port closed, output backed up)
  // the count starts afresh from now rather than catch up in a rush.
  m_lastPeriodSendMs = *period > 0 && since < 2 * *period ? m_lastPeriodSendMs + *period : t;
  return next();
}

SendScheduler::Action SendScheduler::afterAnswer(int bytesWaiting) const {
  if (m_mode != SendMode::AfterAnswer || bytesWaiting > 0) return Action::None;
  return next();
}
