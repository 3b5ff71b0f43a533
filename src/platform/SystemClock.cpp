/*
 * Reads the system clock in microseconds and splits it into local fields. The date and time are
 * rebuilt only when the whole second changes; otherwise the cached fields are reused with the
 * fresh sub-second part.
 */
#include "platform/SystemClock.h"

#include <QDateTime>
#include <chrono>

LocalTime SystemClock::now() const {
  const qint64 usSinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
  // Division rounds down before the epoch as well: -1500 µs gives -2 ms and second -1, so
  // millisecond is 998 and microsecond 500, both staying in 0..999.
  const qint64 msSinceEpoch = usSinceEpoch >= 0 ? usSinceEpoch / 1000 : (usSinceEpoch - 999) / 1000;
  const qint64 second = msSinceEpoch >= 0 ? msSinceEpoch / 1000 : (msSinceEpoch - 999) / 1000;
  if (second != m_cachedSecond) {
    // One reading, split into fields, so the date and the time always agree.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(second * 1000);
    const QDate date = moment.date();
    const QTime time = moment.time();
    m_cached.year = date.year();
    m_cached.month = date.month();
    m_cached.day = date.day();
    m_cached.hour = time.hour();
    m_cached.minute = time.minute();
    m_cached.second = time.second();
    m_cached.weekday = date.dayOfWeek();
    m_cachedSecond = second;
  }
  LocalTime t = m_cached;
  t.millisecond = static_cast<int>(msSinceEpoch - second * 1000);
  t.microsecond = static_cast<int>(usSinceEpoch - msSinceEpoch * 1000);
  return t;
}
