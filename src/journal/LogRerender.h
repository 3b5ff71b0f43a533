#pragma once
// LogRerender: the log window spelt again from the journal when the user
// changes what shapes it (ASCII/HEX, VisTime, the filter, the separation
// time), so it shows what it would have shown had the setting been so from
// the start, not only from now on.
//
// What the window holds began at its last clearing (Clear, its line limit,
// start-up): from there the journal's records are the window's source, a
// piece of the file then being written and every connection's file since.
// A change rereads them, cuts the packets again (JournalReplay) and puts the
// newest kMaxLogLines lines in the window. The bytes the receive path still
// holds stay its own, to end and to answer: the reread leaves them out and
// ends everything before them, so nothing shows or is answered twice. The change
// is acted on a moment later, so typing a filter or stepping the separation
// time rereads once. At most the newest kMostBytes of the journal are read
// (a window kept from filling by its filter may stand for hours of
// traffic): the reread starts at the first of the journal's flush points
// that leaves no more than that. Without a whole journal (switched off, or a record that
// did not reach its file) the window keeps today's way: the new look applies
// to new entries only.

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "journal/JournalExport.h"
#include "journal/JournalSpan.h"

class FileStore;
class JournalController;
class LogView;
class ReceiveController;

class LogRerender : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDelayMs = 150;
  static constexpr std::uint64_t kMostBytes = 32u << 20;

  LogRerender(JournalController& journal, LogView& log, ReceiveController& receive, FileStore& files);

  // Rereads now; false when the window's source is not whole in the journal.
  bool rerender();
  // The look the log window has now, as the journal's exporter takes it.
  ExportLook look() const;
  // Rerenders done since start-up.
  int count() const { return m_count; }
  // The bound on what a reread reads (kMostBytes; a test lowers it).
  void setMostBytes(std::uint64_t bytes) { m_mostBytes = bytes; }
  std::uint64_t mostBytes() const { return m_mostBytes; }

 signals:
  // The window's text was replaced by a reread.
  void rerendered();

 private:
  void windowCleared();

  JournalController& m_journal;
  LogView& m_log;
  ReceiveController& m_receive;
  FileStore& m_files;
  // The window's source.
  JournalSpan m_source;
  // The journal's failures when the window was cleared: any since, and the
  // journal no longer holds all the window showed.
  int m_failuresAtClear = 0;
  QTimer m_delay{this};
  int m_count = 0;
  std::uint64_t m_mostBytes = kMostBytes;
};
