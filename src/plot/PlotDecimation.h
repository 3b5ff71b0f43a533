#pragma once
// PlotDecimation: what the plot draws of a series. However many points fall
// into one pixel column, the column is drawn from four of them: the first,
// the lowest, the highest and the last, so every spike stays visible and the
// cost of a repaint follows the plot's width, not the window of points.
// The x of a point is its time or its sample number (PlotSeries.h).
// Toolkit-free; called by the plot view for each shown series.

#include <vector>

#include "plot/PlotSeries.h"

enum class PlotXAxis { Time, Sample };

struct PlotColumn {
  int column = 0;
  double first = 0;
  double low = 0;
  double high = 0;
  double last = 0;
};

// The x of the k-th oldest point held.
double plotX(const SeriesRing& ring, size_t k, PlotXAxis axis);

// Columns 0..columns-1 split [xLeft, xRight] evenly; points outside are left
// out. Returns the columns that hold a point, left to right.
std::vector<PlotColumn> decimate(const SeriesRing& ring, PlotXAxis axis, double xLeft, double xRight,
                                 int columns);

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into at
// most `maxTicks` parts.
double plotTickStep(double span, int maxTicks);
