// The test runner inside the whole program against the virtual device's
// script: a failed step ends the run when asked to stop at the first
// failure and the run goes on otherwise, a run repeated until stopped ends
// at stop() with the rounds it made, and the steps' lines stay in the log.
#include "sending/TestRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/E2eHarness.h"
#include "support/VirtualDevice.h"
#include "ui/LogWindow.h"

namespace {

class TestRunnerE2eTest : public E2eHarness {
 protected:
  void SetUp() override {
    device.addReply("AT\r", 0, "OK\r\n");
    device.addReply("ATI\r", 0, "ERROR\r\n");
    start();
    connectTo(device.path());
    ASSERT_TRUE(terminal->link().PortOpen());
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

  VirtualDevice device{{"", "script", ""}};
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

}  // namespace
