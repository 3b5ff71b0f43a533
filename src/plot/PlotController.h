#pragma once
// PlotController: the live plot of the numbers a device prints. It owns the
// button that opens the plot (PlotControls: BTPlot on the log panel, above
// the clock), the plot's window, made when first opened, and the series
// collected. It is one more view of the traffic log: the bytes of every
// received read come through traffic(), exactly as read from the port
// (before the packet rules and the ASCII/HEX choice); while the window is
// closed they only have their last byte looked at (whether a line ended),
// so a closed plot costs nothing. Open, the bytes are cut into lines
// (PlotLines.h), each line's numbers become points at the time they arrived,
// and the view is asked to repaint. A line that was already under way when
// the plot opened is skipped: its start was never seen.
// The export buttons ask for a file through the Notifier and write it
// through the FileStore. Created by Terminal, which subscribes it to the
// traffic log.

#include <QObject>
#include <functional>
#include <memory>
#include <string_view>

#include "plot/PlotLines.h"
#include "plot/PlotSeries.h"
#include "receive/TrafficLog.h"
#include "records/LineText.h"

class FileStore;
class Notifier;
class PlotWindow;
class QPushButton;
struct PlotControls;

class PlotController : public QObject, public TrafficView {
  Q_OBJECT
 public:
  PlotController(PlotControls& controls, FileStore& files, Notifier& notifier);
  // The line's text encoding, which the series' names are read in (the
  // plot shows them as UTF-8); unset: Windows-1251. Set by the assembly.
  std::function<LineEncoding()> lineEncoding;
  ~PlotController() override;

  // The bytes of a received read; the rest of the traffic is not the plot's.
  void traffic(const TrafficRecord& record) override;
  void open();
  bool isOpen() const;

  QPushButton* openButton() { return m_button; }
  PlotSeriesSet& data() { return m_data; }
  // Null until the plot is first opened.
  PlotWindow* window() { return m_window.get(); }

  void exportCsv();
  void exportPng();

 private:
  // `weekUs`: when they were read, on the week clock (WeekClockUs).
  void received(std::string_view bytes, long long weekUs);
  double secondsAt(long long weekUs);
  void clear();

  FileStore& m_files;
  Notifier& m_notifier;
  QPushButton* m_button = nullptr;
  std::unique_ptr<PlotWindow> m_window;
  PlotSeriesSet m_data;
  PlotLineSplitter m_lines;
  bool m_atLineStart = true;
  bool m_skipToLineEnd = false;
  long long m_startUs = -1;
  long long m_lastUs = 0;
  long long m_wrapUs = 0;
};
