#pragma once
// PlotView: draws the collected series, one curve per shown series in its
// own colour. Each series is cut into the plot's pixel columns, each column
// kept as its first, lowest, highest and last point (PlotDecimation.h, one
// column cache per series); the curves are written as runs of pixels into
// an image of the plot area (plotSpans), which the QPainter puts on the
// widget with the grid, the numbers and the legend. A repaint costs the
// width of the plot and the points that arrived since the last, whatever
// the window of points. Above the curves, the legend: each
// series' name and latest value; a click on an entry hides or shows the
// series. Under the pointer, a line and the value of each shown series there.
// New data asks for a repaint through dataChanged(); repaints come at most
// kMaxFramesPerSecond times a second, the first one after a quiet spell at
// once. While frozen (paused), the view keeps the picture it had.
// Owned by PlotWindow; reads the series set it is given.

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "plot/PlotDecimation.h"
#include "plot/PlotSeries.h"

class PlotView : public QWidget {
  Q_OBJECT
 public:
  // As often as the log window repaints while a stream comes in.
  static constexpr int kMaxFramesPerSecond = 30;

  explicit PlotView(PlotSeriesSet& data, QWidget* parent = nullptr);

  // New points arrived: repaint soon, at most kMaxFramesPerSecond a second.
  void dataChanged();
  void setXAxis(PlotXAxis axis);
  PlotXAxis xAxis() const { return m_axis; }
  // No range: y follows the shown data.
  void setYRange(std::optional<std::pair<double, double>> range);
  // The points were forgotten: the columns kept of them go too.
  void dataCleared();
  // Frozen, the view draws the copy taken when it froze.
  void setFrozen(bool frozen);
  bool frozen() const { return m_frozen.has_value(); }

  // The series a click at `pos` would hide or show, if any.
  std::optional<size_t> legendEntryAt(QPoint pos) const;
  // The colour of series i.
  static QColor seriesColour(size_t i);
  long long paints() const { return m_paints; }

 signals:
  void painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const PlotSeriesSet& shown() const { return m_frozen ? *m_frozen : m_data; }
  void xRange(double& left, double& right) const;
  QString hoverText(double x) const;

  PlotSeriesSet& m_data;
  std::optional<PlotSeriesSet> m_frozen;
  PlotXAxis m_axis = PlotXAxis::Time;
  std::optional<std::pair<double, double>> m_yRange;
  std::vector<QRect> m_legend;
  std::vector<PlotColumnCache> m_columns;  // one per series
  QRect m_area;
  // Columns of m_width x units; the leftmost shown is m_leftId.
  double m_width = 0;
  long long m_leftId = 0;
  std::optional<QPoint> m_pointer;
  // The plot area's picture and the runs of pixels of one curve, kept
  // between repaints.
  QImage m_canvas;
  std::vector<PlotSpan> m_spans;
  QTimer m_frameTimer;
  QElapsedTimer m_sinceFrame;
  long long m_paints = 0;
};
