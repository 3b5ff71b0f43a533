#pragma once
// LogHistory: the live log window goes back further than it holds. When
// the user scrolls it to its top, the lines of the log before its first are
// spelt from the journal, in the window's look now and exactly as a reread
// (LogRerender) would spell them, and up to kChunkLines of them are put
// before the window's first line (LogView::prependText); the view keeps
// showing what it showed. Each further arrival at the top brings the chunk
// before, until the start of the history.
//
// How far back: to the user's last Clear (or the start of the program),
// across the connection files since then; the line limit's clearing does
// not end the history, it is what this is for. Like a reread, it reads no
// more than the newest LogRerender::mostBytes() of the journal, starting at
// one of its flush points, and needs the journal whole since that Clear
// (switched on, no record lost): otherwise nothing is brought back.
//
// Where the window stands in the history: the history is spelt from its
// start to the moment the load began, leaving out, as a reread does, the
// bytes the receive path still holds; the window's lines are the last of
// that text, the lines before them are the earlier ones. The gathered
// entries reach the window first, so both count the same entries.
//
// Nothing freezes: the journal is read a piece (1 MiB) at a time from the
// event loop, twice (a first pass counts the bytes received), and only the
// lines that may be needed are kept. The window stays live meanwhile: new
// traffic is appended below as ever and is not read, the files being read
// only to where they ended when the load began. A window emptied, replaced
// or spelt in another look during a load drops it (the user may scroll up
// again). A reread puts the window back to the newest lines since its last
// clearing, without the lines brought back; scrolling up brings them again,
// in the new look. Lines brought back do not count towards the line limit (they are
// there because the user asked for them): the window is emptied when the
// lines since its last emptying pass kMaxLogLines, as ever, and no more is
// brought back once it holds LogView::kMostLinesWithEarlier.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "journal/JournalExport.h"
#include "journal/JournalSpan.h"

class FileStore;
class JournalController;
class LogRerender;
class LogView;
class ReceiveController;

class LogHistory : public QObject {
  Q_OBJECT
 public:
  static constexpr int kChunkLines = 2000;

  LogHistory(JournalController& journal, LogView& log, ReceiveController& receive, LogRerender& rerender,
             FileStore& files);
  ~LogHistory() override;

  // Starts bringing back the chunk before the window's first line; false
  // when there is nothing to bring back or a load is running.
  bool loadEarlier();
  bool loading() const { return m_read != nullptr; }
  // The window begins at the start of the history: nothing more to load.
  bool atStart() const { return m_atStart; }
  // How many lines a load brings back at most (kChunkLines; a test lowers it).
  void setChunkLines(int lines) { m_chunkLines = lines; }

 private:
  void step();
  void counted();
  // Keeps the lines a load may need: the newest m_keep.
  void keepNewest();
  void finish();
  // Puts the chunk read before the window's first line; false when none
  // is to be put there.
  bool bringBack();
  void drop();

  JournalController& m_journal;
  LogView& m_log;
  ReceiveController& m_receive;
  LogRerender& m_rerender;
  FileStore& m_files;
  JournalSpan m_history;
  int m_failuresAtClear = 0;
  int m_chunkLines = kChunkLines;
  bool m_atStart = false;
  QTimer m_step{this};

  // The load running.
  std::unique_ptr<JournalSpanRead> m_read;
  std::unique_ptr<JournalExporter> m_exporter;
  bool m_counting = false;
  std::uint64_t m_received = 0;
  std::uint64_t m_held = 0;  // the receive path's bytes when the load began
  int m_windowLines = 0;
  int m_version = 0;
  std::size_t m_keep = 0;
  std::string m_text;             // the newest lines spelt, each ended by '\n'
  std::vector<LineTone> m_tones;  // theirs
  std::uint64_t m_lines = 0;      // all lines spelt
};
