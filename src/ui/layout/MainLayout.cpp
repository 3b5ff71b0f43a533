#include "ui/layout/MainLayout.h"

#include <array>

namespace layout {

namespace {

constexpr int kRegionLeft = 4;
constexpr int kRegionWidth = 937;
constexpr int kStatsWidth = 268;
constexpr int kStatsHeight = 43;
// The statistics box stands one pixel inside the log panel's raised frame.
constexpr int kStatsInset = 1;

constexpr int kMacroRows = 8;
constexpr std::array<int, 6> kMacroColumnLeft = {8, 96, 184, 272, 360, 448};
constexpr int kMacroTop = 72;
constexpr int kMacroRowStep = 24;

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

MainGeometry designGeometry() {
  MainGeometry g;
  g.Panel1 = {kRegionLeft, 0, kRegionWidth, 25};
  g.MainWindow = {kRegionLeft, 28, kRegionWidth, 373};
  g.SecondWindow = g.MainWindow;
  g.LogPanel = {kRegionLeft, 404, kRegionWidth, 45};
  g.MainPanel = {kRegionLeft, 450, kRegionWidth, 297};
  g.PStats = {0, kStatsInset, kStatsWidth, kStatsHeight};
  keepStatsAtRightEdge(g);
  return g;
}

Rect designMacroCell(int index) {
  const int column = index / kMacroRows;
  const int row = index % kMacroRows;
  const int width = column == 5 ? 201 : 89;
  return {kMacroColumnLeft[column], kMacroTop + kMacroRowStep * row, width, 25};
}

MainGeometry arrange(const MainGeometry& current, Size previousClient, Size client) {
  MainGeometry next = current;
  followHeight(next, client.height - previousClient.height);
  keepStatsAtRightEdge(next);
  return next;
}

}  // namespace layout
