#pragma once
// MainLayout: where the main window's regions stand for a given client size.
// It owns the anchoring rules of the window: the two log views follow the
// window's height, the log panel and the macro panel keep to the bottom, and
// the statistics box keeps to the log panel's right edge.
//
// A pass works on the geometry as it stands and applies only the change of
// the client size since the previous pass: a view that something else has
// made taller (the monitor mode) keeps that extra height. The rules that
// depend on the width (the adaptive layout) join arrange() and compute from
// designGeometry() and the client width, so repeated passes never accumulate;
// their controls join MainGeometry.
//
// Pure arithmetic, no toolkit. Called by the layout applier on every resize
// of the form or of the log panel; the window builders place the regions at
// designGeometry() and the macro grid at designMacroCell().

#include "ui/layout/Rect.h"

namespace layout {

// The main window's client area as designed.
inline constexpr Size kDesignClient{943, 749};

// The rectangles the layout moves, named after their controls. PStats is
// relative to LogPanel, the others to the form.
struct MainGeometry {
  Rect Panel1;
  Rect MainWindow;
  Rect SecondWindow;
  Rect LogPanel;
  Rect MainPanel;
  Rect PStats;
  bool operator==(const MainGeometry&) const = default;
};

// The regions at the design client size.
MainGeometry designGeometry();

// The design cell of macro button `index` (0 for Button1), relative to
// MainPanel: eight rows numbered down the columns, five columns 89 wide that
// overlap their neighbours by one pixel, then one column 201 wide.
Rect designMacroCell(int index);

// One pass: the geometry to set once the client area has gone from
// previousClient to client, starting from the geometry as it stands.
MainGeometry arrange(const MainGeometry& current, Size previousClient, Size client);

}  // namespace layout
