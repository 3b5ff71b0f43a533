#pragma once
// JournalController: the journal, a view of the TrafficLog. While a port is
// open, every byte read or written goes into the connection's journal file
// (JournalWriter) with its week-clock time, and so do the program's notices
// (line actions taken, bytes not sent), the pauses of the log window and
// the link's changes: opened with its line settings, lost, closed. A file
// starts when the user's connection opens (journal/20261213-073500-…qvj in
// the data folder, by default) and ends when the user disconnects; a port
// lost and reopened meanwhile stays in the same file.
//
// Records reach the file in large appends: the first record gathered arms
// a single-shot timer, and within a second they are appended and synced;
// a full buffer goes at once, and everything goes at close. Past the bound
// on the folder's size the oldest journals are removed, never the one being
// written. A file that cannot be created or written is reported once; that
// connection's journal then stops.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Signal.h"
#include "journal/JournalWriter.h"
#include "receive/TrafficLog.h"
#include "records/SettingsIniKeys.h"
#include "serial/SerialLink.h"

class Clock;
class FileStore;
class Notifier;
class QWidget;

struct JournalSettings {
  bool enabled = SettingsIni::kJournalEnabled.fallback;
  std::string folder{SettingsIni::kJournalFolder.fallback};
  int limitMiB = SettingsIni::kJournalLimitMiB.fallback;  // the folder's bound
};

class JournalController : public QObject, public TrafficView {
  Q_OBJECT
 public:
  static constexpr int kFlushMs = 1000;

  // `window` is where its error box opens.
  JournalController(SerialLink& link, Clock& clock, Notifier& notifier, QWidget& window, FileStore& files);
  ~JournalController() override;

  // Takes effect from the next connection; switched off, the file being
  // written is closed at once.
  void setSettings(const JournalSettings& settings);
  const JournalSettings& settings() const { return m_settings; }

  void traffic(const TrafficRecord& record) override;
  void notice(std::string_view text) override;
  void viewPaused(bool paused);
  // Shut-down: what was gathered goes to the file, which is closed.
  void close();

  // The file being written; empty when none is.
  std::string currentPath() const { return m_writer.isOpen() ? m_writer.path() : std::string(); }
  // Where the next record goes in it (0 when none is being written).
  std::uint64_t currentEnd() const { return m_writer.isOpen() ? m_writer.end() : 0; }
  // Every record so far is in the file for a reader (not yet synced).
  void flushForReading();
  // How many times a record did not reach its file: while this stays the
  // same, the files hold the whole traffic.
  int failures() const { return m_failures; }

 signals:
  // A connection's file was started: its records begin at `path`'s start.
  void fileStarted(const std::string& path);
  // Gathered records went to the file (at least once a second while the
  // line is busy): currentEnd() is a record's start a reader may begin at.
  void flushed();

 private:
  void linkStateChanged(LinkState state);
  void start();
  void finish(journal::EventKind why);
  void add(journal::EventKind kind, long long timeUs, std::string_view bytes, std::string_view text = {});
  void flushNow();
  void removeOldest();
  void report(const FileResult& result);
  long long nowUs() const;

  SerialLink& m_link;
  Clock& m_clock;
  Notifier& m_notifier;
  QWidget& m_window;
  FileStore& m_files;
  JournalSettings m_settings;
  journal::JournalWriter m_writer;
  QTimer m_flushTimer{this};
  Subscription m_linkState;
  // Bytes written since the folder was last brought within its bound.
  std::uint64_t m_writtenAtPrune = 0;
  std::string m_lastReported;
  int m_failures = 0;
};
