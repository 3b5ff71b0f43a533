#pragma once
// ToolProcess: one run of a transfer tool (sx, rb, rz...) as a child
// process with its three standard streams in pipes. What it writes on its
// standard output and error comes back through signals from the event
// loop; what it should read is written to its standard input. stop() asks
// it to end (SIGTERM: the tools of lrzsz then send the cancel sequence to
// their peer and leave), and kills it if it has not ended a few seconds
// later. The destructor kills a tool still running and waits for it.
// ProtocolTransfer is its only user.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <string>
#include <string_view>

class ToolProcess : public QObject {
  Q_OBJECT
 public:
  // How long a tool asked to stop has before it is killed.
  static constexpr int kStopGraceMs = 3000;

  ToolProcess();
  ~ToolProcess() override;

  // The tool's full path on the PATH; empty when it is not installed.
  static QString locate(const std::string& program);

  // Starts `program` in `folder`. The end, a failed start included, comes
  // as ended().
  void start(const QString& program, const QStringList& args, const QString& folder);
  void write(std::string_view bytes);
  void stop();
  bool running() const { return m_process.state() != QProcess::NotRunning; }

 signals:
  void output(const QByteArray& bytes);
  void errorText(const QByteArray& text);
  // The tool has ended: its exit code, or `failure` (the system's words)
  // when it could not start or was killed by a signal.
  void ended(int exitCode, const QString& failure);

 private:
  void finished(int exitCode, QProcess::ExitStatus status);
  void drain();

  QProcess m_process;
  QTimer m_kill;
  bool m_ended = true;
};
