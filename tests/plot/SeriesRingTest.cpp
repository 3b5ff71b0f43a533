/*
 * Tests the plot's storage and drawing arithmetic. SeriesRing is a bounded ring that keeps the
 * newest points and counts all it has seen. PlotColumnCache reduces a ring to first, low, high and
 * last values per column. Free functions pick a column width, choose round tick steps and turn
 * columns into vertical pixel spans. The cache is checked against a brute-force recount
 * (columnsOf) over pseudo-random data on both x axes, with a width change and a clear partway
 * through, so its incremental updates must match a full rebuild every round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "plot/PlotDecimation.h"
#include "plot/PlotSeries.h"

namespace {

std::vector<double> values(const SeriesRing& ring) {
  std::vector<double> out;
  // forEachFrom(0, ...) passes each held point with its index; the address check confirms that
  // at(k) returns that same element.
  ring.forEachFrom(0, [&](size_t k, const PlotPoint& p) {
    EXPECT_EQ(&ring.at(k), &p);
    out.push_back(p.value);
  });
  return out;
}

TEST(SeriesRing, KeepsTheNewestPointsOfItsWindow) {
  SeriesRing ring(4);
  for (int i = 0; i < 10; ++i) ring.append({i * 0.1, static_cast<double>(i)});
  // With capacity 4, ten appends leave 6 to 9. total still counts all ten, and firstNumber is the
  // sample number of the oldest point held, 6.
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
  // Widened to 5, the three held points plus three new ones exceed it by one, so 7 falls out and
  // the oldest is 8.
  EXPECT_EQ(values(ring), (std::vector<double>{8, 9, 10, 11, 12}));
  EXPECT_EQ(ring.firstNumber(), 8);

  ring.clear();
  // clear empties the points and also resets total to zero.
  EXPECT_EQ(ring.size(), 0u);
  EXPECT_EQ(ring.total(), 0);
}

TEST(SeriesRing, NeverHoldsMoreThanItsWindow) {
  PlotSeriesSet set;
  // A window above kMaxWindow is clamped to it.
  set.setWindow(PlotSeriesSet::kMaxWindow + 1);
  EXPECT_EQ(set.window(), PlotSeriesSet::kMaxWindow);
  set.setWindow(1000);
  for (int i = 0; i < 5000; ++i) set.addLine({{"a", static_cast<double>(i)}}, i);
  EXPECT_EQ(set.series()[0].points.size(), 1000u);
  // Capacity follows the window of 1000, not the 5000 points seen.
  EXPECT_EQ(set.series()[0].points.capacity(), 1000u);
}

struct Column {
  double first, low, high, last;
};

// Brute force: the columns of the points held.
std::map<long long, Column> columnsOf(const SeriesRing& ring, PlotXAxis axis, double width) {
  std::map<long long, Column> out;
  for (size_t k = 0; k < ring.size(); ++k) {
    const double v = ring.at(k).value;
    // A column is keyed by plotColumnId of the point's x on the chosen axis, and the first point
    // of a column seeds all four values.
    auto [it, fresh] = out.try_emplace(plotColumnId(plotX(ring, k, axis), width), Column{v, v, v, v});
    if (fresh) continue;
    it->second.low = std::min(it->second.low, v);
    it->second.high = std::max(it->second.high, v);
    it->second.last = v;
  }
  return out;
}

TEST(PlotColumnCache, KeepsTheExtremesOfEveryColumnAsPointsArrive) {
  for (const PlotXAxis axis : {PlotXAxis::Sample, PlotXAxis::Time}) {
    SeriesRing ring(1000);
    PlotColumnCache cache;
    // A fixed seed makes every run the same.
    uint32_t state = 12345;
    double t = 0;
    double width = 3;
    for (int round = 0; round < 40; ++round) {
      // Chunks of uneven size, uneven gaps in time, a spike now and then.
      const int chunk = 1 + static_cast<int>((state >> 8) % 300);
      for (int i = 0; i < chunk; ++i) {
        // A linear congruential step; unsigned 32-bit wraparound is well defined.
        state = state * 1664525u + 1013904223u;
        // The top 4 bits give time steps of 0 to 15 times 0.37, so some points share a time.
        t += (state >> 28) * 0.37;
        // When the low byte is 7, about one point in 256, 1000 is added as a spike.
        const double spike = (state & 0xff) == 7 ? 1000 : 0;
        ring.append({t, static_cast<double>(state >> 20) + spike});
      }
      if (round == 20) width = 5;  // a new width starts afresh
      if (round == 30) ring.clear();
      // The cache is updated once per round, after a whole chunk, so each update must take many
      // new points at once.
      const std::deque<PlotColumn>& drawn = cache.update(ring, axis, width);
      const std::map<long long, Column> expected = columnsOf(ring, axis, width);
      ASSERT_EQ(drawn.size(), expected.size()) << "round " << round;
      for (size_t c = 0; c < drawn.size(); ++c) {
        const auto it = expected.find(drawn[c].id);
        ASSERT_NE(it, expected.end()) << drawn[c].id;
        // The oldest column may still hold points the ring has let go.
        if (c == 0) continue;
        EXPECT_EQ(drawn[c].low, it->second.low) << "round " << round << " column " << drawn[c].id;
        EXPECT_EQ(drawn[c].high, it->second.high);
        EXPECT_EQ(drawn[c].first, it->second.first);
        EXPECT_EQ(drawn[c].last, it->second.last);
      }
    }
  }
}

TEST(PlotColumnCache, DrawsEachColumnFromItsFirstLowestHighestAndLast) {
  SeriesRing ring(10);
  PlotColumnCache cache;
  for (double v : {5.0, 1.0, 9.0}) ring.append({0, v});
  // The first update sees 5, 1 and 9; the second adds 4, 7 and 2 and must extend column 0 rather
  // than start it over.
  cache.update(ring, PlotXAxis::Sample, 4);
  for (double v : {4.0, 7.0, 2.0}) ring.append({0, v});
  const std::deque<PlotColumn>& drawn = cache.update(ring, PlotXAxis::Sample, 4);
  // Samples 0..3 and 4..5.
  ASSERT_EQ(drawn.size(), 2u);
  // Column 0 takes its fourth point from the second batch: first 5, low 1, high 9, last 4. Column
  // 1 holds 7 and 2.
  EXPECT_EQ(drawn[0].id, 0);
  EXPECT_EQ(drawn[0].first, 5);
  EXPECT_EQ(drawn[0].low, 1);
  EXPECT_EQ(drawn[0].high, 9);
  EXPECT_EQ(drawn[0].last, 4);
  EXPECT_EQ(drawn[1].id, 1);
  EXPECT_EQ(drawn[1].first, 7);
  EXPECT_EQ(drawn[1].last, 2);
  ring.clear();
  // After clear the cache must drop every column it held.
  EXPECT_TRUE(cache.update(ring, PlotXAxis::Sample, 4).empty());
}

TEST(PlotColumnCache, TheWidthCoversTheSpanAndHoldsWhileItWavers) {
  for (const double span : {1.0, 99.9, 100000.0, 0.003}) {
    // 800 columns must cover the span with less than 10% to spare.
    const double w = plotColumnWidth(span, 800);
    EXPECT_GE(w * 800, span);
    EXPECT_LT(w * 800, span * 1.1);
    // Given a previous width 5% above the need, a span 1% larger keeps that width.
    EXPECT_EQ(plotColumnWidth(span * 1.01, 800, w * 1.05), w * 1.05);
    // Three times the span no longer fits the old width, so a new one is chosen.
    EXPECT_NE(plotColumnWidth(span * 3, 800, w), w);
  }
}

TEST(PlotDecimation, TickStepsAreRound) {
  // A span of 10 in about 5 ticks gives 2. Each expected step here is 1, 2 or 5 times a power of
  // ten.
  EXPECT_DOUBLE_EQ(plotTickStep(10, 5), 2);
  EXPECT_DOUBLE_EQ(plotTickStep(1, 4), 0.5);
  EXPECT_DOUBLE_EQ(plotTickStep(2000, 10), 200);
  EXPECT_DOUBLE_EQ(plotTickStep(0.03, 3), 0.01);
}

// A column holding one value v.
PlotColumn flat(long long id, double v) {
  return {id, v, v, v, v};
}

TEST(PlotSpans, DrawEveryColumnsExtremesAndJoinTheColumnsUp) {
  // Rows count down from the value 10 at row 0, one row a unit, 11 rows.
  const PlotRows rows{10, 1, 11};
  struct Case {
    const char* what;
    std::deque<PlotColumn> columns;
    long long leftId;
    int width;
    std::vector<PlotSpan> spans;
  };
  // Row = (10 - value) / 1. In the first case column 1 runs from 2 to 9, rows 8 to 1. In the
  // joining case the straight line from 0 to 4 passes 1, 2 and 3 at columns 1 to 3 (rows 9, 8, 7),
  // and each span reaches back to the previous row. A run from -5 to 20 is clipped to rows 0 to
  // 10.
  const Case cases[] = {
      {"a spike inside one column stays whole", {flat(0, 2), {1, 2, 2, 9, 2}}, 0, 10, {{0, 8, 8}, {1, 1, 8}}},
      {"a column reaches the last value of the one before",
       {flat(0, 0), flat(1, 5)},
       0,
       10,
       {{0, 10, 10}, {1, 5, 10}}},
      {"columns with none between are joined by a straight line",
       {flat(0, 0), flat(4, 4)},
       0,
       10,
       {{0, 10, 10}, {1, 9, 10}, {2, 8, 9}, {3, 7, 8}, {4, 6, 7}}},
      {"a run past the top or bottom is cut to the rows there are", {{0, 0, -5, 20, 0}}, 0, 10, {{0, 0, 10}}},
      {"a column wholly above the plot draws nothing", {flat(0, 30)}, 0, 10, {}},
      {"columns left of the plot or past its width are left out",
       {flat(0, 0), flat(1, 0), flat(2, 0), flat(3, 0)},
       1,
       2,
       {{0, 10, 10}, {1, 10, 10}}},
  };
  // One vector is reused for every case, and the size check shows plotSpans replaces its contents
  // rather than appending to them.
  std::vector<PlotSpan> spans;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plotSpans(c.columns, c.leftId, c.width, rows, spans);
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].x, c.spans[i].x) << i;
      EXPECT_EQ(spans[i].top, c.spans[i].top) << i;
      EXPECT_EQ(spans[i].bottom, c.spans[i].bottom) << i;
    }
  }
}

}  // namespace
