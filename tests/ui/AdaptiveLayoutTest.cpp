// The layout pass in the real window: the built controls are the layout
// base, and resizing the shown window moves and stretches them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support/EventPump.h"
#include "ui/TForm1.h"
#include "ui/layout/LayoutApplier.h"

namespace {

class AdaptiveLayoutTest : public ::testing::Test {
 protected:
  TForm1 form;

  // Resizes the shown window and waits until the pass has run.
  void widen(int d) {
    const int width = TForm1::kClientWidth + d;
    form.resize(width, TForm1::kClientHeight);
    ASSERT_TRUE(
        runEventsUntil([&] { return form.width() == width && form.topBar().Panel1->width() == width - 6; }));
  }
};

TEST_F(AdaptiveLayoutTest, TheWindowIsBuiltAtTheLayoutBase) {
  layout::MainGeometry design = layout::designGeometry();
  LayoutApplier::forEachControl(form, design, [](QWidget* widget, layout::Rect& rect) {
    EXPECT_EQ(widget->geometry(), toQRect(rect)) << widget->objectName().toStdString();
  });
}

TEST_F(AdaptiveLayoutTest, ResizingMovesTheControlsAndStretchesTheFields) {
  form.show();
  widen(70);
  EXPECT_EQ(form.consoleRow().MainStrCmd->geometry(), QRect(8, 6, 711, 19));
  EXPECT_EQ(form.consoleRow().AddStrCmd->geometry(), QRect(738, 6, 261, 19));
  EXPECT_EQ(form.macroPanel().macros.HelpLabels[0]->geometry(), QRect(738, 72, 261, 17));
  EXPECT_EQ(form.topBar().view.BtInfo->geometry(), QRect(978, 0, 29, 25));
  EXPECT_EQ(form.macroPanel().macros.MacroButtons[40]->geometry(), QRect(498, 72, 221, 25));
  EXPECT_EQ(form.macroPanel().macros.MacroEdits[40]->geometry(), QRect(498, 72, 221, 25))
      << "a field stays over its button";
  EXPECT_EQ(form.macroPanel().macros.MacroButtons[15]->geometry(), QRect(106, 240, 99, 25));
  EXPECT_EQ(form.macroPanel().commandFile.OldCmdList->geometry(), QRect(4, 72, 999, 193));
  EXPECT_EQ(form.logPanel().stats.PStats->geometry().right() + 2, form.logPanel().LogPanel->width())
      << "the statistics keep to the edge";

  widen(0);
  EXPECT_EQ(form.consoleRow().AddStrCmd->geometry(), QRect(668, 6, 261, 19));
  EXPECT_EQ(form.macroPanel().macros.MacroButtons[40]->geometry(), QRect(448, 72, 201, 25));
  EXPECT_EQ(form.macroPanel().commandFile.OldCmdList->geometry(), QRect(4, 72, 929, 193));
  EXPECT_EQ(form.macroPanel().macros.StaticText1->geometry(), QRect(8, 272, 649, 17));
}

TEST_F(AdaptiveLayoutTest, ALoadedCommandFileWidensItsNameUpToTheFileButton) {
  form.show();
  bool loaded = true;
  form.layoutApplier().commandFileLoaded = [&] { return loaded; };
  form.layoutApplier().FormCanResize();
  EXPECT_EQ(form.macroPanel().macros.STListName->geometry(), QRect(8, 32, 552, 33));
  widen(70);
  EXPECT_EQ(form.macroPanel().macros.STListName->geometry(), QRect(8, 32, 622, 33));
  EXPECT_EQ(form.macroPanel().macros.STListName->geometry().right() + 5,
            form.macroPanel().commandFile.ButtonReadFile->x());
  loaded = false;
  widen(0);
  EXPECT_EQ(form.macroPanel().macros.STListName->geometry(), QRect(8, 32, 289, 33));
}

}  // namespace
