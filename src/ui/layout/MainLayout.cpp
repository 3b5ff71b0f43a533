#include "ui/layout/MainLayout.h"

#include <algorithm>

#include "ui/layout/WidthLayout.h"

namespace layout {

namespace {

// The statistics box stands one pixel inside the log panel's raised frame.
constexpr int kStatsInset = 1;

constexpr Rect MainGeometry::*kViews[] = {&MainGeometry::MainWindow, &MainGeometry::SecondWindow};

// Vertical anchoring, as a change: the views grow with the window, the macro
// panel moves with its bottom edge and the log panel stands on it.
void followHeight(MainGeometry& g, int heightChange) {
  for (Rect MainGeometry::*view : kViews) (g.*view).height += heightChange;
  g.MainPanel.top += heightChange;
  g.LogPanel.top = g.MainPanel.top - g.LogPanel.height;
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

WindowLayout::WindowLayout() {
  const MainGeometry base = designGeometry();
  for (size_t i = 0; i < m_meantHeights.size(); ++i) m_meantHeights[i] = (base.*kViews[i]).height;
}

MainGeometry WindowLayout::next(const MainGeometry& shown, Size client, bool commandFileLoaded) {
  MainGeometry start = shown;
  // A view shown as nothing is still meant at its height below nothing;
  // what someone else has added since the last pass stays added.
  for (size_t i = 0; i < m_meantHeights.size(); ++i) {
    Rect& view = start.*kViews[i];
    view.height = m_meantHeights[i] + view.height - std::max(0, m_meantHeights[i]);
  }
  MainGeometry next = arrange(start, m_client, client, commandFileLoaded);
  m_client = client;
  for (size_t i = 0; i < m_meantHeights.size(); ++i) {
    Rect& view = next.*kViews[i];
    m_meantHeights[i] = view.height;
    view.height = std::max(0, view.height);
  }
  return next;
}

}  // namespace layout
