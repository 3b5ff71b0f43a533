// The main window's anchoring rules as tables: a starting geometry, the
// client size before and after, and where every region must end up.

#include <gtest/gtest.h>

#include "ui/layout/MainLayout.h"
#include "ui/layout/PrintRect.h"

namespace {

using layout::MainGeometry;
using layout::Rect;
using layout::Size;

constexpr Size kDesign = layout::kDesignClient;

MainGeometry design() {
  return layout::designGeometry();
}

// Both views made taller by the two lower panels, as the monitor mode does.
MainGeometry monitorMode() {
  MainGeometry g = design();
  g.MainWindow.height += 45 + 297;
  g.SecondWindow.height += 45 + 297;
  return g;
}

void expectSame(const MainGeometry& actual, const MainGeometry& expected) {
  EXPECT_EQ(actual.Panel1, expected.Panel1);
  EXPECT_EQ(actual.MainWindow, expected.MainWindow);
  EXPECT_EQ(actual.SecondWindow, expected.SecondWindow);
  EXPECT_EQ(actual.LogPanel, expected.LogPanel);
  EXPECT_EQ(actual.MainPanel, expected.MainPanel);
  EXPECT_EQ(actual.PStats, expected.PStats);
}

TEST(MainLayout, ViewsFollowTheHeightAndTheLowerPanelsKeepToTheBottom) {
  struct Case {
    const char* name;
    MainGeometry start;
    Size before;
    Size after;
    int viewHeight;   // both views
    int logPanelTop;  // right on the macro panel: the pass closes the pixel left as built
    int mainPanelTop;
  };
  const MainGeometry tallerBy100 = layout::arrange(design(), kDesign, {943, 849});
  const Case cases[] = {
      {"unchanged", design(), kDesign, kDesign, 373, 405, 450},
      {"taller", design(), kDesign, {943, 849}, 473, 505, 550},
      {"shorter", design(), kDesign, {943, 549}, 173, 205, 250},
      {"only wider", design(), kDesign, {1200, 749}, 373, 405, 450},
      {"narrower and taller", design(), kDesign, {700, 760}, 384, 416, 461},
      // The change counts, not the size: from 849 back to 749 is 100 shorter.
      {"back from taller", tallerBy100, {943, 849}, kDesign, 373, 405, 450},
      // What the monitor mode added stays through any resize.
      {"monitor, taller", monitorMode(), kDesign, {943, 799}, 373 + 342 + 50, 455, 500},
      {"monitor, shorter", monitorMode(), kDesign, {943, 649}, 373 + 342 - 100, 305, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MainGeometry g = layout::arrange(c.start, c.before, c.after);
    // Across, every region takes the window's width change.
    const int width = 937 + c.after.width - kDesign.width;
    EXPECT_EQ(g.MainWindow, (Rect{4, 28, width, c.viewHeight}));
    EXPECT_EQ(g.SecondWindow, (Rect{4, 28, width, c.viewHeight}));
    EXPECT_EQ(g.LogPanel, (Rect{4, c.logPanelTop, width, 45}));
    EXPECT_EQ(g.MainPanel, (Rect{4, c.mainPanelTop, width, 297}));
    EXPECT_EQ(g.Panel1, (Rect{4, 0, width, 25})) << "the top bar stays at the top";
    EXPECT_EQ(g.PStats, (Rect{width - 269, 1, 268, 43}));
  }
}

TEST(MainLayout, EachViewKeepsItsOwnHeightAndPosition) {
  // The pause view shown over a log that was moved: each keeps its place and
  // height; the width follows the window's.
  MainGeometry start = design();
  start.SecondWindow = {10, 40, 500, 200};
  const MainGeometry g = layout::arrange(start, kDesign, {943, 779});
  EXPECT_EQ(g.MainWindow, (Rect{4, 28, 937, 403}));
  EXPECT_EQ(g.SecondWindow, (Rect{10, 40, 937, 230}));
}

TEST(MainLayout, StatisticsBoxKeepsToTheLogPanelsRightEdge) {
  struct Case {
    int logPanelWidth;
    int statsLeft;
  } cases[] = {{937, 668}, {1000, 731}, {1400, 1131}, {300, 31}, {200, -69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logPanelWidth);
    // The log panel is as wide as the client area less 6.
    const Size client{c.logPanelWidth + 6, kDesign.height};
    const MainGeometry g = layout::arrange(design(), kDesign, client);
    ASSERT_EQ(g.LogPanel.width, c.logPanelWidth);
    EXPECT_EQ(g.PStats, (Rect{c.statsLeft, 1, 268, 43}));
    EXPECT_EQ(g.PStats.right(), c.logPanelWidth - 1);
  }
}

TEST(MainLayout, APassWithNoChangeLeavesEveryRegionAsItStands) {
  // As built, the log panel stands a pixel above the macro panel; any pass
  // sets it on the macro panel, and from then on a pass without a change
  // changes nothing.
  const auto passed = [](const MainGeometry& g) { return layout::arrange(g, kDesign, kDesign); };
  const MainGeometry starts[] = {passed(design()), passed(monitorMode()),
                                 layout::arrange(design(), kDesign, {943, 900})};
  for (const MainGeometry& start : starts) {
    expectSame(layout::arrange(start, {943, 900}, {943, 900}), start);
    // Repeating a pass changes nothing more.
    const MainGeometry once = layout::arrange(start, kDesign, {943, 600});
    expectSame(layout::arrange(once, {943, 600}, {943, 600}), once);
  }
}

// A window lower than the panels need shows the log views as nothing, never
// below; what each view was meant to have is kept, so growing the window
// gives it back to the pixel, and what the monitor mode adds or takes back
// on the way is kept as well (in monitor mode the views fill the window:
// the client height less 34).
TEST(MainLayout, AWindowTooLowShowsTheViewsAsNothingAndGivesThemBackWhole) {
  struct Step {
    const char* what;
    int addedByMonitor;  // to both views, before the pass
    int clientHeight;
    int viewHeight;
    int mainPanelTop;
  };
  const Step steps[] = {
      {"just high enough", 0, 376, 0, 77},
      {"too low", 0, 300, 0, 1},
      {"lower still", 0, 100, 0, -199},
      {"back", 0, 749, 373, 450},
      {"too low again", 0, 300, 0, 1},
      {"monitor on while too low", 342, 300, 266, 1},
      {"grown in monitor mode", 0, 749, 373 + 342, 450},
      {"monitor off", -342, 749, 373, 450},
      {"too low, monitor on", 342, 200, 166, -99},
      {"monitor off while too low", -342, 200, 0, -99},
      {"back once more", 0, 749, 373, 450},
  };
  layout::WindowLayout window;
  MainGeometry g = design();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    g.MainWindow.height += s.addedByMonitor;
    g.SecondWindow.height += s.addedByMonitor;
    g = window.next(g, {943, s.clientHeight}, false);
    EXPECT_EQ(g.MainWindow, (Rect{4, 28, 937, s.viewHeight}));
    EXPECT_EQ(g.SecondWindow, (Rect{4, 28, 937, s.viewHeight}));
    EXPECT_EQ(g.MainPanel, (Rect{4, s.mainPanelTop, 937, 297}));
    EXPECT_EQ(g.LogPanel, (Rect{4, s.mainPanelTop - 45, 937, 45}));
  }
  EXPECT_EQ(g, layout::arrange(design(), kDesign, kDesign)) << "as a window that never left the design size";
}

}  // namespace
