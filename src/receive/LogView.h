#pragma once
// LogView: the log window and the controls around it. Every entry that
// passes the filter (sent echo or received packet) is appended here and
// mirrored to the log file. Also: Clear, pause with a frozen editable copy,
// the statistics labels and their reset, and the filter field's colour.
// Called by the send path and the receive path for each entry. The views'
// font and height follow the appearance's calls; a double-click on either
// is told through viewDoubleClicked.
//
// Received entries come in bursts: one wake of the receive engine may hand
// over dozens of packets. They are gathered and reach the window as one
// append (one conversion to screen text) and the log file as one write when
// the receive path flushes: at the end of every wake, and before anything
// the program does about a packet (the after-answer step). Any other entry
// flushes what was gathered first, so the log keeps its order, and nothing
// gathered waits for the event loop: the window paints only from there.

#include <QObject>
#include <string>
#include <string_view>

#include "receive/ByteTotals.h"
#include "receive/OutputMode.h"
#include "receive/PacketStatistics.h"
#include "ui/DeferredLabels.h"

class LogFileController;
struct LogControls;
struct LogViews;
struct OutputModeBox;
struct StatisticsBox;
struct StatusLines;

class LogView : public QObject {
  Q_OBJECT
 public:
  // The regions of the main window it owns.
  struct Controls {
    LogViews& views;        // the live log and the pause view
    LogControls& bar;       // the filter, Clear and the pause button
    OutputModeBox& output;  // VisTime, RBASCII, RBHEX
    StatisticsBox& stats;   // the counters and their reset
    StatusLines& status;    // StaticText3
  };

  // The log is emptied once it holds more lines than this.
  static constexpr int kMaxLogLines = 10000;

  // labelRefreshMs: how often the counter labels may repaint (0: at once).
  LogView(const Controls& controls, LogFileController& logFile, int labelRefreshMs);

  // The filter test on an entry: the filter is empty or occurs in it.
  bool passes(std::string_view entry) const;
  // Appends an entry to the window and, while mirroring, to the log file.
  void append(std::string_view entry);
  // Gathers a received entry for the next flush().
  void gather(std::string_view entry);
  // Appends the gathered entries to the window and writes them to the file.
  void flush();

  PacketStatistics& statistics() { return m_stats; }
  // The byte totals under the log: the send path and the receive path
  // report here, and only here is StaticText3 written.
  const ByteTotals& totals() const { return m_totals; }
  void countSent(int bytes);
  void countReceived(int bytes);
  // The output mode selected under the log (RBASCII/RBHEX), for encoding and
  // rendering alike.
  OutputMode outputMode() const;
  // Whether entries carry the time of day (VisTime).
  bool timeShown() const;
  DeferredLabels& labels() { return m_labels; }
  // Shows the four statistics labels from the counters.
  void showStatistics();
  void showGaps();
  // Shows the sent or the read packet count alone.
  void showSendCount();
  void showReadCount();
  // Start-up: an empty log and the filter field in the window's face.
  void clearAtStartUp();

  void BTLogClick();
  void StartStopClick();
  void BTClrStatClick();
  void FiltrLogClick();
  void FiltrLogExit();
  bool paused() const { return m_paused; }

  // The look of both log views, which the appearance (assist/) decides:
  // their font size, and their height changed by `change` pixels (the
  // monitor layout).
  int fontSize() const;
  void setFontSize(int size);
  void changeHeight(int change);

 signals:
  // RBASCII or RBHEX became selected, by the user or by a program step.
  void outputModeChanged(OutputMode mode);
  // Either log view was double-clicked, after it selected the word under
  // the mouse; that view's hint is gone, the user has found it.
  void viewDoubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showTotals();
  void limitLog();

  Controls m_controls;
  LogFileController& m_logFile;
  PacketStatistics m_stats;
  ByteTotals m_totals;
  DeferredLabels m_labels;
  std::string m_filter;  // FiltrLog's text as bytes, kept in step with the field
  // The display text of the gathered entries, one line break between two;
  // empty when nothing is gathered.
  std::string m_gathered;
  bool m_paused = false;
  bool m_limitPending = false;
};
