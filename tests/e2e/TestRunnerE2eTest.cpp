// The test runner inside the whole program against the virtual device's
// script: a failed step ends the run when asked to stop at the first
// failure and the run goes on otherwise, a run repeated until stopped ends
// at stop() with the rounds it made, and the steps' lines stay in the log;
// then the window that runs a test file chosen with "Файл команд".
#include "sending/TestRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <fstream>
#include <vector>

#include "sending/TestRunController.h"
#include "sending/TestRunWindow.h"

#include "support/E2eHarness.h"
#include "support/VirtualDevice.h"
#include "ui/LogWindow.h"

namespace {

// The whole program connected to the virtual device's script: AT is
// answered "OK", ATI "ERROR", anything else not at all.
class ScriptedModemE2e : public E2eHarness {
 protected:
  void SetUp() override {
    device.addReply("AT\r", 0, "OK\r\n");
    device.addReply("ATI\r", 0, "ERROR\r\n");
    start();
    connectTo(device.path());
    ASSERT_TRUE(terminal->link().PortOpen());
  }

  VirtualDevice device{{"", "script", ""}};
};

class TestRunnerE2eTest : public ScriptedModemE2e {
 protected:
  void SetUp() override {
    ScriptedModemE2e::SetUp();
    runner = std::make_unique<TestRunner>(terminal->transmit(), terminal->traffic(), terminal->clock());
    QObject::connect(runner.get(), &TestRunner::stepFinished,
                     [this](const StepResult& r) { results.push_back(r); });
    QObject::connect(runner.get(), &TestRunner::runFinished, [this](const RunSummary& s) { summary = s; });
  }

  // AT, then ATI expecting OK (which fails), then AT again.
  TestPlan plan() const {
    const TestFileParse parsed = parseTestFile(
        "#!quorvane test\nset tail $0D\nexpect contains OK\nsend AT\nexpect contains OK\nsend ATI\n"
        "expect contains OK\nsend AT\n");
    return *parsed.plan;
  }

  std::vector<Verdict> verdicts() const {
    std::vector<Verdict> out;
    for (const StepResult& r : results) out.push_back(r.verdict);
    return out;
  }

  std::unique_ptr<TestRunner> runner;
  std::vector<StepResult> results;
  RunSummary summary;
};

TEST_F(TestRunnerE2eTest, StopsAtTheFirstFailureOnlyWhenAsked) {
  struct Case {
    bool stopAtFirstFailure;
    std::vector<Verdict> verdicts;
  };
  const Case cases[] = {
      {true, {Verdict::Pass, Verdict::Fail}},
      {false, {Verdict::Pass, Verdict::Fail, Verdict::Pass}},
  };
  for (const Case& c : cases) {
    results.clear();
    runner->start(plan(), {c.stopAtFirstFailure, 1});
    ASSERT_TRUE(waitUntil([&] { return !runner->running(); }, 20000));
    EXPECT_EQ(verdicts(), c.verdicts) << c.stopAtFirstFailure;
    EXPECT_EQ(summary.stopped, c.stopAtFirstFailure);
    EXPECT_EQ(summary.passed + summary.failed, static_cast<int>(c.verdicts.size()));
    EXPECT_TRUE(summary.error.empty()) << summary.error;
  }
  // Each command went out as any command does: it is in the log.
  EXPECT_TRUE(form().logViews().MainWindow->toPlainText().contains("ATI"));
}

TEST_F(TestRunnerE2eTest, ARunWithoutEndGoesOnUntilStopped) {
  runner->start(plan(), {false, 0});
  ASSERT_TRUE(waitUntil([&] { return results.size() >= 7; }, 20000));
  runner->stop();
  EXPECT_FALSE(runner->running());
  EXPECT_TRUE(summary.stopped);
  const size_t made = results.size();
  EXPECT_EQ(results.back().round, static_cast<int>((made - 1) / 3 + 1));
  // Nothing of the stopped run comes later.
  waitUntil([] { return false; }, 300);
  EXPECT_EQ(results.size(), made);
}

// The test window: "Файл команд" with a test file opens it with the steps
// and leaves the command list alone; "Старт" marks each row with its verdict
// and answer, the progress bar counts the rounds' steps and the summary line
// ends the run; a file with a line not understood is told with its number
// and shows nothing.
class TestRunWindowE2eTest : public ScriptedModemE2e {
 protected:
  void choose(const std::string& text) {
    std::ofstream(dir.file("steps.qvt"), std::ios::binary) << text;
    notifier.fileToChoose = QString::fromStdString(dir.file("steps.qvt"));
    form().macroPanel().commandFile.ButtonReadFile->click();
  }

