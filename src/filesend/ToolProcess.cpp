/*
 * Runs one transfer tool as a QProcess and turns its events into this object's signals. output and
 * errorText carry whatever each pipe has ready, and ended comes once per start, either from
 * finished or from a failed start. The m_ended flag keeps these two sources of an end from both
 * emitting; start clears it, and whichever end arrives first stops stop's kill timer.
 */
#include "filesend/ToolProcess.h"

#include <QStandardPaths>

ToolProcess::ToolProcess() {
  m_kill.setSingleShot(true);
  m_kill.setInterval(kStopGraceMs);
  // If the tool ignores the SIGTERM sent by stop(), the timer kills it outright kStopGraceMs
  // later.
  connect(&m_kill, &QTimer::timeout, &m_process, &QProcess::kill);
  connect(&m_process, &QProcess::readyReadStandardOutput, this,
          [this] { emit output(m_process.readAllStandardOutput()); });
  connect(&m_process, &QProcess::readyReadStandardError, this,
          [this] { emit errorText(m_process.readAllStandardError()); });
  connect(&m_process, &QProcess::finished, this, &ToolProcess::finished);
  connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // Only a start that failed never finishes.
    if (error != QProcess::FailedToStart || m_ended) return;
    m_ended = true;
    m_kill.stop();
    emit ended(-1, m_process.errorString());
  });
}

ToolProcess::~ToolProcess() {
  // No signal may reach an owner that is going away.
  disconnect(&m_process, nullptr, this, nullptr);
  if (running()) {
    m_process.kill();
    // Waits at most kStopGraceMs; the signals were disconnected above, so this end reaches no
    // listener.
    m_process.waitForFinished(kStopGraceMs);
  }
}

QString ToolProcess::locate(const std::string& program) {
  return QStandardPaths::findExecutable(QString::fromStdString(program));
}

void ToolProcess::start(const QString& program, const QStringList& args, const QString& folder) {
  m_ended = false;
  m_process.setWorkingDirectory(folder);
  m_process.start(program, args);
}

void ToolProcess::write(std::string_view bytes) {
  if (running()) m_process.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void ToolProcess::stop() {
  if (!running()) return;
  m_process.terminate();
  m_kill.start();
}

void ToolProcess::drain() {
  const QByteArray out = m_process.readAllStandardOutput();
  if (!out.isEmpty()) emit output(out);
  const QByteArray err = m_process.readAllStandardError();
  if (!err.isEmpty()) emit errorText(err);
}

void ToolProcess::finished(int exitCode, QProcess::ExitStatus status) {
  if (m_ended) return;
  m_ended = true;
  m_kill.stop();
  // Output still in the pipes is emitted before ended, so a listener sees the tool's last lines
  // before its end.
  drain();
  emit ended(exitCode, status == QProcess::CrashExit ? m_process.errorString() : QString());
}
