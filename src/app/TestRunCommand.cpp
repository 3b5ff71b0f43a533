/*
 * Reads a test file into a plan and runs that plan headless against a serial port, writing one
 * line per finished step and a summary, and returning the process exit code. readTestPlan reports
 * failures as 2 and success as -1. runTestPlan first sets the journal and the log's output mode.
 * It then opens the port, waiting in a local event loop until the link leaves Opening. A
 * TestRunner's stepFinished and runFinished signals collect the results and end that same loop.
 * After the run it closes the port and journal, reports, optionally writes JUnit XML, and maps the
 * outcome to 2, 1 or 0.
 */
#include "app/TestRunCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <vector>

#include "app/Terminal.h"
#include "core/Translate.h"
#include "journal/JournalController.h"
#include "platform/FileStore.h"
#include "platform/StopRequests.h"
#include "receive/LogView.h"
#include "sending/CommandFile.h"
#include "sending/TestReport.h"
#include "sending/TestRunner.h"
#include "serial/OpenFailureText.h"
#include "serial/SerialLink.h"
#include "transmit/TransmitController.h"

namespace {

// Each line is flushed at once, so a reader on a pipe sees every step as it ends, not when the
// buffer fills.
void say(std::FILE* stream, const std::string& line) {
  std::fputs((line + "\n").c_str(), stream);
  std::fflush(stream);
}

}  // namespace

int readTestPlan(FileStore& files, const std::string& path, TestPlan& plan, std::FILE* err) {
  const FileRead file = files.read(path, CommandFile::kReadLimit);
  if (file.missing()) {
    say(err, fillIn(translateText("TestRunCommand", "%1: нет такого файла"), {path}));
    return 2;
  }
  if (file.failed()) {
    say(err, file.error);
    return 2;
  }
  TestFileParse parsed = parseTestFile(file.bytes);
  if (!parsed.plan) {
    say(err, path + ": " + parsed.error);
    return 2;
  }
  plan = std::move(*parsed.plan);
  // -1 is no exit code: the caller goes on only when the result is negative and exits with any
  // code of 0 or more.
  return -1;
}

int runTestPlan(Terminal& terminal, const TestPlan& plan, const TestRunRequest& request, std::FILE* out,
                std::FILE* err) {
  JournalSettings journal = terminal.journal().settings();
  journal.enabled = request.journal;
  terminal.journal().setSettings(journal);
  terminal.logView().setOutputMode(plan.mode);

  QEventLoop loop;
  SerialLink& link = terminal.link();
  {
    // Any state other than Opening ends the wait, whether the port opened or failed; the Open
    // check below tells which.
    Subscription opening = link.stateChanged.connect([&](LinkState state) {
      if (state != LinkState::Opening) loop.quit();
    });
    const LineSettings settings{request.baud.isEmpty() ? kDefaultBaud : request.baud.toInt()};
    link.OpenPort(request.port.toLocal8Bit().toStdString(), settings);
    // The loop runs only if the open is still pending, since waiting after an immediate success or
    // failure would wait for a change that never comes.
    if (link.state() == LinkState::Opening) loop.exec();
  }
  if (link.state() != LinkState::Open) {
    std::string text = openFailureText(link.lastFailure());
    // The failure text may span lines; joining them keeps it to the single stderr line the
    // exit-code contract promises.
    std::replace(text.begin(), text.end(), '\n', ' ');
    say(err, text);
    return 2;
  }

  TestRunner runner(terminal.transmit(), terminal.traffic(), terminal.clock());
  // Any repeat other than 1, including 0 (endless), makes the step lines and the JUnit cases name
  // their round.
  const bool rounds = request.repeat != 1;
  std::vector<StepResult> results;
  RunSummary summary;
  QObject::connect(&runner, &TestRunner::stepFinished, &loop, [&](const StepResult& result) {
    results.push_back(result);
    say(out, stepLine(plan, result, rounds));
  });
  QObject::connect(&runner, &TestRunner::runFinished, &loop, [&](const RunSummary& finished) {
    summary = finished;
    loop.quit();
  });
  // Ended from outside (a build server's timeout, Ctrl+C): the run stops
  // and still reports what it did.
  StopRequests stopRequests([&runner] { runner.stop(); });
  runner.start(plan, {false, request.repeat});
  // The loop is entered only while the runner is still running, so a run that ended inside start()
  // cannot leave exec() waiting for a runFinished already delivered.
  if (runner.running()) loop.exec();

  link.ClosePort();
  terminal.journal().close();
  say(out, summaryLine(summary));
  if (!summary.error.empty()) say(err, summary.error);
  // The XML is written after failures and after an error too; a write failure alone turns the exit
  // code into 2.
  if (!request.junit.empty()) {
    const std::string xml = junitXml(request.file, plan, results, summary, rounds);
    const FileResult written = terminal.files().writeAtomically(request.junit, xml);
    if (!written.ok) {
      say(err, written.error);
      return 2;
    }
  }
  // An error outranks failed steps: with one failed step and an error the code is 2; with 3 passed
  // and 1 failed and no error it is 1.
  if (!summary.error.empty()) return 2;
  return summary.failed > 0 ? 1 : 0;
}
