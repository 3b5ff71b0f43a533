#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "plot/PlotDecimation.h"
#include "plot/PlotSeries.h"

namespace {

std::vector<double> values(const SeriesRing& ring) {
  std::vector<double> out;
  ring.forEachFrom(0, [&](size_t k, const PlotPoint& p) {
    EXPECT_EQ(&ring.at(k), &p);
    out.push_back(p.value);
  });
  return out;
}

TEST(SeriesRing, KeepsTheNewestPointsOfItsWindow) {
  SeriesRing ring(4);
  for (int i = 0; i < 10; ++i) ring.append({i * 0.1, static_cast<double>(i)});
  EXPECT_EQ(values(ring), (std::vector<double>{6, 7, 8, 9}));
  EXPECT_EQ(ring.total(), 10);
  EXPECT_EQ(ring.firstNumber(), 6);
  EXPECT_EQ(ring.newest().value, 9);

  // Narrowed, then widened: the newest stay, in order, and new ones follow.
  ring.setCapacity(3);
  EXPECT_EQ(values(ring), (std::vector<double>{7, 8, 9}));
  ring.setCapacity(5);
  ring.append({1.0, 10});
  ring.append({1.1, 11});
  ring.append({1.2, 12});
  EXPECT_EQ(values(ring), (std::vector<double>{8, 9, 10, 11, 12}));
  EXPECT_EQ(ring.firstNumber(), 8);

  ring.clear();
  EXPECT_EQ(ring.size(), 0u);
  EXPECT_EQ(ring.total(), 0);
}

TEST(SeriesRing, NeverHoldsMoreThanItsWindow) {
  PlotSeriesSet set;
  set.setWindow(PlotSeriesSet::kMaxWindow + 1);
  EXPECT_EQ(set.window(), PlotSeriesSet::kMaxWindow);
  set.setWindow(1000);
  for (int i = 0; i < 5000; ++i) set.addLine({{"a", static_cast<double>(i)}}, i);
  EXPECT_EQ(set.series()[0].points.size(), 1000u);
  EXPECT_EQ(set.series()[0].points.capacity(), 1000u);
}

// Brute force: every point's column by the same rule as the plot.
std::map<int, std::pair<double, double>> extremesPerColumn(const SeriesRing& ring, PlotXAxis axis,
                                                           double left, double right, int columns) {
  std::map<int, std::pair<double, double>> out;
  for (size_t k = 0; k < ring.size(); ++k) {
    const double x = plotX(ring, k, axis);
    if (x < left || x > right) continue;
    const int c = std::min(columns - 1, static_cast<int>((x - left) * (columns / (right - left))));
    const double v = ring.at(k).value;
    auto [it, fresh] = out.try_emplace(c, v, v);
    if (!fresh) it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
  }
  return out;
}

TEST(PlotDecimation, KeepsTheExtremesOfEveryPixelColumn) {
  struct Case {
    PlotXAxis axis;
    size_t window;
    int points;
    int columns;
  };
  for (const Case c : {Case{PlotXAxis::Sample, 1000, 2500, 97}, Case{PlotXAxis::Time, 1000, 2500, 300},
                       Case{PlotXAxis::Time, 50, 50, 400}}) {
    SeriesRing ring(c.window);
    uint32_t state = 12345;
    double t = 0;
    for (int i = 0; i < c.points; ++i) {
      state = state * 1664525u + 1013904223u;
      // Uneven gaps in time and a spike now and then.
      t += (state >> 28) * 0.001;
      const double spike = (state & 0xff) == 7 ? 1000 : 0;
      ring.append({t, static_cast<double>(state >> 20) + spike});
    }
    const double left = plotX(ring, 0, c.axis) + 3;
    const double right = plotX(ring, ring.size() - 1, c.axis) - 3;
    const std::vector<PlotColumn> drawn = decimate(ring, c.axis, left, right, c.columns);
    const auto expected = extremesPerColumn(ring, c.axis, left, right, c.columns);
    ASSERT_EQ(drawn.size(), expected.size());
    for (const PlotColumn& column : drawn) {
      const auto it = expected.find(column.column);
      ASSERT_NE(it, expected.end()) << column.column;
      EXPECT_EQ(column.low, it->second.first) << "column " << column.column;
      EXPECT_EQ(column.high, it->second.second) << "column " << column.column;
    }
  }
}

TEST(PlotDecimation, KeepsFirstAndLastOfAColumnAndLeavesOutWhatLiesOutside) {
  SeriesRing ring(10);
  for (double v : {5.0, 1.0, 9.0, 4.0, 7.0, 2.0}) ring.append({0, v});
  // Samples 0..5 into two columns over [1, 4]: {1, 9} | {4, 7} (x = 4 is the last column).
  const std::vector<PlotColumn> drawn = decimate(ring, PlotXAxis::Sample, 1, 4, 2);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].column, 0);
  EXPECT_EQ(drawn[0].first, 1);
  EXPECT_EQ(drawn[0].last, 9);
  EXPECT_EQ(drawn[1].column, 1);
  EXPECT_EQ(drawn[1].first, 4);
  EXPECT_EQ(drawn[1].last, 7);
  EXPECT_EQ(drawn[1].low, 4);
  EXPECT_TRUE(decimate(ring, PlotXAxis::Sample, 10, 20, 5).empty());
  EXPECT_TRUE(decimate(SeriesRing(4), PlotXAxis::Time, 0, 1, 5).empty());
}

TEST(PlotDecimation, TickStepsAreRound) {
  EXPECT_DOUBLE_EQ(plotTickStep(10, 5), 2);
  EXPECT_DOUBLE_EQ(plotTickStep(1, 4), 0.5);
  EXPECT_DOUBLE_EQ(plotTickStep(2000, 10), 200);
  EXPECT_DOUBLE_EQ(plotTickStep(0.03, 3), 0.01);
}

}  // namespace
