#pragma once
// LogView: the log window and the controls around it, the on-screen view of
// the TrafficLog. For every record that ends a packet it spells the entry
// in the output mode, with the time when VisTime is ticked, and shows it
// when it passes the filter (FiltrLog, a property of this view); what it
// shows is what the packet counters and gaps count. It also shows the byte
// totals, and the program's notices as they come. It holds the line's text
// encoding too, which the log's menu chooses. Also: Clear, pause with
// a frozen editable copy, the statistics labels and their reset, and the
// filter field's colour. The views' font and height follow the appearance's
// calls; a double-click on either is told through viewDoubleClicked.
// Earlier lines of the log may be put back before the window's first
// (journal/LogHistory, when the window is scrolled to its top).
//
// Received entries come in bursts: one wake of the receive engine may hand
// over dozens of packets. They are gathered and reach the window as one
// append (one conversion to screen text) when the TrafficLog flushes; the
// window paints only from the event loop, after the wake.

#include <QObject>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "receive/LogEntry.h"
#include "receive/OutputMode.h"
#include "receive/TrafficLog.h"
#include "ui/DeferredLabels.h"
#include "ui/LogLines.h"

class QAction;
struct LogControls;
struct LogViews;
struct OutputModeBox;
struct StatisticsBox;
struct StatusLines;

class LogView : public QObject, public TrafficView {
  Q_OBJECT
 public:
  // The regions of the main window it owns.
  struct Controls {
    LogViews& views;        // the live log and the pause view
    LogControls& bar;       // the filter, Clear and the pause button
    OutputModeBox& output;  // VisTime, RBASCII, RBHEX
    StatisticsBox& stats;   // the counters and their reset
    StatusLines& status;    // StaticText3
    // The line bar's button of the line's encoding: it shows the encoding,
    // and a click takes the other.
    QPushButton* encoding = nullptr;
  };

  // The log is emptied once it holds more lines than this, not counting
  // the earlier lines brought back into it (prependText).
  static constexpr int kMaxLogLines = 10000;
  // The line limit (kMaxLogLines; a test lowers it).
  void setLineLimit(int lines) { m_lineLimit = lines; }
  // Earlier lines are brought back while the log holds fewer than this.
  static constexpr int kMostLinesWithEarlier = 10 * kMaxLogLines;

  // labelRefreshMs: how often the counter labels may repaint (0: at once).
  LogView(const Controls& controls, TrafficLog& traffic, int labelRefreshMs);

  void traffic(const TrafficRecord& record) override;
  void notice(std::string_view text) override;
  // Appends the gathered entries to the window.
  void flush() override;

  // How the log spells records now: the output mode, VisTime and the
  // filter. The log file follows it too.
  LogLook look() const;
  // The output mode selected under the log (RBASCII/RBHEX), for encoding and
  // rendering alike.
  OutputMode outputMode() const;
  // Selects the output mode as a click on its button would.
  void setOutputMode(OutputMode mode);
  // Whether entries carry the time of day (VisTime).
  bool timeShown() const;
  // Whether that time is the time since the entry before (the log's menu,
  // "Время от предыдущей записи"); the log file keeps the time of day.
  bool stampsSincePrevious() const;
  void setStampsSincePrevious(bool on);
  // The line's text encoding (the log's menu, "Кодировка линии"): how
  // received and sent text is read in the log and the log file, and how
  // the send path puts typed text on the line.
  LineEncoding lineEncoding() const { return m_encoding; }
  void setLineEncoding(LineEncoding encoding);
  DeferredLabels& labels() { return m_labels; }
  // Shows the four statistics labels from the counters.
  void showStatistics();
  // Start-up: an empty log and the filter field in the window's face.
  void clearAtStartUp();
  // The window's whole text, spelt again elsewhere (one '\n' between lines),
  // with the tone of each line; nothing gathered is kept.
  // `since`: the time of the text's last entry, which the next entry's
  // stamp counts from.
  void replaceText(const QString& text, const std::vector<LineTone>& tones, StampsSince since = {});
  // Puts earlier lines of the log (one '\n' between two) before the
  // window's first, with the tone of each; they do not count towards the
  // line limit.
  void prependText(const QString& text, const std::vector<LineTone>& tones);
  // Asked when a find going up in the window would pass its top: true
  // when earlier lines are on their way, and then earlierArrived() is told
  // whether they came.
  void setEarlierOnDemand(std::function<bool()> load);
  void earlierArrived(bool brought);
  // The lines the window holds: 0 when nothing has been put in it since it
  // was emptied.
  int windowLines() const;
  // Changes whenever the window's lines are replaced, emptied or added to
  // at the top (not when lines are appended).
  int textVersion() const { return m_textVersion; }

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
  // The pause button stopped the log window following the traffic, or let
  // it follow again.
  void pausedChanged(bool paused);
  // What shapes the entries changed: the output mode, VisTime, the filter
  // or the line's encoding.
  void lookChanged();
  // The log window was emptied (Clear, its line limit, start-up).
  void cleared();
  // Emptied by the user's Clear or at start-up, just before cleared():
  // what came before is no longer the log's.
  void clearedByUser();
  // The user scrolled the live log to its top, or asked to go further up
  // from there.
  void scrolledToTop();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu's tick and the line bar's button as the encoding stands.
  void showLineEncoding();
  void showGaps();
  void showTotals();
  void showSendCount();
  void showReadCount();
  void limitLog();
  // Past the line limit, earlier lines brought back not counted.
  bool overLimit() const;
  // Adds an entry's screen text to what is gathered; sent lines are gathered
  // apart from the rest, so the window can colour them.
  void gather(std::string_view entry, LineTone tone);

  Controls m_controls;
  TrafficLog& m_traffic;
  DeferredLabels m_labels;
  std::string m_filter;  // FiltrLog's text in the line's encoding, kept in step with the field
  LineEncoding m_encoding = LineEncoding::Cp1251;
  QAction* m_encodingActions[2] = {};  // Windows-1251, UTF-8
  // A character cut by the end of a packet, held for the next (UTF-8).
  linetext::Utf8Decoder m_decoder;
  std::string m_notice;  // a notice converted to the line's encoding
  // The entry being spelt, kept so its storage is reused.
  std::string m_entry;
  // The time since the entry before, instead of the time of day.
  QAction* m_sincePrevious = nullptr;
  StampsSince m_since;
  // The display text of the gathered entries, one line break between two;
  // empty when nothing is gathered.
  std::string m_gathered;
  LineTone m_gatheredTone = LineTone::Plain;
  bool m_paused = false;
  bool m_limitPending = false;
  // Lines put before the window's first since it was last emptied or replaced.
  int m_earlierLines = 0;
  int m_lineLimit = kMaxLogLines;
  int m_textVersion = 0;
};
