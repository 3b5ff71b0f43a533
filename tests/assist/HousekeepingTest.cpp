// The housekeeping tick in the real window: the clock label, the period
// timer kept running for a cyclic run from a file, and the history
// drop-down following the console line's width.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "assist/HousekeepingController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"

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

}  // namespace
