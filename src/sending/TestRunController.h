#pragma once
// TestRunController: a test file chosen with "Файл команд" (one that begins
// with the test header) opens the test window instead of the command list.
// It reads the file (a line it does not understand is told with its number
// in the error box, and nothing is shown or sent), fills the steps, and runs
// them with its TestRunner on "Старт": each row is marked as it ends (PASS,
// FAIL, TIMEOUT in their colours, the times, the answer), the progress bar
// counts the steps of all rounds (busy when the run has no end), and the
// summary line closes the run. A file with `set mode hex` selects the log's
// HEX mode for the run. The window owns its controls; the controller owns
// the window.

#include <QObject>
#include <QString>
#include <memory>

#include "sending/TestFile.h"

class Clock;
class FileStore;
class LogView;
class Notifier;
class QWidget;
class TestRunner;
class TestRunWindow;
class TrafficLog;
class TransmitController;
struct RunSummary;
struct StepResult;

class TestRunController : public QObject {
  Q_OBJECT
 public:
  TestRunController(QWidget& mainWindow, TransmitController& transmit, TrafficLog& traffic, LogView& log,
                    Clock& clock, FileStore& files, Notifier& notifier);
  ~TestRunController() override;

  // Reads the test file at `path` and shows its steps.
  void openTestFile(const QString& path);
  void start();
  void stop();

  TestRunWindow& window() { return *m_window; }
  TestRunner& runner() { return *m_runner; }

 private:
  void stepFinished(const StepResult& result);
  void runFinished(const RunSummary& summary);
  void setRunning(bool running);

  QWidget& m_mainWindow;
  LogView& m_log;
  FileStore& m_files;
  Notifier& m_notifier;
  std::unique_ptr<TestRunWindow> m_window;
  std::unique_ptr<TestRunner> m_runner;
  TestPlan m_plan;
  int m_done = 0;
};
