#include "ui/layout/MainLayout.h"

#include "ui/layout/WidthLayout.h"

namespace layout {

namespace {

// The statistics box stands one pixel inside the log panel's raised frame.
constexpr int kStatsInset = 1;

// Vertical anchoring, as a change: the views grow with the window, the lower
// panels move with its bottom edge.
void followHeight(MainGeometry& g, int heightChange) {
  g.MainWindow.height += heightChange;
  g.SecondWindow.height += heightChange;
  g.LogPanel.top += heightChange;
  g.MainPanel.top += heightChange;
}

void keepStatsAtRightEdge(MainGeometry& g) {
  g.PStats.left = g.LogPanel.width - g.PStats.width - kStatsInset;
}

}  // namespace

MainGeometry arrange(const MainGeometry& current, Size previousClient, Size client, bool commandFileLoaded) {
  static const MainGeometry base = designGeometry();
  MainGeometry next = current;
  followHeight(next, client.height - previousClient.height);
  fitToWidth(next, base, client.width - kDesignClient.width, commandFileLoaded);
  keepStatsAtRightEdge(next);
  return next;
}

}  // namespace layout
