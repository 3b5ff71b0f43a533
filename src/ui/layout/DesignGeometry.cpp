/*
 * Fills MainGeometry with each control's rectangle at the design client size of 943 by 749 and
 * computes the macro grid cells; the layout pass uses this as its fixed base.
 */
#include <array>

#include "ui/layout/MainLayout.h"

namespace layout {

namespace {

constexpr int kRegionLeft = 4;
// 4 + 937 = 941, so the regions leave two pixels of the 943-wide client free at the right.
constexpr int kRegionWidth = 937;
constexpr int kStatsWidth = 268;
constexpr int kStatsHeight = 43;
// The statistics box stands one pixel inside the log panel's raised frame.
constexpr int kStatsInset = 1;

constexpr int kMacroRows = 8;
constexpr std::array<int, 6> kMacroColumnLeft = {8, 96, 184, 272, 360, 448};
constexpr int kMacroTop = 72;
constexpr int kMacroRowStep = 24;

constexpr int kHelpLeft = 668;
constexpr int kHelpTop = 72;
constexpr int kHelpStep = 16;

}  // namespace

MainGeometry designGeometry() {
  MainGeometry g;
  g.Panel1 = {kRegionLeft, 0, kRegionWidth, 25};
  g.MainWindow = {kRegionLeft, 28, kRegionWidth, 373};
  g.SecondWindow = g.MainWindow;
  // LogPanel covers rows 404 to 448 and MainPanel starts at 450, leaving one pixel row between
  // them.
  g.LogPanel = {kRegionLeft, 404, kRegionWidth, 45};
  g.MainPanel = {kRegionLeft, 450, kRegionWidth, 297};
  g.LineBar = {kRegionLeft, kDesignClient.height, kRegionWidth, kLineBarRoom - 1};
  // Relative to LogPanel: 937 - 268 - 1 = 668 from its left edge and one pixel down.
  g.PStats = {kRegionWidth - kStatsWidth - kStatsInset, kStatsInset, kStatsWidth, kStatsHeight};

  g.FiltrLog = {520, 4, 61, 19};
  g.Srift = {588, 0, 17, 24};
  g.SriftText = {608, 4, 29, 17};
  g.BTLog = {640, 0, 61, 25};
  g.StartLog = {700, 0, 61, 25};
  g.StartStop = {760, 0, 61, 25};
  g.BTPalitra = {820, 0, 61, 25};
  g.MonDialog = {880, 0, 29, 25};
  g.BtInfo = {908, 0, 29, 25};

  g.MainStrCmd = {8, 6, 641, 19};
  g.Str1 = {636, 8, 27, 17};
  g.LPlus = {652, 4, 13, 21};
  g.AddStrCmd = {668, 6, 261, 19};
  g.Str2 = {916, 8, 27, 17};
  g.CBLists = {8, 32, 289, 33};
  // Several controls get the same rectangle as another and share its place.
  g.STListName = g.CBLists;
  g.ListNameEDT = g.CBLists;
  g.RBName = {300, 32, 93, 17};
  g.RbData = {300, 48, 93, 17};
  g.SaveF = {396, 44, 85, 17};
  g.ListDec = {396, 32, 85, 33};
  g.ListInc = {480, 32, 85, 33};
  g.ButtonReadFile = {564, 32, 85, 33};
  g.DelList = g.ButtonReadFile;
  g.EditAllCmd = {668, 32, 129, 33};
  g.SendStart = g.EditAllCmd;
  g.ButtonSend = {800, 32, 129, 33};
  for (int i = 0; i < kMacroCells; ++i) g.MacroButtons[i] = designMacroCell(i);
  g.OldCmdList = {8, 72, 921, 193};
  g.FastOldCmd = {8, 24, 641, 241};
  g.LBTail = {668, 24, 261, 241};
  for (int k = 0; k < kHelpLines; ++k) g.HelpLabels[k] = {kHelpLeft, kHelpTop + kHelpStep * k, 261, 17};
  g.STLog = {8, 272, 641, 17};
  g.StaticText1 = g.STLog;
  g.StaticText3 = {668, 272, 261, 17};
  return g;
}

Rect designMacroCell(int index) {
  const int column = index / kMacroRows;
  const int row = index % kMacroRows;
  // For index 45: column 5 and row 5, so left 448, top 72 + 24 * 5 = 192 and width 201. Indexes 0
  // to 47 cover eight rows of six columns; the index must stay below 48 to stay inside
  // kMacroColumnLeft.
  const int width = column == 5 ? 201 : 89;
  return {kMacroColumnLeft[column], kMacroTop + kMacroRowStep * row, width, 25};
}

}  // namespace layout
