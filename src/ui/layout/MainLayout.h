#pragma once
// MainLayout: where the main window's regions and controls stand for a given
// client size. It owns the window's layout rules: vertically, the two log
// views follow the window's height, the macro panel keeps to the bottom and
// the log panel sits right on top of it (as built, one pixel of the window's
// face shows between them; the first pass closes it); horizontally, the
// extra (or missing) width goes to the panels, the text fields and the macro
// grid, while the buttons right of a stretching field keep their distance
// from the right edge; the statistics box keeps to the log panel's right
// edge.
//
// The vertical rules apply only the change of the client height since the
// previous pass: a view that something else has made taller (the monitor
// mode) keeps that extra height. A window too low for the views shows them
// as nothing, never below: WindowLayout remembers the height each was meant
// to have, so growing the window back gives them back to the pixel. The
// horizontal rules compute every left and width afresh from the design
// geometry (the layout base) and the client width, so repeated passes never
// accumulate rounding.
//
// Pure arithmetic, no toolkit. The layout applier runs WindowLayout on every
// resize of the form or of the log panel; the window builders place the
// regions at designGeometry() and the macro grid at designMacroCell().

#include <array>

#include "ui/layout/Rect.h"

namespace layout {

// The main window's client area as designed.
inline constexpr Size kDesignClient{943, 749};

inline constexpr int kMacroCells = 48;
inline constexpr int kHelpLines = 12;

// The rectangles the layout moves, named after their controls. PStats is
// relative to LogPanel; the top bar's controls to Panel1; the console, the
// lists, the macro grid, the help lines and the status lines to MainPanel;
// the regions to the form. A macro field lies exactly over its button.
struct MainGeometry {
  Rect Panel1;
  Rect MainWindow;
  Rect SecondWindow;
  Rect LogPanel;
  Rect MainPanel;
  Rect PStats;

  Rect FiltrLog;
  Rect Srift;
  Rect SriftText;
  Rect BTLog;
  Rect StartLog;
  Rect StartStop;
  Rect BTPalitra;
  Rect MonDialog;
  Rect BtInfo;

  Rect MainStrCmd;
  Rect Str1;
  Rect LPlus;
  Rect AddStrCmd;
  Rect Str2;
  Rect CBLists;
  Rect STListName;
  Rect ListNameEDT;
  Rect RBName;
  Rect RbData;
  Rect SaveF;
  Rect ListDec;
  Rect ListInc;
  Rect ButtonReadFile;
  Rect DelList;
  Rect EditAllCmd;
  Rect SendStart;
  Rect ButtonSend;
  std::array<Rect, kMacroCells> MacroButtons;
  Rect OldCmdList;
  Rect FastOldCmd;
  Rect LBTail;
  std::array<Rect, kHelpLines> HelpLabels;
  Rect STLog;
  Rect StaticText1;
  Rect StaticText3;

  bool operator==(const MainGeometry&) const = default;
};

// Everything at the design client size: the layout base.
MainGeometry designGeometry();

// The design cell of macro button `index` (0 for Button1), relative to
// MainPanel: eight rows numbered down the columns, five columns 89 wide that
// overlap their neighbours by one pixel, then one column 201 wide.
Rect designMacroCell(int index);

// One pass: the geometry to set once the client area has gone from
// previousClient to client, starting from the geometry as it stands. With a
// command file loaded, its name line reaches up to the file button.
MainGeometry arrange(const MainGeometry& current, Size previousClient, Size client,
                     bool commandFileLoaded = false);

// The passes of one window, from its design geometry on: the client size it
// was last arranged for and the heights the log views were meant to have.
class WindowLayout {
 public:
  WindowLayout();

  // The geometry to set for `client`, given the geometry on screen.
  MainGeometry next(const MainGeometry& shown, Size client, bool commandFileLoaded);

 private:
  Size m_client = kDesignClient;
  // MainWindow's and SecondWindow's heights as meant; below zero while the
  // window is too low for them.
  std::array<int, 2> m_meantHeights{};
};

}  // namespace layout
