// The housekeeping in the real window: the clock label, the period timer
// kept running for a cyclic run from a file, and the history drop-down
// following the console line's width, by the tick and by the changes alone.

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "assist/HousekeepingController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

using HousekeepingTest = TerminalHarness;

TEST_F(HousekeepingTest, TheClockLabelShowsTheTimeOfDay) {
  start();
  clock.time = LocalTime{2024, 3, 5, 9, 5, 7, 999, 2};
  terminal->housekeeping().CustomFunctionsTimer();
  EXPECT_EQ(form().TextTime->text(), "9:05:07");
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
    (c.period ? form().RBPeriod : form().RBManual)->setChecked(true);
    form().CiklSend->setChecked(c.cyclic);
    // The run has ended and stopped the timer.
    form().TimerPeriod->stop();
    terminal->housekeeping().CustomFunctionsTimer();
    EXPECT_EQ(form().TimerPeriod->isActive(), c.running);
  }
}

TEST_F(HousekeepingTest, TheHistoryDropDownIsAsWideAsTheConsoleLineAfterAResize) {
  start();
  form().show();
  form().resize(TForm1::kClientWidth + 120, TForm1::kClientHeight);
  ASSERT_TRUE(runEventsUntil([&] { return form().MainStrCmd->width() == 641 + 120; }));
  terminal->housekeeping().CustomFunctionsTimer();
  EXPECT_EQ(form().FastOldCmd->width(), form().MainStrCmd->width());
}

// An idle window has no housekeeping tick: each duty is done when what it
// depends on changes.
TEST_F(HousekeepingTest, EveryDutyFollowsItsChangeWithoutATick) {
  start();
  form().show();
  ASSERT_FALSE(form().CustomFunctions->isActive());

  form().AutoConnect->setChecked(true);
  EXPECT_TRUE(form().CheckConnect->isActive());
  form().AutoConnect->setChecked(false);
  EXPECT_FALSE(form().CheckConnect->isActive());

  form().RBPeriod->setChecked(true);
  form().TimerPeriod->stop();  // a run has ended
  form().CiklSend->setChecked(true);
  EXPECT_TRUE(form().TimerPeriod->isActive());

  form().resize(TForm1::kClientWidth + 90, TForm1::kClientHeight);
  EXPECT_TRUE(runEventsUntil([&] {
    return form().MainStrCmd->width() == 641 + 90 && form().FastOldCmd->width() == form().MainStrCmd->width();
  }));

  for (int i = 0; i < HousekeepingController::kMaxLogLines; ++i) form().MainWindow->appendPlainText("x");
  QCoreApplication::processEvents();
  EXPECT_EQ(form().MainWindow->blockCount(), HousekeepingController::kMaxLogLines) << "10000 lines stay";
  form().MainWindow->appendPlainText("y");
  EXPECT_TRUE(runEventsUntil([&] { return form().MainWindow->blockCount() == 1; })) << "the 10001st empties";

  // The clock label changes with the second, a millisecond after it.
  clock.time = LocalTime{2024, 3, 5, 23, 59, 58, 995, 2};
  EXPECT_TRUE(runEventsUntil([&] { return form().TextTime->text() == "23:59:58"; }, 2000));
  clock.time = LocalTime{2024, 3, 5, 23, 59, 59, 996, 2};
  EXPECT_TRUE(runEventsUntil([&] { return form().TextTime->text() == "23:59:59"; }, 2000));
}

}  // namespace
