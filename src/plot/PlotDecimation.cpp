#include "plot/PlotDecimation.h"

#include <algorithm>
#include <cmath>

double plotX(const SeriesRing& ring, size_t k, PlotXAxis axis) {
  if (axis == PlotXAxis::Sample) return static_cast<double>(ring.firstNumber() + static_cast<long long>(k));
  return ring.at(k).time;
}

std::vector<PlotColumn> decimate(const SeriesRing& ring, PlotXAxis axis, double xLeft, double xRight,
                                 int columns) {
  std::vector<PlotColumn> out;
  const size_t n = ring.size();
  if (n == 0 || columns <= 0 || !(xRight > xLeft)) return out;
  // x grows with k on either axis: find the first point at or past xLeft.
  size_t lo = 0;
  size_t hi = n;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (plotX(ring, mid, axis) < xLeft)
      lo = mid + 1;
    else
      hi = mid;
  }
  const double perColumn = columns / (xRight - xLeft);
  const double firstNumber = static_cast<double>(ring.firstNumber());
  PlotColumn current;
  bool open = false;
  ring.forEachFrom(lo, [&](size_t k, const PlotPoint& p) {
    const double x = axis == PlotXAxis::Sample ? firstNumber + static_cast<double>(k) : p.time;
    if (x > xRight) return;
    const int column = std::min(columns - 1, static_cast<int>((x - xLeft) * perColumn));
    if (!open || column != current.column) {
      if (open) out.push_back(current);
      current = {column, p.value, p.value, p.value, p.value};
      open = true;
      return;
    }
    current.low = std::min(current.low, p.value);
    current.high = std::max(current.high, p.value);
    current.last = p.value;
  });
  if (open) out.push_back(current);
  return out;
}

double plotTickStep(double span, int maxTicks) {
  if (!(span > 0) || maxTicks < 1) return 1;
  const double raw = span / maxTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}
