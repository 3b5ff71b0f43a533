#include "ui/layout/WidthLayout.h"

#include <algorithm>

namespace layout {

namespace {

using Member = Rect MainGeometry::*;

// Wider by d: the text fields whose right end follows the window's edge.
constexpr Member kStretched[] = {
    &MainGeometry::STLog,      &MainGeometry::FiltrLog,    &MainGeometry::MainStrCmd,
    &MainGeometry::STListName, &MainGeometry::ListNameEDT, &MainGeometry::CBLists,
};

// Moved right by d: everything that stands to the right of a stretching field.
constexpr Member kMoved[] = {
    &MainGeometry::SriftText,  &MainGeometry::Srift,      &MainGeometry::BTLog,
    &MainGeometry::StartLog,   &MainGeometry::StartStop,  &MainGeometry::BTPalitra,
    &MainGeometry::MonDialog,  &MainGeometry::BtInfo,     &MainGeometry::Str1,
    &MainGeometry::Str2,       &MainGeometry::LPlus,      &MainGeometry::AddStrCmd,
    &MainGeometry::SendStart,  &MainGeometry::SaveF,      &MainGeometry::ListDec,
    &MainGeometry::ListInc,    &MainGeometry::DelList,    &MainGeometry::ButtonReadFile,
    &MainGeometry::EditAllCmd, &MainGeometry::ButtonSend, &MainGeometry::RBName,
    &MainGeometry::RbData,
};

// The regions all take the top bar's width.
constexpr Member kRegions[] = {
    &MainGeometry::Panel1,     &MainGeometry::LogPanel,     &MainGeometry::MainPanel,
    &MainGeometry::MainWindow, &MainGeometry::SecondWindow, &MainGeometry::LineBar,
};

constexpr int kMacroRows = 8;
constexpr int kNarrowColumns = 5;

int widthOf(int width) {
  return std::max(0, width);
}

void fitMacroGrid(MainGeometry& g, const MainGeometry& base, int c) {
  for (int i = 0; i < kMacroCells; ++i) {
    const int column = i / kMacroRows;
    const Rect& cell = base.MacroButtons[i];
    Rect& button = g.MacroButtons[i];
    if (column < kNarrowColumns) {
      button.left = cell.left + column * c;
      button.width = widthOf(cell.width + c);
    } else {
      button.left = cell.left + kNarrowColumns * c;
      button.width = widthOf(cell.width + 2 * c);
    }
  }
}

}  // namespace

int gridShare(int widthChange) {
  return widthChange / 7;
}

int commandFileNameWidth(int nameLeft, int readFileLeft) {
  return nameLeft + readFileLeft - 20;
}

void fitToWidth(MainGeometry& g, const MainGeometry& base, int d, bool commandFileLoaded) {
  for (const Member region : kRegions) (g.*region).width = widthOf(base.Panel1.width + d);
  for (const Member field : kStretched) (g.*field).width = widthOf((base.*field).width + d);
  for (const Member control : kMoved) (g.*control).left = (base.*control).left + d;
  for (int k = 0; k < kHelpLines; ++k) g.HelpLabels[k].left = base.HelpLabels[k].left + d;

  // The counters keep their width under the tail field.
  g.StaticText3.left = g.AddStrCmd.left;
  g.StaticText3.width = base.StaticText3.width;
  // The drop-downs open under their fields, as wide as the history's field.
  g.FastOldCmd.width = g.MainStrCmd.width;
  g.LBTail.left = g.AddStrCmd.left;
  // The command file's list covers the grid and the help lines.
  g.OldCmdList.left = g.MainWindow.left;
  g.OldCmdList.width = widthOf(g.AddStrCmd.left + g.AddStrCmd.width);
  if (commandFileLoaded)
    g.STListName.width = widthOf(commandFileNameWidth(g.STListName.left, g.ButtonReadFile.left));

  fitMacroGrid(g, base, gridShare(d));
  // The editor's hint line spans the console line's left to the grid's right end.
  const Rect& wide = g.MacroButtons[kNarrowColumns * kMacroRows];
  g.StaticText1.left = g.MainStrCmd.left;
  g.StaticText1.width = widthOf(wide.left + wide.width);
}

}  // namespace layout
