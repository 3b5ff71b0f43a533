// Start-up work held back until the window's first paint: not before it,
// once after it, and at once when asked for by hand.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/FirstPaint.h"
#include "support/EventPump.h"

namespace {

struct PaintedWindow : QWidget {
  int paints = 0;
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FirstPaintTest, TheWorkRunsOnceAfterTheFirstPaint) {
  PaintedWindow window;
  window.resize(200, 100);
  int runs = 0;
  int paintsBefore = 0;
  FirstPaint firstPaint(window, [&] {
    ++runs;
    paintsBefore = window.paints;
  });
  runEventsUntil([] { return false; }, 20);
  EXPECT_EQ(runs, 0) << "a window not yet shown holds the work back";

  window.show();
  ASSERT_TRUE(runEventsUntil([&] { return runs > 0; }));
  EXPECT_GE(paintsBefore, 1) << "the window was painted first";
  window.update();
  firstPaint.runNow();
  runEventsUntil([] { return false; }, 20);
  EXPECT_EQ(runs, 1);
}

TEST(FirstPaintTest, RunNowDoesTheWorkBeforeAnyPaintAndNeverAgain) {
  PaintedWindow window;
  int runs = 0;
  FirstPaint firstPaint(window, [&] { ++runs; });
  firstPaint.runNow();
  EXPECT_EQ(runs, 1);
  window.show();
  runEventsUntil([] { return false; }, 50);
  EXPECT_EQ(runs, 1);
}

}  // namespace
