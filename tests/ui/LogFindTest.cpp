// Find in the live log: Ctrl+F opens a field over the view; typing selects
// the first match, Enter and Shift+Enter go round the matches of all the
// lines held, the view shows each, the matches in view are marked, and
// Escape gives the keys back to the log.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "SmallLog.h"
#include "ui/LogWindow.h"

namespace {

class LogFind : public ::testing::Test {
 protected:
  void SetUp() override {
    makeSmallLog(log);
    log.show();
    log.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    for (int i = 0; i < 200; ++i) {
      QString line = QString::number(i);
      if (i == 10 || i == 50 || i == 190) line += " ERROR";
      if (i == 120) line += " Error and error";
      log.appendPlainText(line);
    }
    log.grab();
  }

  QLineEdit* field() const { return log.findChild<QLineEdit*>("FindField"); }

  // The line is among those the view shows.
  bool onScreen(int line) {
    log.grab();
    const int top = log.verticalScrollBar()->value();
    return line >= top && line <= top + log.verticalScrollBar()->pageStep();
  }

  // Enter (Shift+Enter backwards) in the field; the line then selected.
  int press(bool backwards = false) {
    QTest::keyClick(field(), Qt::Key_Return, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return log.selectedLine();
  }

  LogWindow log;
};

TEST_F(LogFind, EnterAndShiftEnterGoRoundTheMatchesAndTheViewShowsEach) {
  log.setFocus();
  QTest::keyClick(&log, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(log.findOpen());
  ASSERT_TRUE(field()->hasFocus()) << "Ctrl+F puts the keys in the field";

  // The view is at the end, below the last match: typing finds the first
  // match from its top on, going round to the start.
  QTest::keyClicks(field(), "error");
  EXPECT_EQ(log.selectedLine(), 10);
  EXPECT_EQ(log.selectedText(), "ERROR");
  EXPECT_TRUE(onScreen(10));
  const std::vector<int> forward = {50, 120, 120, 190, 10};
  for (int expected : forward) {
    EXPECT_EQ(press(), expected);
    EXPECT_TRUE(onScreen(expected)) << expected;
  }
  const std::vector<int> backward = {190, 120, 120, 50, 10, 190, 120};
  for (int expected : backward) EXPECT_EQ(press(true), expected);
  EXPECT_EQ(log.selectedText(), "error") << "the second match of line 120";

  // Nothing matches: nothing selected, and Enter finds nothing.
  field()->setText("warning");
  EXPECT_EQ(log.selectedLine(), -1);
  EXPECT_EQ(press(), -1);

  // Escape closes the bar and gives the keys back to the log.
  QTest::keyClick(field(), Qt::Key_Escape);
  EXPECT_FALSE(log.findOpen());
  EXPECT_TRUE(log.hasFocus());
  EXPECT_TRUE(log.findText().isEmpty());
}

TEST_F(LogFind, InHexTypedBytesMatchAsTheLogSpellsThem) {
  log.appendPlainText("01 0A FF 33");
  log.setFindInHex(true);
  log.openFind();
  QTest::keyClicks(field(), "0aff");
  EXPECT_EQ(log.findText(), "0A FF");
  EXPECT_EQ(log.selectedLine(), 200);
  // The same typing in ASCII looks for the text as typed.
  log.setFindInHex(false);
  EXPECT_EQ(log.findText(), "0aff");
  EXPECT_EQ(log.selectedLine(), -1);
}

TEST_F(LogFind, MatchesInViewAreMarkedOnTheirRowsOnly) {
  log.openFind();
  QTest::keyClicks(field(), "19");
  // Lines 19, 119 and 190..199 match; the view shows one of them.
  const QImage image = log.grab().toImage();
  const QRect view = log.viewport()->geometry();
  const int spacing = QFontMetrics(log.font()).lineSpacing();
  const int bar = log.findChild<QWidget*>("LogFindBar")->height();
  auto amberOnRow = [&](int y) {
    for (int x = view.left() + 4; x < view.left() + 30; ++x) {
      const QColor c = image.pixelColor(x, view.top() + y);
      if (c.red() > 200 && c.green() > 150 && c.green() < 240 && c.blue() < 150) return true;
    }
    return false;
  };
  int marked = 0;
  for (int y = bar; y < view.height() - 4; y += spacing / 2) marked += amberOnRow(y);
  EXPECT_GT(marked, 0) << "the matches in view are marked";
  // Clearing the field takes the marks away.
  field()->clear();
  const QImage cleared = log.grab().toImage();
  for (int y = bar; y < view.height() - 4; ++y)
    for (int x = view.left() + 4; x < view.left() + 30; ++x) {
      const QColor c = cleared.pixelColor(x, view.top() + y);
      ASSERT_FALSE(c.red() > 200 && c.green() > 150 && c.green() < 240 && c.blue() < 150) << y;
    }
}

}  // namespace
