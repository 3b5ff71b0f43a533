/*
 * Runs an lrzsz tool between the port and the file. While it runs, bytes received from the port
 * are diverted from ReceiveController into the tool's input, and the tool's output is queued on
 * the PortWriter under kWriterOwner and recorded as sent. send and receive set up the transfer and
 * call begin, which refuses with a text or starts the tool. Cancel and fail only stop the tool and
 * note why; toolEnded then undoes the diversion, writes the single closing log line, and emits
 * progressed and ended. A silence timer, the link's signals and the writer's abandonment count can
 * all end the transfer through fail.
 */
#include "filesend/ProtocolTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "receive/ReceiveController.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "serial/SerialLink.h"
#include "transmit/PortWriter.h"

ProtocolTransfer::ProtocolTransfer(Services services) : m_services(services) {
  // Single-shot and restarted on each byte from the port, so it fires only after the device has
  // been quiet for the whole interval. The message rounds up to seconds: 1500 ms shows as 2.
  m_silence.setSingleShot(true);
  m_silence.setInterval(kSilenceLimitMs);
  connect(&m_silence, &QTimer::timeout, this, [this] {
    fail(QCoreApplication::translate("ProtocolTransfer", "устройство не отвечает %1 с")
             .arg((m_silence.interval() + 999) / 1000));
  });
  connect(&m_tool, &ToolProcess::output, this, &ProtocolTransfer::fromTool);
  // The tool's error text goes to the report, which progress() and toolEnded read. progressed lets
  // the bar redraw.
  connect(&m_tool, &ToolProcess::errorText, this, [this](const QByteArray& text) {
    m_report.feed(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    emit progressed();
  });
  connect(&m_tool, &ToolProcess::ended, this, &ProtocolTransfer::toolEnded);
  // Closed, lost or reopening: the device the tool spoke to is not there.
  // The link says so before the writer gives up what it held for the tool.
  m_linkClosing = m_services.link.closing.connect(
      [this] { fail(QCoreApplication::translate("ProtocolTransfer", "порт закрыт")); });
  // Any state other than Open fails the transfer. Outside a transfer, fail returns at once.
  m_linkState = m_services.link.stateChanged.connect([this](LinkState state) {
    if (state != LinkState::Open) fail(QCoreApplication::translate("ProtocolTransfer", "порт закрыт"));
  });
}

ProtocolTransfer::~ProtocolTransfer() {
  // The diversion holds a lambda that captures this, so it is removed before the object goes away.
  if (m_running) m_services.receive.divert(nullptr);
}

QString ProtocolTransfer::unavailable(const ToolCommand& command) {
  // An empty program means the protocol is not offered. A tool that is found gives an empty text,
  // which means available.
  if (command.program.empty())
    return QCoreApplication::translate("ProtocolTransfer", "этот протокол здесь не предлагается");
  if (!ToolProcess::locate(command.program).isEmpty()) return {};
  return QCoreApplication::translate("ProtocolTransfer", "нет программы %1: установите пакет lrzsz")
      .arg(QString::fromStdString(command.program));
}

QString ProtocolTransfer::send(TransferProtocol protocol, const QString& path, long long size) {
  // An empty return means started; anything else is the refusal to show.
  if (m_running) return QCoreApplication::translate("ProtocolTransfer", "передача уже идёт");
  const QFileInfo file(path);
  m_sending = true;
  m_protocol = protocol;
  m_size = size;
  m_what = file.fileName();
  // The tool gets the absolute path encoded for the file system, and it runs in the file's folder.
  const ToolCommand command = sendCommand(protocol, QFile::encodeName(file.absoluteFilePath()).toStdString());
  return begin(command, file.absolutePath(),
               QCoreApplication::translate("ProtocolTransfer", "%1: отправка файла %2, %3 байт")
                   .arg(protocolName(protocol).c_str(), m_what)
                   .arg(size));
}

QString ProtocolTransfer::receive(TransferProtocol protocol, const QString& folder, const QString& name) {
  if (m_running) return QCoreApplication::translate("ProtocolTransfer", "передача уже идёт");
  m_sending = false;
  m_protocol = protocol;
  m_size = 0;
  const bool intoFile = receivesIntoFile(protocol);
  // For protocols that receive into a file, m_what is the full path in the folder; otherwise it is
  // the folder itself.
  m_what = intoFile ? QDir(folder).filePath(name) : folder;
  const ToolCommand command = receiveCommand(protocol, QFile::encodeName(name).toStdString());
  const QString where = intoFile ? QCoreApplication::translate("ProtocolTransfer", "в файл %1").arg(m_what)
                                 : QCoreApplication::translate("ProtocolTransfer", "в папку %1").arg(m_what);
  return begin(command, folder,
               QCoreApplication::translate("ProtocolTransfer", "%1: приём %2")
                   .arg(protocolName(protocol).c_str(), where));
}

QString ProtocolTransfer::begin(const ToolCommand& command, const QString& folder, const QString& startLine) {
  // Both refusals come before any state is reset or the port is diverted, so a refused start
  // leaves m_running false and nothing else running.
  const QString why = unavailable(command);
  if (!why.isEmpty()) return why;
  if (!m_services.link.PortOpen()) return QCoreApplication::translate("ProtocolTransfer", "Порт не открыт");
  m_program = QString::fromStdString(command.program);
  QStringList args;
  for (const std::string& arg : command.args) args << QFile::decodeName(arg.c_str());

  m_running = true;
  m_fromPort = 0;
  m_cancelled = false;
  m_failure.clear();
  m_report = ToolReport();
  // This labels the tool's lines in the writer, in CP1251.
  m_writerLine = Cp1251::fromUnicode(QStringLiteral("%1: %2").arg(protocolName(m_protocol).c_str(), m_what));
  // Snapshots the writer's abandonment count; writerDrained compares against it to notice that
  // some of the tool's output was cut.
  m_cuts = m_services.writer.cuts();
  note(startLine);
  // The port's bytes are redirected to the tool before the tool process is started.
  m_services.receive.divert([this](std::string_view bytes) { fromPort(bytes); });
  m_tool.start(ToolProcess::locate(command.program), args, folder);
  return {};
}

void ProtocolTransfer::fromPort(std::string_view bytes) {
  // Bytes that arrive after the transfer has ended are dropped.
  if (!m_running) return;
  m_fromPort += static_cast<long long>(bytes.size());
  m_silence.start();
  m_tool.write(bytes);
}

void ProtocolTransfer::fromTool(const QByteArray& bytes) {
  // The port has gone: the tool is being stopped, and its last words have
  // nowhere to go.
  if (!m_running || !m_services.link.PortOpen() || bytes.isEmpty()) return;
  const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  // When the writer's queue cannot take the whole chunk, the transfer fails and no part of the
  // chunk is queued.
  if (!m_services.writer.fits(view.size())) {
    fail(QCoreApplication::translate("ProtocolTransfer", "очередь передачи заполнена"));
    return;
  }
  // The bytes are logged as sent in a transfer, stamped with the week clock.
  m_services.traffic.record(TrafficRecord::sentInTransfer(view, nowUs()));
  std::vector<SendStep> steps;
  steps.push_back(SendStep{std::string(view), std::nullopt});
  m_services.writer.send(std::move(steps), m_writerLine, kWriterOwner);
}

void ProtocolTransfer::writerDrained() {
  // After a cancel or a failure there is nothing more to detect, and the first reason stays.
  if (!m_running || !m_failure.isEmpty() || m_cancelled) return;
  if (!m_services.link.PortOpen()) {
    fail(QCoreApplication::translate("ProtocolTransfer", "порт закрыт"));
  } else if (m_services.writer.cuts() != m_cuts) {
    fail(QCoreApplication::translate("ProtocolTransfer", "вывод в порт прерван"));
  }
}

void ProtocolTransfer::cancel() {
  // A repeated cancel, or a cancel after a failure, is ignored, so a failure's reason is not
  // replaced by "cancelled".
  if (!m_running || m_cancelled || !m_failure.isEmpty()) return;
  m_cancelled = true;
  m_silence.stop();
  m_tool.stop();
}

void ProtocolTransfer::fail(const QString& why) {
  // The first reason wins, and later calls change nothing.
  if (!m_running || !m_failure.isEmpty()) return;
  m_failure = why;
  m_silence.stop();
  m_tool.stop();
}

// Cases are checked in order: cancelled, then a recorded failure, then a clean exit (code 0 and no
// failure text), and otherwise the tool's own reason.
void ProtocolTransfer::toolEnded(int exitCode, const QString& failure) {
  if (!m_running) return;
  m_report.finish();
  m_silence.stop();
  m_services.receive.divert(nullptr);
  // The diversion is removed and m_running is cleared before the notices and signals, so a handler
  // of ended can start a new transfer.
  m_running = false;
  const QString name = protocolName(m_protocol).c_str();
  QString line;
  if (m_cancelled) {
    line = QCoreApplication::translate("ProtocolTransfer", "%1: передача отменена").arg(name);
  } else if (!m_failure.isEmpty()) {
    line =
        QCoreApplication::translate("ProtocolTransfer", "%1: передача не удалась: %2").arg(name, m_failure);
  } else if (exitCode == 0 && failure.isEmpty()) {
    if (m_sending) {
      line = QCoreApplication::translate("ProtocolTransfer", "%1: файл %2 отправлен, %3 байт")
                 .arg(name, m_what)
                 .arg(m_size);
    } else if (receivesIntoFile(m_protocol)) {
      line = QCoreApplication::translate("ProtocolTransfer", "%1: принят файл %2").arg(name, m_what);
    } else {
      QStringList files;
      for (const std::string& file : m_report.files()) files << QFile::decodeName(file.c_str());
      line = files.isEmpty()
                 ? QCoreApplication::translate("ProtocolTransfer", "%1: файлов не принято").arg(name)
                 : QCoreApplication::translate("ProtocolTransfer", "%1: принято в %2: %3")
                       .arg(name, m_what, files.join(", "));
    }
  } else {
    QString why = QString::fromLocal8Bit(m_report.reason());
    // The tool's reason and the process failure are joined: "X" and "Y" give "X; Y".
    if (!failure.isEmpty()) why = why.isEmpty() ? failure : why + "; " + failure;
    if (why.isEmpty())
      why = QCoreApplication::translate("ProtocolTransfer", "программа %1 завершилась с кодом %2")
                .arg(m_program)
                .arg(exitCode);
    // With neither text, the program name and exit code are reported instead.
    line = QCoreApplication::translate("ProtocolTransfer", "%1: передача не удалась: %2").arg(name, why);
  }
  note(line);
  emit progressed();
  emit ended();
}

ProtocolTransfer::Progress ProtocolTransfer::progress() const {
  // When sending, the tool's byte count is capped at the file's size.
  if (m_sending) return {std::min(m_report.bytes(), m_size), m_size};
  // rx and rb count blocks of a size they do not say: until the tool tells
  // the bytes, the bytes that came from the port stand for them.
  if (m_report.bytes() == 0 && !m_report.total()) return {m_fromPort, std::nullopt};
  return {m_report.bytes(), m_report.total()};
}

void ProtocolTransfer::note(const QString& text) {
  // Log notices are stored in CP1251.
  m_services.traffic.notice(Cp1251::fromUnicode(text));
}

long long ProtocolTransfer::nowUs() const {
  // Timestamps are the clock's current time converted to week-clock microseconds.
  return WeekClockUs(m_services.clock.now());
}
