#include "transmit/OutgoingQueue.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "platform/SerialPort.h"

bool OutgoingQueue::push(std::string bytes, std::string line) {
  std::vector<SendStep> steps;
  if (!bytes.empty()) steps.push_back({std::move(bytes), std::nullopt});
  return push(std::move(steps), std::move(line));
}

bool OutgoingQueue::push(std::vector<SendStep> steps, std::string line, int owner) {
  size_t size = 0;
  for (const SendStep& step : steps) size += step.bytes.size();
  if (!fits(size)) return false;
  if (steps.empty()) return true;
  m_pending += static_cast<long long>(size);
  Line queued{std::move(steps), std::move(line), size};
  queued.owner = owner;
  m_lines.push_back(std::move(queued));
  return true;
}

OutgoingQueue::Withdrawn OutgoingQueue::withdraw(int owner) {
  Withdrawn out;
  for (size_t i = 0; i < m_lines.size();) {
    Line& l = m_lines[i];
    if (l.owner != owner) {
      ++i;
      continue;
    }
    const long long left = static_cast<long long>(l.size - l.sent);
    out.bytes += left;
    m_pending -= left;
    if (i == 0) {
      out.frontTaken = true;
      // What the port took of it may still sit in the driver: a close
      // charges its discarded bytes to the part that went.
      if (l.sent > 0) {
        l.size = l.sent;
        remember(std::move(l));
      }
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

OutgoingQueue::PumpResult OutgoingQueue::pump(SerialPort& port) {
  PumpResult result;
  for (finishDone(); !m_lines.empty(); finishDone()) {
    Line& front = m_lines.front();
    const SendStep& step = front.steps[front.step];
    if (step.action) break;
    const size_t left = step.bytes.size() - front.taken;
    const int ask = static_cast<int>(std::min<size_t>(left, INT_MAX));
    const int n = port.writeSome(step.bytes.data() + front.taken, ask);
    if (n < 0) {
      result.failed = true;
      break;
    }
    if (n == 0) break;
    const int taken = std::min(n, ask);
    front.taken += static_cast<size_t>(taken);
    front.sent += static_cast<size_t>(taken);
    m_pending -= taken;
    result.taken += taken;
    if (front.taken == step.bytes.size()) {
      ++front.step;
      front.taken = 0;
    }
    // A short write: the port is full, and asking again now would only be
    // refused; it says when it has room.
    if (taken < ask) break;
  }
  return result;
}

std::optional<LineAction> OutgoingQueue::nextAction() const {
  if (m_lines.empty()) return std::nullopt;
  const Line& front = m_lines.front();
  return front.step < front.steps.size() ? front.steps[front.step].action : std::nullopt;
}

void OutgoingQueue::actionDone() {
  if (!nextAction()) return;
  ++m_lines.front().step;
  finishDone();
}

bool OutgoingQueue::firstRefusal() {
  if (m_lines.empty() || m_lines.front().refused) return false;
  m_lines.front().refused = true;
  return true;
}

void OutgoingQueue::finishDone() {
  while (!m_lines.empty() && m_lines.front().step == m_lines.front().steps.size()) {
    remember(std::move(m_lines.front()));
    m_lines.pop_front();
  }
}

void OutgoingQueue::remember(Line&& finished) {
  // A line of actions alone left nothing in the driver.
  if (finished.size == 0) return;
  m_finished.push_back(std::move(finished));
  long long total = 0;
  for (const Line& l : m_finished) total += static_cast<long long>(l.size);
  // Keep the oldest only while the newer ones do not cover the window.
  while (m_finished.size() > 1 &&
         total - static_cast<long long>(m_finished.front().size) >= kRememberedBytes) {
    total -= static_cast<long long>(m_finished.front().size);
    m_finished.pop_front();
  }
}

std::vector<OutgoingQueue::Abandoned> OutgoingQueue::abandon(int discardedByDriver) {
  // The driver throws away its newest bytes: first what it took of the line
  // going out, then the lines finished before it, newest first.
  long long discarded = std::max(discardedByDriver, 0);
  int frontDiscarded = 0;
  if (!m_lines.empty()) {
    frontDiscarded =
        static_cast<int>(std::min<long long>(discarded, static_cast<long long>(m_lines.front().sent)));
    discarded -= frontDiscarded;
  }
  std::vector<int> finishedDiscarded(m_finished.size(), 0);
  for (size_t i = m_finished.size(); i-- > 0 && discarded > 0;) {
    finishedDiscarded[i] =
        static_cast<int>(std::min<long long>(discarded, static_cast<long long>(m_finished[i].size)));
    discarded -= finishedDiscarded[i];
  }

  std::vector<Abandoned> report;
  for (size_t i = 0; i < m_finished.size(); ++i) {
    if (finishedDiscarded[i] > 0)
      report.push_back({m_finished[i].line, finishedDiscarded[i], static_cast<int>(m_finished[i].size)});
  }
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const Line& l = m_lines[i];
    Abandoned cut{l.line, static_cast<int>(l.size - l.sent) + (i == 0 ? frontDiscarded : 0),
                  static_cast<int>(l.size)};
    for (size_t s = l.step; s < l.steps.size(); ++s) {
      const std::optional<LineAction>& action = l.steps[s].action;
      if (action && action->changesLine()) cut.actionsLeft.push_back(*action);
    }
    // A line whose rest was only waiting loses nothing.
    if (cut.unsent > 0 || !cut.actionsLeft.empty()) report.push_back(std::move(cut));
  }
  m_lines.clear();
  m_finished.clear();
  m_pending = 0;
  return report;
}

int OutgoingQueue::stallLimitMs(long long bytes, int baudRate) {
  return static_cast<int>(std::min<long long>(lineTimeMs(bytes, baudRate) + 1000LL, INT_MAX));
}

long long OutgoingQueue::lineTimeUs(long long bytes, int baudRate) {
  const long long baud = baudRate > 0 ? baudRate : 9600;
  const long long bits = std::clamp(bytes, 0LL, 1LL << 32) * 11;
  return bits * 1000000 / baud;
}

int OutgoingQueue::lineTimeMs(long long bytes, int baudRate) {
  const long long baud = baudRate > 0 ? baudRate : 9600;
  const long long bits = std::max(bytes, 0LL) * 11;
  // Far past any bound a wait could use, and no overflow on the way.
  if (bits > LLONG_MAX / 1000) return INT_MAX;
  const long long ms = bits * 1000 / baud;
  return static_cast<int>(std::min<long long>(ms, INT_MAX - 1000));
}
