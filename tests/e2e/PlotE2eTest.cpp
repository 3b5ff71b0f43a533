// The plot against the virtual device printing sine series over a real
// pseudo-terminal: every series appears, and the plot holds the last values
// the device printed.
#include <cstdlib>
#include <string>

#include <QPushButton>

#include "plot/PlotController.h"
#include "plot/PlotView.h"
#include "plot/PlotWindow.h"
#include "support/E2eHarness.h"
#include "support/VirtualDevice.h"
#include "vdevice/SinePattern.h"

namespace {

struct SineCase {
  int series;
  double rate;  // lines a second; 0: as fast as the line takes them
  long lines;
};

void PrintTo(const SineCase& c, std::ostream* os) {
  *os << c.series << " series, " << c.rate << " lines/s";
}

class PlotE2eTest : public E2eHarness, public ::testing::WithParamInterface<SineCase> {};

TEST_P(PlotE2eTest, PlotsEverySeriesTheDevicePrintsUpToItsLastValues) {
  const SineCase& c = GetParam();
  VirtualDevice device;
  start();
  connectTo(device.path());
  ASSERT_TRUE(terminal->link().PortOpen());
  PlotController& plot = terminal->plot();
  plot.openButton()->click();
  ASSERT_TRUE(plot.isOpen());

  device.startSine(c.series, c.rate, c.lines);
  // The program reads while the device writes: wait in the event loop.
  ASSERT_TRUE(waitUntil([&] { return plot.data().lines() == c.lines; }, 20000)) << plot.data().lines();
  device.waitFor("sined");

  const auto& series = plot.data().series();
  ASSERT_EQ(series.size(), static_cast<size_t>(c.series));
  for (int i = 1; i <= c.series; ++i) {
    const PlotSeries& s = series[static_cast<size_t>(i - 1)];
    EXPECT_EQ(s.name, "s" + std::to_string(i));
    EXPECT_EQ(s.points.total(), c.lines);
    EXPECT_EQ(s.points.newest().value, std::strtod(SinePattern::valueText(c.lines - 1, i).c_str(), nullptr));
  }
  // The picture follows: the view paints after the last line.
  const long long paints = plot.window()->view().paints();
  plot.window()->view().dataChanged();
  EXPECT_TRUE(waitUntil([&] { return plot.window()->view().paints() > paints; }));
}

INSTANTIATE_TEST_SUITE_P(Sines, PlotE2eTest, ::testing::Values(SineCase{3, 500, 300}, SineCase{16, 0, 3000}));

}  // namespace
