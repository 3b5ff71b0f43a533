// The appearance controls on the real window: the colour cycle over the six
// text areas, the font-size arrows, the monitor layout (by its button and by
// a double-click on either log view), the drop-down arrows and the about
// window.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "assist/AppearanceController.h"
#include "support/TerminalHarness.h"
#include "ui/ClickableLabel.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/TInfo.h"
#include "ui/UpDownArrows.h"
#include "ui/WidgetColors.h"

namespace {

using AppearanceTest = TerminalHarness;

// These are the areas the colour button paints, in the order their failures are reported. The
// pause view, SecondWindow, is not among them; the test checks separately that it keeps its own
// colours.
std::vector<QWidget*> textAreas(TForm1& f) {
  return {f.consoleRow().MainStrCmd, f.consoleRow().FastOldCmd,
          f.consoleRow().AddStrCmd,  f.macroPanel().commandFile.OldCmdList,
          f.consoleRow().LBTail,     f.logViews().MainWindow};
}

// There are seven rows for six schemes. The seventh press must wrap round to the first scheme,
// which is why the last row repeats the first.
TEST_F(AppearanceTest, ColorsStepsTheSixTextAreasThroughTheSixSchemesAndStartsOver) {
  start();
  const QPalette& theme = QApplication::palette();
  struct Scheme {
    QColor background;
    QColor text;
  } schemes[] = {
      {theme.color(QPalette::Midlight), theme.color(QPalette::Text)},  // inactive border
      {theme.color(QPalette::Window), theme.color(QPalette::Text)},    // menu bar
      {QColor(0, 255, 255), theme.color(QPalette::Text)},
      {QColor(0, 0, 0), QColor(0, 255, 0)},
      {QColor(255, 0, 0), QColor(0, 0, 255)},
      {theme.color(QPalette::Base), theme.color(QPalette::Text)},  // window
      {theme.color(QPalette::Midlight), theme.color(QPalette::Text)},
  };
  // This is read before any press, so the comparison after the loop shows that none of the seven
  // presses touched the pause view.
  const QColor pauseView = backgroundColor(form().logViews().SecondWindow);
  int press = 0;
  for (const Scheme& scheme : schemes) {
    // The press number in the trace tells which step of the cycle produced a failing colour.
    SCOPED_TRACE(press++);
    // Each press advances the scheme by one, and all six areas are checked before the next press.
    form().topBar().view.BTPalitra->click();
    for (QWidget* area : textAreas(form())) {
      SCOPED_TRACE(area->objectName().toStdString());
      EXPECT_EQ(backgroundColor(area), scheme.background);
      EXPECT_EQ(textColor(area), scheme.text);
    }
  }
  EXPECT_EQ(backgroundColor(form().logViews().SecondWindow), pauseView)
      << "the pause view keeps its own colours";
  // After seven presses on six schemes, the controller's own state is back at index 0, matching
  // what the areas showed on the last row.
  EXPECT_EQ(terminal->appearance().colours(), appearance::kColourSchemes[0]);
}

// The rows probe both bounds. 100 up and 2 down stay where they are, 99 up and 3 down land exactly
// on the bound, and 8 shows a plain step each way.
TEST_F(AppearanceTest, TheFontArrowsStepWithinTwoToAHundred) {
  start();
  struct Row {
    int from;
    bool up;
    int to;
  } rows[] = {{8, true, 9}, {8, false, 7}, {100, true, 100}, {99, true, 100}, {2, false, 2}, {3, false, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from << (row.up ? " up" : " down"));
    // The size is set directly, not by clicking, so each row starts from its own value whatever
    // the previous row left.
    terminal->appearance().setLogFontSize(row.from);
    // The field is filled with text that no size produces. The check below then proves the click
    // rewrites it even when the size is clamped and unchanged.
    form().topBar().view.SriftText->setText("stale");
    QTest::mouseClick(
        row.up ? form().topBar().view.Srift->upButton() : form().topBar().view.Srift->downButton(),
        Qt::LeftButton);
    EXPECT_EQ(terminal->appearance().LogFontSize(), row.to);
    EXPECT_EQ(form().topBar().view.SriftText->text(), QString::number(row.to))
        << "refreshed even when unchanged";
    // Both log views must take the new point size, the hidden pause view included.
    EXPECT_EQ(form().logViews().MainWindow->font().pointSize(), row.to);
    EXPECT_EQ(form().logViews().SecondWindow->font().pointSize(), row.to);
  }
}

TEST_F(AppearanceTest, MonitorModeGivesTheLogThePanelsRoomAndTwoPressesRestoreTheLayout) {
  start();
  TForm1& f = form();
  // The form must be shown so that isVisible and the laid-out geometries reflect a real layout.
  f.show();
  const QRect main = f.logViews().MainWindow->geometry();
  const QRect second = f.logViews().SecondWindow->geometry();
  // Monitor mode hides these two panels. Each log view is expected to grow downward by exactly
  // their combined height while its top edge stays put.
  const int room = f.logPanel().LogPanel->height() + f.macroPanel().macros.MainPanel->height();

  f.topBar().view.MonDialog->click();
  EXPECT_TRUE(terminal->appearance().monitorMode());
  // The button's label flips to "D" in monitor mode and back to "M" in the normal one, so it also
  // shows the mode.
  EXPECT_EQ(f.topBar().view.MonDialog->text(), "D");
  EXPECT_FALSE(f.logPanel().LogPanel->isVisible());
  EXPECT_FALSE(f.macroPanel().macros.MainPanel->isVisible());
  // The top bar stays visible in monitor mode, so the same button remains there for the second
  // press.
  EXPECT_TRUE(f.topBar().Panel1->isVisible());
  EXPECT_EQ(f.logViews().MainWindow->geometry(), main.adjusted(0, 0, 0, room));
  EXPECT_EQ(f.logViews().SecondWindow->geometry(), second.adjusted(0, 0, 0, room));

  f.topBar().view.MonDialog->click();
  EXPECT_FALSE(terminal->appearance().monitorMode());
  EXPECT_EQ(f.topBar().view.MonDialog->text(), "M");
  EXPECT_TRUE(f.logPanel().LogPanel->isVisible());
  EXPECT_TRUE(f.macroPanel().macros.MainPanel->isVisible());
  // The second press must restore both geometries exactly, not merely approximately.
  EXPECT_EQ(f.logViews().MainWindow->geometry(), main);
  EXPECT_EQ(f.logViews().SecondWindow->geometry(), second);
}

TEST_F(AppearanceTest, ADoubleClickOnEitherLogViewSwitchesTheModeAndDropsThatViewsHint) {
  start();
  TForm1& f = form();
  f.show();
  f.logViews().MainWindow->appendPlainText("hello world");
  // The double-click goes to the viewport, the child that receives mouse events in a
  // QPlainTextEdit, at a point inside its text area.
  QTest::mouseDClick(f.logViews().MainWindow->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_TRUE(terminal->appearance().monitorMode());
  // Only the view that was double-clicked loses its hint. The pause view keeps its own until it is
  // double-clicked itself.
  EXPECT_TRUE(f.logViews().MainWindow->toolTip().isEmpty());
  EXPECT_FALSE(f.logViews().SecondWindow->toolTip().isEmpty());

  // The pause view is hidden until logging is stopped, and a hidden view cannot take the
  // double-click, hence the ASSERT that follows.
  f.topBar().log.StartStop->click();  // the pause view shows
  ASSERT_TRUE(f.logViews().SecondWindow->isVisible());
  QTest::mouseDClick(f.logViews().SecondWindow->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
  // A double-click on either view toggles the same mode, so this second one switches monitor mode
  // off again.
  EXPECT_FALSE(terminal->appearance().monitorMode());
  EXPECT_TRUE(f.logViews().SecondWindow->toolTip().isEmpty());
}

TEST_F(AppearanceTest, TheArrowsOpenAndCloseTheirDropDowns) {
  start();
  TForm1& f = form();
  f.show();
  f.activateWindow();
  // The list is expected to take focus when it opens, which needs the window to be active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  struct Row {
    ClickableLabel* arrow;
    QListWidget* list;
  } rows[] = {{f.consoleRow().Str1, f.consoleRow().FastOldCmd}, {f.consoleRow().Str2, f.consoleRow().LBTail}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arrow->objectName().toStdString());
    // Each arrow is clicked twice in turn. The first click must open its list and give it focus,
    // and the second must hide it again.
    ASSERT_TRUE(row.list->isHidden());
    QTest::mouseClick(row.arrow, Qt::LeftButton);
    EXPECT_TRUE(row.list->isVisible());
    EXPECT_TRUE(row.list->hasFocus());
    QTest::mouseClick(row.arrow, Qt::LeftButton);
    EXPECT_TRUE(row.list->isHidden());
  }
  // The history gains an entry after the list has already been opened once. Opening it again must
  // rebuild the list from the history, giving a count of one.
  terminal->history().AddOldCmd("AT");
  QTest::mouseClick(f.consoleRow().Str1, Qt::LeftButton);
  EXPECT_EQ(f.consoleRow().FastOldCmd->count(), 1) << "the history is read afresh";
  // After this opening click the arrow's text is the single character U+2193.
  EXPECT_EQ(f.consoleRow().Str1->text(), QString(QChar(0x2193)));
}

TEST_F(AppearanceTest, IOpensTheAboutWindowModally) {
  start();
  form().topBar().view.BtInfo->click();
  // The harness notifier records the modal window's class name, so the click returns and the
  // window can be inspected afterwards.
  EXPECT_EQ(notifier.modalWindows, QStringList{"TInfo"});
  TInfo& info = terminal->info();
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.size(), QSize(581, 476));
  EXPECT_EQ(info.TitleLabel->text(), "Терминал для работы с COM-портом");
  EXPECT_EQ(info.ProductLabel->text(), "Quorvane v1.14");
  // The pictures are drawn as the window shows (the test's notifier only
  // records the modal window).
  info.show();
  // The pixmaps exist only once the window has shown, so they are checked between show and hide.
  EXPECT_EQ(info.Image1->pixmap().size(), QSize(253, 309));
  EXPECT_EQ(info.Image1->geometry(), QRect(16, 76, 253, 309));
  for (QLabel* small : info.SmallImages) EXPECT_EQ(small->pixmap().size(), QSize(107, 75));
  info.hide();
  // Each of the four text panels must be read-only and must carry text.
  for (QPlainTextEdit* text : {info.CreditText, info.DownloadText, info.ContactText, info.PaymentText}) {
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(text->toPlainText().isEmpty());
  }
}

}  // namespace
