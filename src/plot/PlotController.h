#pragma once
// PlotController: the live plot of the numbers a device prints. It owns the
// button that opens the plot (on the log panel, above the clock), the plot's
// window, made when first opened, and the series collected. Received bytes
// come through received(), exactly as read from the port; while the window
// is closed they only have their last byte looked at (whether a line ended),
// so a closed plot costs nothing. Open, the bytes are cut into lines
// (PlotLines.h), each line's numbers become points at the time they arrived,
// and the view is asked to repaint. A line that was already under way when
// the plot opened is skipped: its start was never seen.
// The export buttons ask for a file through the Notifier and write it
// through the FileStore. Created by Terminal, which hands it the bytes.

#include <QObject>
#include <memory>
#include <string_view>

#include "plot/PlotLines.h"
#include "plot/PlotSeries.h"

class Clock;
class FileStore;
class Notifier;
class PlotWindow;
class QPushButton;
class TForm1;

class PlotController : public QObject {
  Q_OBJECT
 public:
  PlotController(TForm1& form, Clock& clock, FileStore& files, Notifier& notifier);
  ~PlotController() override;

  // Bytes as read from the port.
  void received(std::string_view bytes);
  void open();
  bool isOpen() const;

  QPushButton* openButton() { return m_button; }
  PlotSeriesSet& data() { return m_data; }
  // Null until the plot is first opened.
  PlotWindow* window() { return m_window.get(); }

  void exportCsv();
  void exportPng();

 private:
  double secondsNow();
  void clear();

  Clock& m_clock;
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
