// What the window keeps in step, in the real window: the clock label (the
// housekeeping), and the duties each owner follows by itself: the period
// timer kept running for a cyclic run from a file, the history drop-down
// following the console line's width, the connection supervisor and the
// log's line limit.

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "assist/HousekeepingController.h"
#include "receive/LogView.h"
#include "sending/SendModeController.h"
#include "serial/ConnectionController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

using HousekeepingTest = TerminalHarness;

TEST_F(HousekeepingTest, TheClockLabelShowsTheTimeOfDay) {
  start();
  clock.time = LocalTime{2024, 3, 5, 9, 5, 7, 999, 2};
  terminal->housekeeping().CustomFunctionsTimer();
  EXPECT_EQ(form().logPanel().clock.TextTime->text(), "9:05:07");
}

TEST_F(HousekeepingTest, ACyclicRunInThePeriodModeKeepsThePeriodTimerRunning) {
  start();
  struct Case {
    bool period;
    bool cyclic;
    bool running;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period << ", cyclic " << c.cyclic);
    (c.period ? form().logPanel().sendMode.RBPeriod : form().logPanel().sendMode.RBManual)->setChecked(true);
    form().logPanel().sendMode.CiklSend->setChecked(false);
    // The run has ended and stopped the timer.
    terminal->sendModes().periodTimer()->stop();
    form().logPanel().sendMode.CiklSend->setChecked(c.cyclic);
    EXPECT_EQ(terminal->sendModes().periodTimer()->isActive(), c.running);
  }
}

TEST_F(HousekeepingTest, TheHistoryDropDownIsAsWideAsTheConsoleLineAfterAResize) {
  start();
  form().show();
  form().resize(TForm1::kClientWidth + 120, TForm1::kClientHeight);
  ASSERT_TRUE(runEventsUntil([&] { return form().consoleRow().MainStrCmd->width() == 641 + 120; }));
  EXPECT_TRUE(runEventsUntil(
      [&] { return form().consoleRow().FastOldCmd->width() == form().consoleRow().MainStrCmd->width(); }));
}

// An idle window has no housekeeping tick: each duty is done when what it
// depends on changes.
TEST_F(HousekeepingTest, EveryDutyFollowsItsChangeWithoutATick) {
  start();
  form().show();
  ASSERT_FALSE(terminal->housekeeping().tickTimer()->isActive());

  form().topBar().port.AutoConnect->setChecked(true);
  EXPECT_TRUE(terminal->connection().checkConnectTimer()->isActive());
  form().topBar().port.AutoConnect->setChecked(false);
  EXPECT_FALSE(terminal->connection().checkConnectTimer()->isActive());

  form().logPanel().sendMode.RBPeriod->setChecked(true);
  terminal->sendModes().periodTimer()->stop();  // a run has ended
  form().logPanel().sendMode.CiklSend->setChecked(true);
  EXPECT_TRUE(terminal->sendModes().periodTimer()->isActive());

  form().resize(TForm1::kClientWidth + 90, TForm1::kClientHeight);
  EXPECT_TRUE(runEventsUntil([&] {
    return form().consoleRow().MainStrCmd->width() == 641 + 90 &&
           form().consoleRow().FastOldCmd->width() == form().consoleRow().MainStrCmd->width();
  }));

  for (int i = 0; i < LogView::kMaxLogLines; ++i) form().logViews().MainWindow->appendPlainText("x");
  QCoreApplication::processEvents();
  EXPECT_EQ(form().logViews().MainWindow->blockCount(), LogView::kMaxLogLines) << "10000 lines stay";
  form().logViews().MainWindow->appendPlainText("y");
  EXPECT_TRUE(runEventsUntil([&] { return form().logViews().MainWindow->blockCount() == 1; }))
      << "the 10001st empties";

  // The clock label changes with the second, a millisecond after it.
  clock.time = LocalTime{2024, 3, 5, 23, 59, 58, 995, 2};
  EXPECT_TRUE(runEventsUntil([&] { return form().logPanel().clock.TextTime->text() == "23:59:58"; }, 2000));
  clock.time = LocalTime{2024, 3, 5, 23, 59, 59, 996, 2};
  EXPECT_TRUE(runEventsUntil([&] { return form().logPanel().clock.TextTime->text() == "23:59:59"; }, 2000));
}

}  // namespace
