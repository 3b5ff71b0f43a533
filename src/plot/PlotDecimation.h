#pragma once
// PlotDecimation: what the plot draws of a series. However many points fall
// into one pixel column, the column is drawn from four of them: the first,
// the lowest, the highest and the last, so every spike stays visible and a
// repaint costs the width of the plot, not the window of points.
// Columns are fixed slices of the x axis, [id * width, (id + 1) * width),
// so a column once complete never changes: PlotColumnCache keeps them per
// series and each repaint only takes in the points that arrived since the
// last. The width snaps to steps of 2^(1/8), so the cache survives the small
// changes of the span a stream brings; a new width starts it afresh.
// The x of a point is its time or its sample number (PlotSeries.h).
// Toolkit-free; used by the plot view, one cache per series.

#include <deque>
#include <vector>

#include "plot/PlotSeries.h"

enum class PlotXAxis { Time, Sample };

struct PlotColumn {
  long long id = 0;
  double first = 0;
  double low = 0;
  double high = 0;
  double last = 0;
};

// The x of the k-th oldest point held.
double plotX(const SeriesRing& ring, size_t k, PlotXAxis axis);

// The column id of x for columns of `width`.
long long plotColumnId(double x, double width);

// The narrowest width of the form 2^(n/8) with which `columns` columns cover
// `span`; `current` stays while it covers it and is less than two steps wider.
double plotColumnWidth(double span, int columns, double current = 0);

class PlotColumnCache {
 public:
  // Takes in the points added since the last call and returns the columns
  // of the points held, oldest first. A column partly pushed out of the
  // ring by newer points keeps the extremes it had.
  const std::deque<PlotColumn>& update(const SeriesRing& ring, PlotXAxis axis, double width);
  // Forgets everything (the series was cleared).
  void reset();

 private:
  double m_width = 0;
  PlotXAxis m_axis = PlotXAxis::Time;
  long long m_next = 0;  // the number of the next point to take in
  std::deque<PlotColumn> m_columns;
};

// One vertical run of pixels of a curve: rows top..bottom (inclusive, top
// <= bottom) of pixel column x.
struct PlotSpan {
  int x = 0;
  int top = 0;
  int bottom = 0;
  bool operator==(const PlotSpan&) const = default;
};

// The rows of a value: row = (top - value) * scale, rows counted down from
// the value `top` at row 0.
struct PlotRows {
  double top = 1;
  double scale = 1;
  int height = 1;
  double of(double value) const { return (top - value) * scale; }
};

// The pixels that draw `columns` in a plot `width` pixels wide whose pixel
// column 0 is column id `leftId`: each column's run from its lowest to its
// highest value, reaching to the last value of the column before it, and a
// straight line across pixel columns with no point between. Runs are cut to
// rows 0..height-1; a run wholly outside is left out. The cost is the
// pixels drawn, whatever the points behind the columns.
void plotSpans(const std::deque<PlotColumn>& columns, long long leftId, int width, const PlotRows& rows,
               std::vector<PlotSpan>& out);

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into at
// most `maxTicks` parts.
double plotTickStep(double span, int maxTicks);
