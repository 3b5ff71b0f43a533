/*
 * Connects the test-run window to a TestRunner. Opening a file reads and parses it, fills the step
 * table and shows the window. Start clears the result columns, sizes the progress bar and hands
 * the stored plan to the runner. The runner's signals then fill each step's row and, at the end,
 * the summary. m_plan is kept from opening, so every start and every rendered answer use the same
 * steps and output mode. m_done counts finished steps across rounds.
 */
#include "sending/TestRunController.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cerrno>
#include <cstring>

#include "platform/FileStore.h"
#include "platform/Notifier.h"
#include "receive/LogView.h"
#include "sending/CommandFile.h"
#include "sending/TestReport.h"
#include "sending/TestRunWindow.h"
#include "sending/TestRunner.h"

namespace {

QString utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString msText(const std::optional<long long>& us) {
  return us ? QString::number(static_cast<double>(*us) / 1000.0, 'f', 3) : QString();
}

QColor verdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::Pass:
      return QColor(0x2E, 0x8B, 0x57);
    case Verdict::Fail:
      return QColor(0xC0, 0x20, 0x20);
    case Verdict::Timeout:
      return QColor(0xD0, 0x70, 0x00);
  }
  // Reached only for a value outside the enumeration, which gives an invalid colour.
  return {};
}

}  // namespace

TestRunController::TestRunController(QWidget& mainWindow, TransmitController& transmit, TrafficLog& traffic,
                                     LogView& log, Clock& clock, FileStore& files, Notifier& notifier)
    : m_mainWindow(mainWindow),
      m_log(log),
      m_files(files),
      m_notifier(notifier),
      m_window(std::make_unique<TestRunWindow>(&mainWindow)),
      m_runner(std::make_unique<TestRunner>(transmit, traffic, clock)) {
  connect(m_window->BTStart, &QPushButton::clicked, this, &TestRunController::start);
  connect(m_window->BTStop, &QPushButton::clicked, this, &TestRunController::stop);
  connect(m_runner.get(), &TestRunner::stepStarted, this,
          [this](int, int index) { m_window->Steps->selectRow(index); });
  connect(m_runner.get(), &TestRunner::stepFinished, this, &TestRunController::stepFinished);
  connect(m_runner.get(), &TestRunner::runFinished, this, &TestRunController::runFinished);
}

TestRunController::~TestRunController() = default;

void TestRunController::openTestFile(const QString& path) {
  // A run in progress is stopped before the plan it uses is replaced.
  if (m_runner->running()) m_runner->stop();
  const FileRead file = m_files.read(QFile::encodeName(path).toStdString(), CommandFile::kReadLimit);
  if (file.missing() || file.failed()) {
    // A missing file is reported as the path plus the system's text for ENOENT. Any other failure
    // is reported with the store's own message.
    m_notifier.error(&m_mainWindow, file.missing()
                                        ? path + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))
                                        : QString::fromLocal8Bit(file.error));
    return;
  }
  TestFileParse parsed = parseTestFile(file.bytes);
  if (!parsed.plan) {
    m_notifier.error(&m_mainWindow, path + ": " + utf8(parsed.error));
    return;
  }
  m_plan = std::move(*parsed.plan);
  m_window->FileName->setText(path);
  QTableWidget& table = *m_window->Steps;
  table.setRowCount(static_cast<int>(m_plan.steps.size()));
  // Every cell of every row gets an item here, so start and stepFinished call item() on any row
  // and column without checking. Columns past kExpect start empty.
  for (int row = 0; row < table.rowCount(); ++row) {
    const TestStep& step = m_plan.steps[static_cast<size_t>(row)];
    const QString texts[] = {utf8(step.name), utf8(step.command), utf8(describeExpectation(step.expect))};
    for (int column = 0; column < TestRunWindow::kColumnCount; ++column)
      table.setItem(row, column,
                    new QTableWidgetItem(column <= TestRunWindow::kExpect ? texts[column] : QString()));
  }
  table.resizeColumnsToContents();
  m_window->Summary->clear();
  // A range of 0..1 at value 0 shows an empty, determinate bar until a run starts.
  m_window->Progress->setRange(0, 1);
  m_window->Progress->setValue(0);
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
}

void TestRunController::start() {
  // Start does nothing while a run is going or when no plan with steps is loaded.
  if (m_runner->running() || m_plan.steps.empty()) return;
  QTableWidget& table = *m_window->Steps;
  for (int row = 0; row < table.rowCount(); ++row)
    for (int column = TestRunWindow::kVerdict; column < TestRunWindow::kColumnCount; ++column)
      table.item(row, column)->setText(QString());
  const int repeat = m_window->Repeat->value();
  m_done = 0;
  // With 4 steps and a repeat of 3, the bar runs to 12. A repeat of 0 gives a 0..0 range, which
  // QProgressBar shows as a busy indicator.
  m_window->Progress->setRange(0, repeat == 0 ? 0 : repeat * static_cast<int>(m_plan.steps.size()));
  m_window->Progress->setValue(0);
  m_window->Summary->clear();
  // The log shows traffic in the plan's output mode, the same mode the answers in the table are
  // rendered in.
  m_log.setOutputMode(m_plan.mode);
  // The controls are locked before the runner starts, so its signals never meet an editable Repeat
  // box.
  setRunning(true);
  m_runner->start(m_plan, {m_window->StopAtFailure->isChecked(), repeat});
}

void TestRunController::stop() {
  m_runner->stop();
}

void TestRunController::stepFinished(const StepResult& result) {
  QTableWidget& table = *m_window->Steps;
  const int row = result.index;
  QTableWidgetItem* verdict = table.item(row, TestRunWindow::kVerdict);
  verdict->setText(QString::fromLatin1(verdictWord(result.verdict)));
  verdict->setForeground(verdictColour(result.verdict));
  table.item(row, TestRunWindow::kFirstByte)->setText(msText(result.firstByteUs));
  table.item(row, TestRunWindow::kAnswerEnd)->setText(msText(result.answerEndUs));
  QTableWidgetItem* answer = table.item(row, TestRunWindow::kAnswer);
  answer->setText(utf8(answerText(result.answer, m_plan.mode)));
  // The whole answer where the column cuts it short.
  answer->setToolTip(answer->text());
  ++m_done;
  // While the bar is a busy indicator (maximum 0), no value is set.
  if (m_window->Progress->maximum() > 0) m_window->Progress->setValue(m_done);
}

void TestRunController::runFinished(const RunSummary& summary) {
  setRunning(false);
  m_window->Summary->setText(utf8(summaryLine(summary)));
  // The marks are read at a glance: no row stays selected over them.
  m_window->Steps->clearSelection();
  // The columns before kAnswer are fitted to their new contents. The answer column keeps its
  // width, and its tooltip holds the full text.
  for (int column = TestRunWindow::kVerdict; column < TestRunWindow::kAnswer; ++column)
    m_window->Steps->resizeColumnToContents(column);
  // This turns a busy indicator back into a determinate bar once the run ends.
  if (m_window->Progress->maximum() == 0) m_window->Progress->setRange(0, 1);
}

void TestRunController::setRunning(bool running) {
  m_window->BTStart->setEnabled(!running);
  m_window->BTStop->setEnabled(running);
  m_window->Repeat->setEnabled(!running);
  m_window->StopAtFailure->setEnabled(!running);
  (running ? m_window->BTStop : m_window->BTStart)->setFocus();
}
