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

namespace {

// The run between rows a and b (in either order) at pixel column x, cut to
// the rows there are; runs come in order of x.
void addSpan(int x, double a, double b, const PlotRows& rows, std::vector<PlotSpan>& out) {
  const double top = std::round(std::min(a, b));
  const double bottom = std::round(std::max(a, b));
  if (bottom < 0 || top > rows.height - 1) return;
  const PlotSpan span{x, static_cast<int>(std::max(top, 0.0)),
                      static_cast<int>(std::min(bottom, static_cast<double>(rows.height - 1)))};
  // A second run in the same pixel column widens the first.
  if (!out.empty() && out.back().x == x) {
    out.back().top = std::min(out.back().top, span.top);
    out.back().bottom = std::max(out.back().bottom, span.bottom);
  } else {
    out.push_back(span);
  }
}

}  // namespace

void plotSpans(const std::deque<PlotColumn>& columns, long long leftId, int width, const PlotRows& rows,
               std::vector<PlotSpan>& out) {
  out.clear();
  bool havePrevious = false;
  long long previousX = 0;
  double previousRow = 0;
  for (const PlotColumn& c : columns) {
    const long long x = c.id - leftId;
    if (x < 0) continue;
    if (x >= width) break;
    double from = rows.of(c.first);
    if (havePrevious && x > previousX + 1) {
      // No point in between: a straight line from the last value before to
      // this column's first, each pixel column taking its part of it.
      const double slope = (from - previousRow) / static_cast<double>(x - previousX);
      auto rowAt = [&](double px) { return previousRow + slope * (px - static_cast<double>(previousX)); };
      addSpan(static_cast<int>(previousX), previousRow, rowAt(previousX + 0.5), rows, out);
      for (long long gx = previousX + 1; gx < x; ++gx)
        addSpan(static_cast<int>(gx), rowAt(gx - 0.5), rowAt(gx + 0.5), rows, out);
      from = rowAt(x - 0.5);
    } else if (havePrevious) {
      from = previousRow;
    }
    const double high = rows.of(c.high);
    const double low = rows.of(c.low);
    addSpan(static_cast<int>(x), std::min({from, high, low}), std::max({from, high, low}), rows, out);
    havePrevious = true;
    previousX = x;
    previousRow = rows.of(c.last);
  }
}

double plotTickStep(double span, int maxTicks) {
  if (!(span > 0) || maxTicks < 1) return 1;
  const double raw = span / maxTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}
