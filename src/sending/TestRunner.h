#pragma once
// TestRunner: runs the steps of a test file (TestFile.h) against the open
// port. Each step waits its `wait`, hands its command to the send path
// (TransmitController::SendPortData, as any command goes out, with the output
// mode of the moment and the file's tail in place of the console's while the
// run lasts), and judges what the receive path
// records after the command's own sent record (StepJudge) until the verdict
// is known or the step's timeout runs out. A step with an empty command
// sends nothing and only listens. The steps run in order, the plan once or
// `repeat` times (0: until stopped), and a failed step ends the run when
// asked to stop at the first failure. A command the send path did not take
// (the port closed, a HEX line with a non-digit) stops the run with an
// error.
//
// The runner is a view of the traffic log (subscribed while it lives), so
// it sees the same records, with the same microsecond times, as the journal
// and the log window. The next step starts from the event loop, never from
// inside the log's hand-out of a record. Owned by whoever shows the run
// (the window's test panel, the headless `--run`).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "receive/TrafficLog.h"
#include "sending/TestFile.h"
#include "sending/TestVerdict.h"

class Clock;
class TransmitController;

class TestRunner : public QObject, public TrafficView {
  Q_OBJECT
 public:
  struct Options {
    bool stopAtFirstFailure = false;
    int repeat = 1;  // 0: until stopped
  };

  TestRunner(TransmitController& transmit, TrafficLog& traffic, Clock& clock);
  ~TestRunner() override;

  void start(TestPlan plan, Options options);
  // Ends the run after nothing more: the step under way gets no verdict.
  void stop();
  bool running() const { return m_phase != Phase::Idle; }
  const TestPlan& plan() const { return m_plan; }

  void traffic(const TrafficRecord& record) override;

 signals:
  void stepStarted(int round, int index);
  void stepFinished(const StepResult& result);
  void runFinished(const RunSummary& summary);

 private:
  enum class Phase { Idle, Waiting, Answering, Between };
  void beginStep();
  void sendStep();
  void timerFired();
  void finishStep(Verdict verdict);
  void endRun(const std::string& error = {});

  TransmitController& m_transmit;
  TrafficLog& m_traffic;
  Clock& m_clock;
  TestPlan m_plan;
  Options m_options;
  Phase m_phase = Phase::Idle;
  int m_round = 1;
  int m_index = 0;
  bool m_awaitingSent = false;
  std::optional<StepJudge> m_judge;
  long long m_sentUs = 0;
  QTimer m_timer;
  // The send path's own tail, given back when the run ends.
  std::function<std::string()> m_consoleTail;
  QElapsedTimer m_runClock;
  QElapsedTimer m_stepClock;
  RunSummary m_summary;
};
