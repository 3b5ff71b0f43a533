/*
 * Turns each traffic record into per-command answer times. A sent packet end with bytes and text
 * opens a wait on its command's row. The first byte read within the answer wait records the
 * first-byte time, and the end of that packet records the answer-end time and closes the wait.
 * settle() and the next command close a wait that got no byte as unanswered. touch() stamps each
 * changed row with a rising counter, and clear() raises both counters, so a reader can tell what
 * changed since it last looked.
 */
#include "timing/ResponseTimes.h"

#include "receive/LogEntry.h"
#include "receive/TrafficRecord.h"
#include "receive/WeekClock.h"

#include <algorithm>
#include <utility>

void ResponseTimes::record(const TrafficRecord& record) {
  if (record.transfer) return;
  if (record.direction == Direction::Sent) {
    if (record.packetEnd && !record.bytes.empty() && !record.text.empty()) commandSent(record);
    return;
  }
  if (!m_waiting) return;
  // Time since the command went out, both readings on the week clock.
  const long long since = WeekSpanUs(m_waiting->sentUs, record.timeUs);
  Row& row = m_rows[m_waiting->row];
  if (!record.bytes.empty() && !m_waiting->firstByteSeen) {
    // A first byte past the wait closes the command as unanswered, and this byte answers nothing.
    if (since > m_answerWaitUs) return unanswered();
    m_waiting->firstByteSeen = true;
    row.firstByte.add(since);
    touch(row);
  }
  // One record can hold both the first byte and the packet end; then both times are the same span.
  if (record.packetEnd && m_waiting->firstByteSeen) {
    row.answerEnd.add(since);
    touch(row);
    m_waiting.reset();
  }
}

void ResponseTimes::commandSent(const TrafficRecord& record) {
  settle(record.timeUs);
  // The command before still waiting for its first byte gets none now.
  if (m_waiting && !m_waiting->firstByteSeen) unanswered();
  // Named as the log shows it, its line breaks within as spaces: "AT" with
  // a CR tail is "AT".
  std::string command = displayText(record.text);
  std::replace(command.begin(), command.end(), '\n', ' ');
  // Past kMostCommands every new name lands in the `others` row.
  const std::size_t row = rowFor(command);
  ++m_rows[row].sent;
  touch(m_rows[row]);
  m_waiting = Waiting{row, record.timeUs, false};
}

std::size_t ResponseTimes::rowFor(const std::string& command) {
  const auto it = m_rowOf.find(command);
  if (it != m_rowOf.end()) return it->second;
  if (m_rows.size() < kMostCommands) {
    Row row;
    row.command = command;
    m_rows.push_back(std::move(row));
    m_rowOf.emplace(command, m_rows.size() - 1);
    return m_rows.size() - 1;
  }
  // The `others` row is never put in m_rowOf, so later lookups miss and reach here. After the
  // first time, back() is already `others`, so it is made once.
  if (!m_rows.back().others) {
    Row others;
    others.others = true;
    m_rows.push_back(std::move(others));
  }
  return m_rows.size() - 1;
}

void ResponseTimes::touch(Row& row) {
  row.changedAt = ++m_changes;
}

void ResponseTimes::unanswered() {
  Row& row = m_rows[m_waiting->row];
  ++row.unanswered;
  touch(row);
  m_waiting.reset();
}

void ResponseTimes::settle(long long nowUs) {
  if (m_waiting && !m_waiting->firstByteSeen && WeekSpanUs(m_waiting->sentUs, nowUs) > m_answerWaitUs)
    unanswered();
}

void ResponseTimes::clear() {
  m_rows.clear();
  m_rowOf.clear();
  m_waiting.reset();
  // m_changes also rises so a reader sees the change even with no rows left; m_clears tells the
  // model to reset.
  ++m_changes;
  ++m_clears;
}
