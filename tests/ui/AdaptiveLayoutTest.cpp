// The layout pass in the real window: the built controls are the layout
// base, and resizing the shown window moves and stretches them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "support/EventPump.h"
#include "ui/LogWindow.h"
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

// Every widget of the window, in the order the window was built, with its
// rectangle: two windows built alike list the same widgets.
QStringList rectangles(const QWidget& window) {
  QStringList out;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const QRect r = widget->geometry();
    out << QString("%1 in %2: %3,%4 %5x%6")
               .arg(widget->objectName(), widget->parentWidget()->objectName())
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height());
  }
  return out;
}

void resizeShown(QWidget& window, QSize size) {
  window.resize(size);
  ASSERT_TRUE(runEventsUntil([&] { return window.size() == size; }));
  QApplication::processEvents();
}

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

// The log panel sits on the macro panel, and both keep to the bottom edge
// however low the window gets; the log views shrink to nothing, never below.
TEST_F(AdaptiveLayoutTest, TheLowerPanelsKeepToTheBottomAndTheViewsNeverGoBelowNothing) {
  form.show();
  for (const int height : {749, 849, 400, 376, 375, 300, 100, 749}) {
    SCOPED_TRACE(height);
    ASSERT_NO_FATAL_FAILURE(resizeShown(form, {TForm1::kClientWidth, height}));
    EXPECT_EQ(form.macroPanel().macros.MainPanel->geometry().bottom(), height - 3);
    EXPECT_EQ(form.logPanel().LogPanel->geometry().bottom() + 1, form.macroPanel().macros.MainPanel->y());
    const QWidget* views[] = {form.logViews().MainWindow, form.logViews().SecondWindow};
    for (const QWidget* view : views) EXPECT_EQ(view->height(), std::max(0, height - 376));
  }
}

// Wherever the window has been, back at the design size every widget stands
// as in a window opened at that size, to the pixel.
TEST_F(AdaptiveLayoutTest, BackAtTheDesignSizeEveryWidgetStandsAsInAFreshWindow) {
  TForm1 fresh;
  fresh.show();
  ASSERT_TRUE(runEventsUntil([&] { return fresh.isVisible(); }));
  QApplication::processEvents();
  const QStringList expected = rectangles(fresh);

  const QSize detours[] = {{943, 300}, {943, 376}, {600, 300}, {200, 100}, {1400, 1000}, {943, 849}};
  form.show();
  for (const QSize detour : detours) {
    SCOPED_TRACE(QString("%1x%2").arg(detour.width()).arg(detour.height()).toStdString());
    ASSERT_NO_FATAL_FAILURE(resizeShown(form, detour));
    ASSERT_NO_FATAL_FAILURE(resizeShown(form, {TForm1::kClientWidth, TForm1::kClientHeight}));
    const QStringList back = rectangles(form);
    ASSERT_EQ(back.size(), expected.size());
    for (qsizetype i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].toStdString(), expected[i].toStdString());
  }
}

}  // namespace
