/*
 * Runs a test plan as a state machine over Phase. Start moves from Idle to Between, then each step
 * goes through Waiting (if it has a wait), Answering and back to Between. Three things drive it:
 * the single-shot timer, the traffic log's records through traffic(), and a zero-delay
 * continuation that starts the next step. Every step gets a new StepJudge. Any emitted signal may
 * call stop(), so the phase is checked again after each emit before the runner goes on.
 */
#include "sending/TestRunner.h"

#include <utility>

#include "core/Translate.h"
#include "platform/Clock.h"
#include "receive/WeekClock.h"
#include "transmit/TransmitController.h"

TestRunner::TestRunner(TransmitController& transmit, TrafficLog& traffic, Clock& clock)
    : m_transmit(transmit), m_traffic(traffic), m_clock(clock) {
  // One precise single-shot timer serves both for the wait before a send and for the answer
  // timeout; the current phase tells timerFired which one ran out.
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &TestRunner::timerFired);
  m_traffic.subscribe(*this);
}

TestRunner::~TestRunner() {
  m_traffic.unsubscribe(*this);
}

void TestRunner::start(TestPlan plan, Options options) {
  // A start while a run is going, or with a plan that has no steps, is ignored and emits nothing.
  if (running() || plan.steps.empty()) return;
  m_plan = std::move(plan);
  m_options = options;
  m_round = 1;
  m_index = 0;
  m_summary = RunSummary{};
  m_runClock.start();
  // The plan's tail is captured by value, so the lambda does not depend on m_plan; endRun puts the
  // console's own tail back.
  m_consoleTail = std::exchange(m_transmit.tailText, [tail = m_plan.tail] { return tail; });
  // Between is set before beginStep so that the check after stepStarted can tell whether a
  // listener stopped the run.
  m_phase = Phase::Between;
  beginStep();
}

void TestRunner::stop() {
  if (!running()) return;
  m_summary.stopped = true;
  endRun();
}

void TestRunner::beginStep() {
  const TestStep& step = m_plan.steps[static_cast<size_t>(m_index)];
  emit stepStarted(m_round, m_index);
  if (m_phase != Phase::Between) return;  // stopped by a listener
  // A wait of zero or less sends at once.
  if (step.waitMs > 0) {
    m_phase = Phase::Waiting;
    m_timer.start(step.waitMs);
    return;
  }
  sendStep();
}

void TestRunner::sendStep() {
  const TestStep& step = m_plan.steps[static_cast<size_t>(m_index)];
  m_judge.emplace(step.expect);
  m_phase = Phase::Answering;
  m_stepClock.start();
  if (step.command.empty()) {
    // An empty command has no sent record to start from, so the judge starts at the clock's
    // current time.
    m_judge->start(WeekClockUs(m_clock.now()));
  } else {
    // The flag is set before the send; when the command's sent record arrives during SendPortData,
    // traffic() clears it and starts the judge. If it is still set afterwards, no record came, and
    // the run ends with an error naming the step's file line.
    m_awaitingSent = true;
    m_transmit.SendPortData(step.command);
    if (m_awaitingSent) {
      m_awaitingSent = false;
      endRun(fillIn(translateText("TestRunner", "строка %1: команда не отправлена"),
                    {std::to_string(step.lineNumber)}));
      return;
    }
  }
  m_timer.start(step.timeoutMs);
}

void TestRunner::traffic(const TrafficRecord& record) {
  // Received bytes that come before the step's own sent record are dropped, so earlier traffic
  // never counts toward this step.
  if (m_phase != Phase::Answering || record.transfer) return;
  if (record.direction == Direction::Sent) {
    if (m_awaitingSent) {
      m_awaitingSent = false;
      m_judge->start(record.timeUs);
    }
    return;
  }
  if (m_awaitingSent) return;
  std::optional<Verdict> verdict = m_judge->read(record.bytes, record.timeUs);
  // On a record that carries bytes and also ends a packet, the bytes are read first, then the
  // packet end is judged.
  if (!verdict && record.packetEnd) verdict = m_judge->packetEnded(record.timeUs);
  if (verdict) finishStep(*verdict);
}

void TestRunner::timerFired() {
  if (m_phase == Phase::Waiting)
    sendStep();
  else if (m_phase == Phase::Answering)
    finishStep(m_judge->timedOut());
}

void TestRunner::finishStep(Verdict verdict) {
  m_timer.stop();
  m_phase = Phase::Between;
  StepResult result;
  result.round = m_round;
  result.index = m_index;
  result.verdict = verdict;
  result.answer = m_judge->answer();
  result.firstByteUs = m_judge->firstByteUs();
  result.answerEndUs = m_judge->answerEndUs();
  // Measured from just before the send, so the time spent inside SendPortData is included.
  result.elapsedUs = m_stepClock.nsecsElapsed() / 1000;
  (verdict == Verdict::Pass ? m_summary.passed : m_summary.failed) += 1;
  emit stepFinished(result);
  if (m_phase != Phase::Between) return;  // stopped by a listener
  if (verdict != Verdict::Pass && m_options.stopAtFirstFailure) {
    m_summary.stopped = true;
    endRun();
    return;
  }
  // For example, with 3 steps and repeat 2: after index 2 of round 2, the index wraps to 0 and the
  // round becomes 3, which is more than 2, so the run ends. With repeat 0 the count never ends the
  // run.
  if (++m_index == static_cast<int>(m_plan.steps.size())) {
    m_index = 0;
    ++m_round;
    if (m_options.repeat != 0 && m_round > m_options.repeat) {
      endRun();
      return;
    }
  }
  // From the event loop: the verdict may have come while the log hands a
  // record out, and the next command would be recorded in the middle of it.
  QTimer::singleShot(0, this, [this, round = m_round, index = m_index] {
    // The captured round and index skip this continuation if a stop, or a new run, has moved the
    // state on since it was queued.
    if (m_phase == Phase::Between && m_round == round && m_index == index) beginStep();
  });
}

void TestRunner::endRun(const std::string& error) {
  m_timer.stop();
  m_transmit.tailText = std::move(m_consoleTail);
  m_consoleTail = nullptr;
  // Idle is set before runFinished is emitted, so listeners already see running() as false.
  m_phase = Phase::Idle;
  m_awaitingSent = false;
  m_summary.error = error;
  m_summary.elapsedMs = m_runClock.elapsed();
  emit runFinished(m_summary);
}
