/*
 * Stores the plotted points. SeriesRing keeps the newest `capacity` points of one series in a
 * vector that fills up and then overwrites in place. PlotSeriesSet holds the named series, routes
 * each line's fields to them and writes them out as CSV. Once a ring is full, m_next marks its
 * oldest slot, so at() and the sample numbers from firstNumber() both count from there.
 */
#include "plot/PlotSeries.h"

#include <algorithm>
#include <cstdio>

void SeriesRing::append(PlotPoint point) {
  if (m_points.size() < m_capacity) {
    m_points.push_back(point);
  } else {
    m_points[m_next] = point;
    // With capacity 3, after 5 appends m_next is 2, so at(0) reads slot 2, which holds the third
    // point, the oldest one kept.
    m_next = (m_next + 1) % m_capacity;
  }
  ++m_total;
}

void SeriesRing::clear() {
  m_points.clear();
  // The storage is released, so a cleared ring allocates again as it refills.
  m_points.shrink_to_fit();
  m_next = 0;
  m_total = 0;
}

const PlotPoint& SeriesRing::at(size_t k) const {
  if (m_points.size() < m_capacity) return m_points[k];
  return m_points[(m_next + k) % m_capacity];
}

void SeriesRing::setCapacity(size_t capacity) {
  if (capacity == m_capacity) return;
  const size_t keep = std::min(size(), capacity);
  std::vector<PlotPoint> kept;
  kept.reserve(keep);
  // The newest `keep` points are copied oldest first, giving an unwrapped ring with m_next at 0.
  // m_total stays, so sample numbers continue.
  for (size_t k = size() - keep; k < size(); ++k) kept.push_back(at(k));
  m_points = std::move(kept);
  m_next = 0;
  m_capacity = capacity;
}

std::optional<size_t> PlotSeriesSet::find(const std::string& name) const {
  for (size_t i = 0; i < m_series.size(); ++i)
    if (m_series[i].name == name) return i;
  return std::nullopt;
}

bool PlotSeriesSet::addLine(const std::vector<PlotField>& fields, double time) {
  bool kept = false;
  for (size_t position = 0; position < fields.size(); ++position) {
    const PlotField& field = fields[position];
    // A device prints its series in the same order every line: try the
    // series at the field's place before searching.
    std::optional<size_t> index;
    if (position < m_series.size() && m_series[position].name == field.name)
      index = position;
    else
      index = find(field.name);
    if (!index) {
      // Once kMaxSeries names exist, a new name's field is skipped, while the known names on the
      // same line still get their points.
      if (m_series.size() >= kMaxSeries) continue;
      m_series.push_back(PlotSeries{field.name, SeriesRing(m_window), false});
      index = m_series.size() - 1;
    }
    m_series[*index].points.append({time, field.value});
    kept = true;
  }
  if (kept) ++m_lines;
  return kept;
}

void PlotSeriesSet::clear() {
  m_series.clear();
  m_lines = 0;
}

void PlotSeriesSet::setWindow(size_t points) {
  m_window = std::clamp<size_t>(points, 1, kMaxWindow);
  for (PlotSeries& s : m_series) s.points.setCapacity(m_window);
}

std::string PlotSeriesSet::csv() const {
  std::string out = "series,sample,time_s,value\n";
  char row[96];
  for (const PlotSeries& s : m_series) {
    // A label never holds a comma (it would separate fields) but may hold a
    // quote: quoted the CSV way, a spreadsheet reads it as one cell.
    std::string name = "\"";
    for (char c : s.name) {
      // A quote inside the name is doubled, so a"b is written as "a""b".
      if (c == '"') name += '"';
      name += c;
    }
    name += '"';
    for (size_t k = 0; k < s.points.size(); ++k) {
      const PlotPoint& p = s.points.at(k);
      // firstNumber()+k is the sample number, which keeps counting after old points have been
      // overwritten.
      std::snprintf(row, sizeof row, ",%lld,%.6f,%.17g\n", s.points.firstNumber() + static_cast<long long>(k),
                    p.time, p.value);
      out += name;
      out += row;
    }
  }
  return out;
}
