// The layout pass across the width: the window's extra width goes to the
// panels, the text fields and the macro grid (in sevenths), the controls to
// the right of a stretching field keep their distance from the right edge.

#include <gtest/gtest.h>

#include <vector>

#include "ui/layout/MainLayout.h"
#include "ui/layout/PrintRect.h"
#include "ui/layout/WidthLayout.h"

namespace {

using layout::MainGeometry;
using layout::Rect;
using layout::Size;
using Member = Rect MainGeometry::*;

constexpr Size kDesign = layout::kDesignClient;

MainGeometry widerBy(int d, bool commandFileLoaded = false) {
  return layout::arrange(layout::designGeometry(), kDesign, {kDesign.width + d, kDesign.height},
                         commandFileLoaded);
}

struct Named {
  const char* name;
  Member member;
};

#define NAMED(control)               \
  Named {                            \
#control, &MainGeometry::control \
  }

// Stretched by d from their design width, left unchanged.
const std::vector<Named> kStretched = {
    NAMED(Panel1),       NAMED(LogPanel),    NAMED(MainPanel), NAMED(MainWindow),
    NAMED(SecondWindow), NAMED(STLog),       NAMED(FiltrLog),  NAMED(MainStrCmd),
    NAMED(STListName),   NAMED(ListNameEDT), NAMED(CBLists),   NAMED(FastOldCmd),
};

// Moved by d, width unchanged.
const std::vector<Named> kMoved = {
    NAMED(SriftText), NAMED(Srift),     NAMED(BTLog),          NAMED(StartLog),   NAMED(StartStop),
    NAMED(BTPalitra), NAMED(MonDialog), NAMED(BtInfo),         NAMED(Str1),       NAMED(Str2),
    NAMED(LPlus),     NAMED(AddStrCmd), NAMED(SendStart),      NAMED(SaveF),      NAMED(ListDec),
    NAMED(ListInc),   NAMED(DelList),   NAMED(ButtonReadFile), NAMED(EditAllCmd), NAMED(ButtonSend),
    NAMED(RBName),    NAMED(RbData),    NAMED(StaticText3),    NAMED(LBTail),
};

TEST(WidthLayout, FieldsStretchAndTheControlsRightOfThemMoveByTheWidthChange) {
  const MainGeometry design = layout::designGeometry();
  // The tops as a pass at the design size sets them: the width changes none.
  const MainGeometry atDesignSize = widerBy(0);
  for (const int d : {0, 6, 70, -10, 300, -40}) {
    SCOPED_TRACE(d);
    const MainGeometry g = widerBy(d);
    for (const Named& c : kStretched) {
      const Rect& base = design.*c.member;
      const int top = (atDesignSize.*c.member).top;
      EXPECT_EQ(g.*c.member, (Rect{base.left, top, base.width + d, base.height})) << c.name;
    }
    for (const Named& c : kMoved) {
      const Rect& base = design.*c.member;
      EXPECT_EQ(g.*c.member, (Rect{base.left + d, base.top, base.width, base.height})) << c.name;
    }
    for (int k = 0; k < layout::kHelpLines; ++k)
      EXPECT_EQ(g.HelpLabels[k], (Rect{668 + d, 72 + 16 * k, 261, 17})) << "STH" << k + 1;
    EXPECT_EQ(g.PStats.right(), g.LogPanel.width - 1) << "the statistics keep to the right edge";
    // The command file's list reaches the tail field's right end.
    EXPECT_EQ(g.OldCmdList, (Rect{4, 72, 929 + d, 193}));
  }
}

// Columns 1..5 take d / 7 each, the sixth twice that; a remainder goes nowhere.
TEST(WidthLayout, TheMacroGridSharesTheWidthInSevenths) {
  struct Case {
    int d;
    int lefts[6];
    int narrowWidth;
    int wideWidth;
  } cases[] = {
      {0, {8, 96, 184, 272, 360, 448}, 89, 201},  {70, {8, 106, 204, 302, 400, 498}, 99, 221},
      {6, {8, 96, 184, 272, 360, 448}, 89, 201},  {-10, {8, 95, 182, 269, 356, 443}, 88, 199},
      {-6, {8, 96, 184, 272, 360, 448}, 89, 201}, {300, {8, 138, 268, 398, 528, 658}, 131, 285},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    const MainGeometry g = widerBy(c.d);
    for (int i = 0; i < layout::kMacroCells; ++i) {
      const int column = i / 8;
      const Rect design = layout::designMacroCell(i);
      const int width = column == 5 ? c.wideWidth : c.narrowWidth;
      EXPECT_EQ(g.MacroButtons[i], (Rect{c.lefts[column], design.top, width, 25})) << "Button" << i + 1;
    }
    // The editor's hint line ends where the grid ends.
    EXPECT_EQ(g.StaticText1, (Rect{8, 272, c.lefts[5] + c.wideWidth, 17}));
  }
  EXPECT_EQ(widerBy(70).MacroButtons[40].right(), 719);
  EXPECT_EQ(widerBy(0).StaticText1.width, 649);
}

TEST(WidthLayout, ALoadedCommandFileNameEndsFourPixelsBeforeTheFileButton) {
  for (const int d : {0, 70, -10}) {
    SCOPED_TRACE(d);
    const MainGeometry loaded = widerBy(d, true);
    EXPECT_EQ(loaded.STListName, (Rect{8, 32, 552 + d, 33}));
    EXPECT_EQ(loaded.STListName.right() + 4, loaded.ButtonReadFile.left);
    EXPECT_EQ(widerBy(d, false).STListName, (Rect{8, 32, 289 + d, 33})) << "the list name's own width";
  }
  EXPECT_EQ(layout::commandFileNameWidth(8, 564), 552);
}

TEST(WidthLayout, RepeatedPassesComputeFromTheDesignAndNeverAccumulate) {
  MainGeometry g = layout::designGeometry();
  Size client = kDesign;
  for (const int width : {950, 1013, 936, 944, 1243, 700, 950}) {
    const Size next{width, kDesign.height};
    g = layout::arrange(g, client, next);
    client = next;
  }
  EXPECT_EQ(g, widerBy(7));
}

TEST(WidthLayout, FarBelowTheDesignWidthWidthsStopAtZero) {
  const MainGeometry g = widerBy(-1000);
  EXPECT_EQ(g.Panel1.width, 0);
  EXPECT_EQ(g.MainStrCmd.width, 0);
  EXPECT_EQ(g.MacroButtons[0].width, 0);
  EXPECT_EQ(g.MacroButtons[47].width, 0);
  EXPECT_EQ(g.AddStrCmd.left, 668 - 1000) << "positions are not clamped";
}

}  // namespace
