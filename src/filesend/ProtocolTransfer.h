#pragma once
// ProtocolTransfer: a file sent or received with XMODEM, YMODEM or ZMODEM by
// a tool of lrzsz (TransferTools says which, with which arguments), its
// standard input and output bridged to the open port. The program speaks
// none of these protocols itself.
//
// While the tool runs, the port's input goes to the tool instead of the log
// (ReceiveController::divert) and the tool's output goes to the port through
// the writer, as lines of this owner; both directions are recorded in the
// traffic as transfer bytes, so the totals count them and any view of the
// traffic may keep them, but the log shows none of them. The log gets one
// line when the transfer starts and one when it ends: done, cancelled, or
// failed with the reason (the tool's last messages, or the program's own
// when it ended the tool: the port closed, the device fell silent).
//
// The device falling silent: once it has answered at all, a device that
// then says nothing for the silence limit has gone (reset, unplugged behind
// a converter); the tools would retry for minutes, so the tool is stopped.
// Stopping a tool (cancel, a failure) sends it SIGTERM, on which it sends
// the protocol's cancel sequence to the device and ends.
// Owned by FileSendController, which shows the progress.

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>
#include <string_view>

#include "core/Signal.h"
#include "filesend/ToolProcess.h"
#include "filesend/ToolReport.h"
#include "filesend/TransferTools.h"

class Clock;
class PortWriter;
class ReceiveController;
class SerialLink;
class TrafficLog;

class ProtocolTransfer : public QObject {
  Q_OBJECT
 public:
  // The writer's owner number of the tool's output.
  static constexpr int kWriterOwner = 2;
  static constexpr int kSilenceLimitMs = 20000;

  struct Services {
    SerialLink& link;
    PortWriter& writer;
    TrafficLog& traffic;
    ReceiveController& receive;
    Clock& clock;
  };

  struct Progress {
    long long bytes = 0;             // of the file, as far as the tool says
    std::optional<long long> total;  // where known
  };

  explicit ProtocolTransfer(Services services);
  ~ProtocolTransfer() override;

  // Why the tool for this way of sending or receiving cannot run ("нет
  // программы sx: установите пакет lrzsz"); empty when it can.
  static QString unavailable(const ToolCommand& command);

  // Sends the file `path` of `size` bytes; the reason it cannot start,
  // else empty.
  QString send(TransferProtocol protocol, const QString& path, long long size);
  // Receives into `folder`; XMODEM into the file `name` there.
  QString receive(TransferProtocol protocol, const QString& folder, const QString& name);
  void cancel();
  bool running() const { return m_running; }
  Progress progress() const;
  void setSilenceLimitMs(int ms) { m_silence.setInterval(ms); }

  // The writer's queue has gone empty: a cut there ends the transfer.
  void writerDrained();

 signals:
  void progressed();
  // The transfer has ended and its line is in the log.
  void ended();

 private:
  QString begin(const ToolCommand& command, const QString& folder, const QString& startLine);
  void fromPort(std::string_view bytes);
  void fromTool(const QByteArray& bytes);
  void toolEnded(int exitCode, const QString& failure);
  // Ends the tool for the program's own reason.
  void fail(const QString& why);
  void note(const QString& text);
  long long nowUs() const;

  Services m_services;
  ToolProcess m_tool;
  ToolReport m_report;
  QTimer m_silence;
  bool m_running = false;
  bool m_sending = false;
  bool m_cancelled = false;
  QString m_failure;
  TransferProtocol m_protocol = TransferProtocol::Raw;
  QString m_program;
  QString m_what;  // the file sent, or where received files go
  std::string m_writerLine;
  long long m_size = 0;
  long long m_fromPort = 0;
  long long m_cuts = 0;
  Subscription m_linkClosing;
  Subscription m_linkState;
};
