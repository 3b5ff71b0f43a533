#pragma once
// PlotSeries: the points the plot has collected. Each series keeps the last
// `window` points it was given in a ring (a fixed allocation that never grows
// past the window, 2 000 points by default, 100 000 at most); a point is its
// time in seconds since collecting began and its value, and its sample number
// (how many points the series has had since the last clear) is its position
// on an index axis. PlotSeriesSet names up to kMaxSeries series in the order
// they first appeared; a line's fields for names beyond that are dropped.
// Toolkit-free; filled by the plot's controller, read by the plot view.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/PlotLines.h"

struct PlotPoint {
  double time = 0;
  double value = 0;
};

class SeriesRing {
 public:
  explicit SeriesRing(size_t capacity) : m_capacity(capacity) {}

  void append(PlotPoint point);
  void clear();
  // Keeps the newest min(size, capacity) points.
  void setCapacity(size_t capacity);

  size_t size() const { return m_points.size() < m_capacity ? m_points.size() : m_capacity; }
  size_t capacity() const { return m_capacity; }
  // Points ever appended since the last clear; the oldest held is number
  // total() - size().
  long long total() const { return m_total; }
  long long firstNumber() const { return m_total - static_cast<long long>(size()); }
  // The k-th oldest point held, 0 <= k < size().
  const PlotPoint& at(size_t k) const;
  const PlotPoint& newest() const { return at(size() - 1); }
  // Calls f(k, point) for the points k = from .. size()-1, oldest first,
  // walking the ring's two contiguous runs without an index per point.
  template <typename F>
  void forEachFrom(size_t from, F&& f) const {
    const size_t n = size();
    const size_t start = m_points.size() < m_capacity ? 0 : m_next;
    for (size_t k = from; k < n;) {
      const size_t slot = (start + k) % n;
      const size_t run = std::min(n - k, n - slot);
      const PlotPoint* p = m_points.data() + slot;
      for (size_t i = 0; i < run; ++i) f(k + i, p[i]);
      k += run;
    }
  }

 private:
  size_t m_capacity;
  std::vector<PlotPoint> m_points;  // grows to m_capacity, then wraps at m_next
  size_t m_next = 0;
  long long m_total = 0;
};

struct PlotSeries {
  std::string name;
  SeriesRing points;
  bool hidden = false;
};

class PlotSeriesSet {
 public:
  static constexpr size_t kMaxSeries = 16;
  static constexpr size_t kDefaultWindow = 2000;
  static constexpr size_t kMaxWindow = 100000;

  // Adds one line's fields at `time`; returns false when none was kept.
  bool addLine(const std::vector<PlotField>& fields, double time);
  // Forgets every point and every series.
  void clear();
  // Clamped to 1..kMaxWindow; the newest points stay.
  void setWindow(size_t points);
  size_t window() const { return m_window; }

  const std::vector<PlotSeries>& series() const { return m_series; }
  std::vector<PlotSeries>& series() { return m_series; }
  std::optional<size_t> find(const std::string& name) const;
  // Lines that added at least one point since the last clear.
  long long lines() const { return m_lines; }

  // The collected points as CSV: "series,sample,time_s,value" and one row per
  // point, series after series, oldest first.
  std::string csv() const;

 private:
  std::vector<PlotSeries> m_series;
  size_t m_window = kDefaultWindow;
  long long m_lines = 0;
};
