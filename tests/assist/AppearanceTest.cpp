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

std::vector<QWidget*> textAreas(TForm1& f) {
  return {f.MainStrCmd, f.FastOldCmd, f.AddStrCmd, f.OldCmdList, f.LBTail, f.MainWindow};
}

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
  const QColor pauseView = backgroundColor(form().SecondWindow);
  int press = 0;
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(press++);
    form().BTPalitra->click();
    for (QWidget* area : textAreas(form())) {
      SCOPED_TRACE(area->objectName().toStdString());
      EXPECT_EQ(backgroundColor(area), scheme.background);
      EXPECT_EQ(textColor(area), scheme.text);
    }
  }
  EXPECT_EQ(backgroundColor(form().SecondWindow), pauseView) << "the pause view keeps its own colours";
  EXPECT_EQ(terminal->appearance().colours(), appearance::kColourSchemes[0]);
}

TEST_F(AppearanceTest, TheFontArrowsStepWithinTwoToAHundred) {
  start();
  struct Row {
    int from;
    bool up;
    int to;
  } rows[] = {{8, true, 9}, {8, false, 7}, {100, true, 100}, {99, true, 100}, {2, false, 2}, {3, false, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from << (row.up ? " up" : " down"));
    terminal->appearance().setLogFontSize(row.from);
    form().SriftText->setText("stale");
    QTest::mouseClick(row.up ? form().Srift->upButton() : form().Srift->downButton(), Qt::LeftButton);
    EXPECT_EQ(terminal->appearance().LogFontSize(), row.to);
    EXPECT_EQ(form().SriftText->text(), QString::number(row.to)) << "refreshed even when unchanged";
    EXPECT_EQ(form().MainWindow->font().pointSize(), row.to);
    EXPECT_EQ(form().SecondWindow->font().pointSize(), row.to);
  }
}

TEST_F(AppearanceTest, MonitorModeGivesTheLogThePanelsRoomAndTwoPressesRestoreTheLayout) {
  start();
  TForm1& f = form();
  f.show();
  const QRect main = f.MainWindow->geometry();
  const QRect second = f.SecondWindow->geometry();
  const int room = f.LogPanel->height() + f.MainPanel->height();

  f.MonDialog->click();
  EXPECT_TRUE(terminal->appearance().monitorMode());
  EXPECT_EQ(f.MonDialog->text(), "D");
  EXPECT_FALSE(f.LogPanel->isVisible());
  EXPECT_FALSE(f.MainPanel->isVisible());
  EXPECT_TRUE(f.Panel1->isVisible());
  EXPECT_EQ(f.MainWindow->geometry(), main.adjusted(0, 0, 0, room));
  EXPECT_EQ(f.SecondWindow->geometry(), second.adjusted(0, 0, 0, room));

  f.MonDialog->click();
  EXPECT_FALSE(terminal->appearance().monitorMode());
  EXPECT_EQ(f.MonDialog->text(), "M");
  EXPECT_TRUE(f.LogPanel->isVisible());
  EXPECT_TRUE(f.MainPanel->isVisible());
  EXPECT_EQ(f.MainWindow->geometry(), main);
  EXPECT_EQ(f.SecondWindow->geometry(), second);
}

TEST_F(AppearanceTest, ADoubleClickOnEitherLogViewSwitchesTheModeAndDropsThatViewsHint) {
  start();
  TForm1& f = form();
  f.show();
  f.MainWindow->appendPlainText("hello world");
  QTest::mouseDClick(f.MainWindow->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_TRUE(terminal->appearance().monitorMode());
  EXPECT_TRUE(f.MainWindow->toolTip().isEmpty());
  EXPECT_FALSE(f.SecondWindow->toolTip().isEmpty());

  f.StartStop->click();  // the pause view shows
  ASSERT_TRUE(f.SecondWindow->isVisible());
  QTest::mouseDClick(f.SecondWindow->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_FALSE(terminal->appearance().monitorMode());
  EXPECT_TRUE(f.SecondWindow->toolTip().isEmpty());
}

TEST_F(AppearanceTest, TheArrowsOpenAndCloseTheirDropDowns) {
  start();
  TForm1& f = form();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  struct Row {
    ClickableLabel* arrow;
    QListWidget* list;
  } rows[] = {{f.Str1, f.FastOldCmd}, {f.Str2, f.LBTail}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arrow->objectName().toStdString());
    ASSERT_TRUE(row.list->isHidden());
    QTest::mouseClick(row.arrow, Qt::LeftButton);
    EXPECT_TRUE(row.list->isVisible());
    EXPECT_TRUE(row.list->hasFocus());
    QTest::mouseClick(row.arrow, Qt::LeftButton);
    EXPECT_TRUE(row.list->isHidden());
  }
  terminal->history().AddOldCmd("AT");
  QTest::mouseClick(f.Str1, Qt::LeftButton);
  EXPECT_EQ(f.FastOldCmd->count(), 1) << "the history is read afresh";
  EXPECT_EQ(f.Str1->text(), QString(QChar(0x2193)));
}

TEST_F(AppearanceTest, IOpensTheAboutWindowModally) {
  start();
  form().BtInfo->click();
  EXPECT_EQ(notifier.modalWindows, QStringList{"TInfo"});
  TInfo& info = terminal->info();
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.size(), QSize(581, 476));
  EXPECT_EQ(info.TitleLabel->text(), "Терминал для работы с COM-портом");
  EXPECT_EQ(info.ProductLabel->text(), "Quorvane v1.14");
  // The pictures are drawn as the window shows (the test's notifier only
  // records the modal window).
  info.show();
  EXPECT_EQ(info.Image1->pixmap().size(), QSize(253, 309));
  EXPECT_EQ(info.Image1->geometry(), QRect(16, 76, 253, 309));
  for (QLabel* small : info.SmallImages) EXPECT_EQ(small->pixmap().size(), QSize(107, 75));
  info.hide();
  for (QPlainTextEdit* text : {info.CreditText, info.DownloadText, info.ContactText, info.PaymentText}) {
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(text->toPlainText().isEmpty());
  }
}

}  // namespace
