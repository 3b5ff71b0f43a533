/*
 * Passes each record and notice on to the subscribed views in the order they subscribed, after
 * adding a record's bytes to the totals. Flushes around sent records and notices first put out
 * what the views had gathered.
 */
#include "receive/TrafficLog.h"

#include <algorithm>

#include "receive/LogEntry.h"

void TrafficLog::unsubscribe(TrafficView& view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), &view), m_views.end());
}

void TrafficLog::record(const TrafficRecord& record) {
  const int size = static_cast<int>(record.bytes.size());
  if (record.direction == Direction::Sent) {
    m_totals.addTx(size);
    flush();
  } else {
    m_totals.addRx(size);
  }
  for (TrafficView* view : m_views) view->traffic(record);
  if (record.direction == Direction::Sent) flush();
}

void TrafficLog::notice(std::string_view text) {
  flush();
  for (TrafficView* view : m_views) view->notice(text);
  flush();
}

void TrafficLog::lineAction(std::string_view text, const LocalTime& time) {
  notice(lineActionEntry(text, time));
}

void TrafficLog::flush() {
  for (TrafficView* view : m_views) view->flush();
}

bool TrafficLog::countShown(const TrafficRecord& record) {
  if (record.direction == Direction::Sent) {
    ++m_statistics.TxPacketCount;
    return false;
  }
  // A sent entry is only counted. A received one is timed by its week clock in milliseconds: 1 234
  // 567 us gives 1234.
  return m_statistics.recordReceived(static_cast<int>(record.timeUs / 1000));
}
