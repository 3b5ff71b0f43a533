#include "plot/PlotDecimation.h"

#include <algorithm>
#include <cmath>

double plotX(const SeriesRing& ring, size_t k, PlotXAxis axis) {
  if (axis == PlotXAxis::Sample) return static_cast<double>(ring.firstNumber() + static_cast<long long>(k));
  return ring.at(k).time;
}

long long plotColumnId(double x, double width) {
  return static_cast<long long>(std::floor(x / width));
}

double plotColumnWidth(double span, int columns, double current) {
  if (!(span > 0) || columns < 1) return 1;
  const double raw = span / columns;
  // A span that wavers about a step does not start the columns afresh.
  if (current >= raw && current < raw * std::exp2(2.0 / 8)) return current;
  return std::exp2(std::ceil(std::log2(raw) * 8) / 8);
}

void PlotColumnCache::reset() {
  m_columns.clear();
  m_width = 0;
  m_next = 0;
}

const std::deque<PlotColumn>& PlotColumnCache::update(const SeriesRing& ring, PlotXAxis axis, double width) {
  // A new width or axis, a cleared series, or points pushed out before they
  // were taken in: start afresh from the oldest point held.
  if (width != m_width || axis != m_axis || ring.total() < m_next || ring.firstNumber() > m_next) {
    m_columns.clear();
    m_width = width;
    m_axis = axis;
    m_next = ring.firstNumber();
  }
  const size_t from = static_cast<size_t>(m_next - ring.firstNumber());
  const double firstNumber = static_cast<double>(ring.firstNumber());
  ring.forEachFrom(from, [&](size_t k, const PlotPoint& p) {
    const double x = axis == PlotXAxis::Sample ? firstNumber + static_cast<double>(k) : p.time;
    const long long id = plotColumnId(x, width);
    if (m_columns.empty() || m_columns.back().id != id) {
      m_columns.push_back({id, p.value, p.value, p.value, p.value});
      return;
    }
    PlotColumn& c = m_columns.back();
    c.low = std::min(c.low, p.value);
    c.high = std::max(c.high, p.value);
    c.last = p.value;
  });
  m_next = ring.total();
  if (ring.size() > 0) {
    const long long oldest = plotColumnId(plotX(ring, 0, axis), width);
    while (!m_columns.empty() && m_columns.front().id < oldest) m_columns.pop_front();
  } else {
    m_columns.clear();
  }
  return m_columns;
}

double plotTickStep(double span, int maxTicks) {
  if (!(span > 0) || maxTicks < 1) return 1;
  const double raw = span / maxTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}
