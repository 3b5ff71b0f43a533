#include "transmit/OutgoingQueue.h"

#include <algorithm>
#include <climits>

#include "platform/SerialPort.h"

bool OutgoingQueue::push(std::string bytes, std::string line) {
  if (!fits(bytes.size())) return false;
  if (bytes.empty()) return true;
  m_pending += static_cast<long long>(bytes.size());
  m_lines.push_back(Line{std::move(bytes), std::move(line), 0});
  return true;
}

OutgoingQueue::PumpResult OutgoingQueue::pump(SerialPort& port) {
  PumpResult result;
  while (!m_lines.empty()) {
    Line& front = m_lines.front();
    const size_t left = front.bytes.size() - front.taken;
    const int ask = static_cast<int>(std::min<size_t>(left, INT_MAX));
    const int n = port.writeSome(front.bytes.data() + front.taken, ask);
    if (n < 0) {
      result.failed = true;
      break;
    }
    if (n == 0) break;
    const int taken = std::min(n, ask);
    front.taken += static_cast<size_t>(taken);
    m_pending -= taken;
    result.taken += taken;
    if (front.taken == front.bytes.size()) {
      remember(std::move(front));
      m_lines.pop_front();
    }
  }
  return result;
}

void OutgoingQueue::remember(Line&& finished) {
  m_finished.push_back(std::move(finished));
  long long total = 0;
  for (const Line& l : m_finished) total += static_cast<long long>(l.bytes.size());
  // Keep the oldest only while the newer ones do not cover the window.
  while (m_finished.size() > 1 &&
         total - static_cast<long long>(m_finished.front().bytes.size()) >= kRememberedBytes) {
    total -= static_cast<long long>(m_finished.front().bytes.size());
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
        static_cast<int>(std::min<long long>(discarded, static_cast<long long>(m_lines.front().taken)));
    discarded -= frontDiscarded;
  }
  std::vector<int> finishedDiscarded(m_finished.size(), 0);
  for (size_t i = m_finished.size(); i-- > 0 && discarded > 0;) {
    finishedDiscarded[i] =
        static_cast<int>(std::min<long long>(discarded, static_cast<long long>(m_finished[i].bytes.size())));
    discarded -= finishedDiscarded[i];
  }

  std::vector<Abandoned> report;
  for (size_t i = 0; i < m_finished.size(); ++i) {
    if (finishedDiscarded[i] > 0)
      report.push_back(
          {m_finished[i].line, finishedDiscarded[i], static_cast<int>(m_finished[i].bytes.size())});
  }
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const Line& l = m_lines[i];
    const int unsent = static_cast<int>(l.bytes.size() - l.taken) + (i == 0 ? frontDiscarded : 0);
    report.push_back({l.line, unsent, static_cast<int>(l.bytes.size())});
  }
  m_lines.clear();
  m_finished.clear();
  m_pending = 0;
  return report;
}

int OutgoingQueue::stallLimitMs(long long bytes, int baudRate) {
  const long long baud = baudRate > 0 ? baudRate : 9600;
  const long long ms = std::max(bytes, 0LL) * 11 * 1000 / baud + 1000;
  return static_cast<int>(std::min<long long>(ms, INT_MAX));
}