  TestRunWindow& window() { return terminal->testRun().window(); }
  QString cell(int row, int column) { return window().Steps->item(row, column)->text(); }
};

TEST_F(TestRunWindowE2eTest, RunsTheStepsAndMarksEachRow) {
  choose(
      "#!quorvane test\nset tail $0D\nname modem\nexpect contains OK\nsend AT\nexpect contains OK\nsend ATI\n"
      "timeout 200\nexpect contains OK\nsend AT+SILENT\n");
  ASSERT_TRUE(window().isVisible());
  EXPECT_EQ(form().macroPanel().commandFile.ButtonReadFile->text(), "Файл команд")
      << "no command list opened";
  ASSERT_EQ(window().Steps->rowCount(), 3);
  EXPECT_EQ(cell(0, TestRunWindow::kName), "modem");
  EXPECT_EQ(cell(1, TestRunWindow::kCommand), "ATI");
  EXPECT_EQ(cell(2, TestRunWindow::kExpect), "contains \"OK\"");

  window().Repeat->setValue(2);
  window().BTStart->click();
  EXPECT_FALSE(window().BTStart->isEnabled());
  ASSERT_TRUE(waitUntil([&] { return !terminal->testRun().runner().running(); }, 20000));
  EXPECT_EQ(cell(0, TestRunWindow::kVerdict), "PASS");
  EXPECT_EQ(cell(1, TestRunWindow::kVerdict), "FAIL");
  EXPECT_EQ(cell(1, TestRunWindow::kAnswer), "ERROR<0D><0A>");
  EXPECT_EQ(cell(2, TestRunWindow::kVerdict), "TIMEOUT");
  EXPECT_FALSE(cell(0, TestRunWindow::kFirstByte).isEmpty());
  EXPECT_EQ(window().Progress->maximum(), 6);
  EXPECT_EQ(window().Progress->value(), 6);
  EXPECT_TRUE(window().Summary->text().startsWith("Пройдено 2 из 6, не пройдено 4"))
      << window().Summary->text().toStdString();
  EXPECT_TRUE(window().BTStart->isEnabled());

  // Stopping at the first failure leaves the third step without a mark.
  window().Repeat->setValue(1);
  window().StopAtFailure->setChecked(true);
  window().BTStart->click();
  ASSERT_TRUE(waitUntil([&] { return !terminal->testRun().runner().running(); }, 20000));
  EXPECT_EQ(cell(1, TestRunWindow::kVerdict), "FAIL");
  EXPECT_EQ(cell(2, TestRunWindow::kVerdict), "");
  EXPECT_TRUE(window().Summary->text().startsWith("Пройдено 1 из 2"))
      << window().Summary->text().toStdString();
}

TEST_F(TestRunWindowE2eTest, AFileWithABadLineIsToldByItsNumberAndNothingIsShown) {
  choose("#!quorvane test\nsend AT\nexpect often\nsend AT\n");
  EXPECT_FALSE(window().isVisible());
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors[0].endsWith(
      "steps.qvt: строка 3: ожидание: any, contains, equals, regex, hex или nothing"))
      << notifier.errors[0].toStdString();
  EXPECT_EQ(device.received(), 0);
}

}  // namespace
