#pragma once
// TrafficLog: where both directions of the line meet. The send path hands it
// a record for every line it accepts, the receive path one for every read
// and every packet end (TrafficRecord); the port writer hands it a notice
// for bytes that did not go out and a mark for each action it takes on the
// line (DTR, RTS, a break). It keeps the byte totals and the packet
// statistics, and hands every record on to its views in the order they
// subscribed: the log file, the log window, and whatever else wants the
// traffic (each is one more subscriber, set up in Terminal::wire()).
//
// Bursts: received records are gathered by the views until flush(), which
// the receive path calls at the end of every wake and before anything is
// done about a packet. A sent record or a notice puts out what was gathered
// first and goes out at once, so every view keeps the order of the line.
//
// The packet counters and the gaps count entries the on-screen log shows
// (they follow its filter): that view tells countShown() for each one.

#include <string_view>
#include <vector>

#include "receive/ByteTotals.h"
#include "receive/PacketStatistics.h"
#include "receive/TrafficRecord.h"

struct LocalTime;

class TrafficView {
 public:
  virtual ~TrafficView() = default;
  // Every record, in the order of the line, after the totals count it.
  virtual void traffic(const TrafficRecord& record) = 0;
  // The program's own line about the traffic, shown as is.
  virtual void notice(std::string_view) {}
  // Puts out what was gathered.
  virtual void flush() {}
};

class TrafficLog {
 public:
  void subscribe(TrafficView& view) { m_views.push_back(&view); }
  void unsubscribe(TrafficView& view);

  void record(const TrafficRecord& record);
  void notice(std::string_view text);
  // The send path took an action on the line (`text` names it) at `time`:
  // a notice stamped with that time, whether the entries carry times or
  // not, so the log shows when the line changed between the lines sent.
  void lineAction(std::string_view text, const LocalTime& time);
  void flush();

  // An entry for the packet that `record` ends is on show: it counts, and
  // a received one is timed against the previous one shown. True when the
  // shortest or longest gap changed.
  bool countShown(const TrafficRecord& record);
  // The statistics start again; the byte totals and the time of the last
  // entry shown are kept.
  void resetStatistics() { m_statistics.reset(); }

  const ByteTotals& totals() const { return m_totals; }
  const PacketStatistics& statistics() const { return m_statistics; }

 private:
  std::vector<TrafficView*> m_views;
  ByteTotals m_totals;
  PacketStatistics m_statistics;
};
