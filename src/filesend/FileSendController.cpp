/*
 * Drives the file window's transfers. A raw send is paced here through the port writer; protocol
 * sends and receives are handed to a ProtocolTransfer. A raw send reads the file one window at a
 * time and lets FileSendPlan cut each window into writer steps. It advances on the writer's
 * drained and running-low reports and, when a cut awaits an answer, on rendered packets. m_cuts
 * holds the writer's cut count as it was when the steps were queued; a different count means the
 * writer cut our data short. finish() withdraws what the writer still holds, notes the unsent
 * remainder and returns the window to idle. The window is created on first use.
 */
#include "filesend/FileSendController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <algorithm>
#include <utility>

#include "core/Translate.h"
#include "filesend/FileSendWindow.h"
#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "platform/FileStore.h"
#include "platform/Notifier.h"
#include "receive/LogView.h"
#include "receive/TrafficLog.h"
#include "receive/WeekClock.h"
#include "serial/SerialLink.h"
#include "transmit/PortWriter.h"
#include "transmit/SendNotices.h"
#include "ui/LineBar.h"

namespace {

// Hours appear only when non-zero: 3725 s gives "1:02:05" and 125 s gives "2:05".
QString duration(long long seconds) {
  const long long h = seconds / 3600;
  const long long m = seconds / 60 % 60;
  const long long s = seconds % 60;
  if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
  return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
}

}  // namespace

// The transfer shares the link, writer, traffic log, receive path and clock with the raw send.
FileSendController::FileSendController(FileSendControls& controls, QWidget& form, Services services)
    : m_form(form),
      m_services(services),
      m_button(controls.BTSendFile),
      m_transfer({services.link, services.writer, services.traffic, services.receive, services.clock}) {
  connect(m_button, &QPushButton::clicked, this, &FileSendController::open);
  m_progressTimer.setInterval(kProgressMs);
  connect(&m_progressTimer, &QTimer::timeout, this, &FileSendController::showProgress);
  connect(&m_transfer, &ProtocolTransfer::ended, this, &FileSendController::transferEnded);
}

FileSendController::~FileSendController() = default;

// Null until ensureWindow has run.
FileSendWindow* FileSendController::window() {
  return m_window.data();
}

// The window is parented to the form and its signals are connected only once. showProtocolChoice
// sets the raw-only controls from the initial choice.
void FileSendController::ensureWindow() {
  if (m_window) return;
  m_window = new FileSendWindow(&m_form);
  connect(m_window->BTChooseFile, &QPushButton::clicked, this, &FileSendController::chooseFile);
  connect(m_window->BTStart, &QPushButton::clicked, this, &FileSendController::start);
  connect(m_window->BTCancel, &QPushButton::clicked, this, &FileSendController::cancel);
  connect(m_window->BTReceive, &QPushButton::clicked, this, &FileSendController::receive);
  connect(m_window->BTChooseTarget, &QPushButton::clicked, this, &FileSendController::chooseTarget);
  connect(m_window->Protocol, &QComboBox::currentIndexChanged, this, &FileSendController::showProtocolChoice);
  showProtocolChoice();
}

// Each combo item stores its TransferProtocol as an int in its item data.
TransferProtocol FileSendController::chosen(const QComboBox* choice) const {
  return static_cast<TransferProtocol>(choice->currentData().toInt());
}

// For every non-raw protocol in both lists, asks ProtocolTransfer why its tool cannot run, using a
// command built with empty arguments. An empty reason enables the item; any other reason disables
// it and becomes its tooltip. Raw items are skipped and keep their state.
void FileSendController::markUnavailable() {
  for (QComboBox* choice : {m_window->Protocol, m_window->ReceiveProtocol}) {
    auto* model = qobject_cast<QStandardItemModel*>(choice->model());
    for (int row = 0; row < choice->count(); ++row) {
      const auto protocol = static_cast<TransferProtocol>(choice->itemData(row).toInt());
      if (protocol == TransferProtocol::Raw) continue;
      // The send list is checked with send commands and the receive list with receive commands.
      const ToolCommand command =
          choice == m_window->Protocol ? sendCommand(protocol, {}) : receiveCommand(protocol, {});
      const QString why = ProtocolTransfer::unavailable(command);
      QStandardItem* item = model->item(row);
      item->setEnabled(why.isEmpty());
      item->setToolTip(why);
    }
  }
  // A protocol chosen before its tool went away gives way to one that runs.
  const auto* sendItems = qobject_cast<QStandardItemModel*>(m_window->Protocol->model());
  if (!sendItems->item(m_window->Protocol->currentIndex())->isEnabled())
    m_window->Protocol->setCurrentIndex(0);
  const auto* receiveItems = qobject_cast<QStandardItemModel*>(m_window->ReceiveProtocol->model());
  // The current receive choice moves to the first enabled row when it is disabled. After the first
  // switch the current item is enabled, so later rows change nothing.
  bool anyReceiver = false;
  for (int row = 0; row < m_window->ReceiveProtocol->count(); ++row)
    if (receiveItems->item(row)->isEnabled()) {
      anyReceiver = true;
      if (!receiveItems->item(m_window->ReceiveProtocol->currentIndex())->isEnabled())
        m_window->ReceiveProtocol->setCurrentIndex(row);
    }
  m_window->BTReceive->setEnabled(anyReceiver && !sending());
  // With no receiver at all, the button explains why through row 0's reason.
  m_window->BTReceive->setToolTip(
      anyReceiver
          ? QCoreApplication::translate("FileSendController", "Ждать файл от устройства выбранным протоколом")
          : receiveItems->item(0)->toolTip());
}

// Pacing and byte logging apply only to raw sends and stay locked while one runs.
void FileSendController::showProtocolChoice() {
  const bool raw = chosen(m_window->Protocol) == TransferProtocol::Raw;
  m_window->Pacing->setEnabled(raw && !sending());
  m_window->LogBytes->setEnabled(raw && !sending());
}

void FileSendController::open() {
  ensureWindow();
  // During a raw send the lists stay as they were; showIdle refreshes them when the send ends.
  if (!sending()) markUnavailable();
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
}

void FileSendController::openWithFile(const QString& path) {
  open();
  // A transfer under way keeps its file; the next one takes the new one.
  m_window->FilePath->setText(path);
  m_window->BTStart->setFocus();
}

void FileSendController::chooseFile() {
  // An empty path means the dialog was cancelled, and the field keeps its text.
  const QString path = m_services.notifier.openFile(m_window.data(), m_window->FilePath->text());
  if (!path.isEmpty()) m_window->FilePath->setText(path);
}

void FileSendController::start() {
  // The guards run in order: a running send, an empty path, a closed port, and then a file whose
  // size cannot be read.
  if (sending()) return;
  ensureWindow();
  const QString path = m_window->FilePath->text();
  if (path.isEmpty()) {
    m_services.notifier.message(m_window.data(),
                                QCoreApplication::translate("FileSendController", "Выберите файл"));
    return;
  }
  if (!m_services.link.PortOpen()) {
    m_services.notifier.message(m_window.data(),
                                QCoreApplication::translate("FileSendController", "Порт не открыт"));
    return;
  }
  m_path = QFile::encodeName(path).toStdString();
  const std::optional<long long> size = m_services.files.sizeOf(m_path);
  if (!size) {
    // The zero-length read is done only for its error text; if it does not fail, the message says
    // the file was not found.
    const FileRead why = m_services.files.readFrom(m_path, 0, 0);
    const std::string text =
        why.failed() ? why.error
                     : fillIn(translateText("FileSendController", "%1: файл не найден"), {m_path});
    m_services.notifier.error(m_window.data(), QString::fromStdString(text));
    return;
  }
  const TransferProtocol protocol = chosen(m_window->Protocol);
  // Protocol sends go to the transfer, and any refusal text comes back through transferStarted.
  if (protocol != TransferProtocol::Raw) {
    transferStarted(m_transfer.send(protocol, path, *size));
    return;
  }
  // From here on the send is raw and paced by this controller; every per-send field is reset.
  m_showsTransfer = false;

  m_plan = std::make_unique<FileSendPlan>(FilePacing{
      m_window->CharDelay->value(), m_window->LineDelay->value(), m_window->AfterAnswer->isChecked()});
  m_showBytes = m_window->LogBytes->isChecked();
  m_total = *size;
  m_readTo = 0;
  m_queued = 0;
  m_buffer.clear();
  m_answered = false;
  // Taken before anything is queued, so writerRunningLow cannot mistake an earlier cut for ours.
  m_cuts = m_services.writer.cuts();
  const QString name = QFileInfo(path).fileName();
  // The CP1251 entry labels the send in the traffic log and the writer, and it names the file in a
  // not-sent notice.
  m_entry = Cp1251::fromUnicode(
      QCoreApplication::translate("FileSendController", "Файл %1 : %2 байт").arg(name).arg(m_total));
  // Week-clock microseconds; elapsedMs measures from here across the Monday wrap with WeekSpanUs.
  const long long nowUs = WeekClockUs(m_services.clock.now());
  m_startUs = nowUs;
  m_services.traffic.record(TrafficRecord::sent({}, m_entry, nowUs));

  // The state must leave Idle before sendNext, which returns at once when idle.
  m_state = State::Sending;
  showIdle(false);
  m_progressTimer.start();
  sendNext();
}

void FileSendController::sendNext() {
  if (m_state == State::Idle) return;
  const size_t window = m_plan->windowBytes();
  // Lines of the console fill the writer: the file waits until it drains.
  if (!m_services.writer.fits(window)) return;
  // Reads only what tops the buffer up to one window: with a 256-byte window and 56 bytes
  // buffered, it asks for at most 200.
  if (m_buffer.size() < window && m_readTo < m_total) {
    const FileRead piece = m_services.files.readFrom(m_path, m_readTo, window - m_buffer.size());
    if (piece.status != FileRead::Status::Read) {
      const std::string why = piece.failed()
                                  ? piece.error
                                  : fillIn(translateText("FileSendController", "%1: файл исчез"), {m_path});
      finish(QString::fromStdString(why));
      return;
    }
    m_readTo += static_cast<long long>(piece.bytes.size());
    // A file cut short while it was sent: what it holds now is all there is.
    if (piece.bytes.empty()) m_total = m_readTo;
    m_buffer += piece.bytes;
  }
  // The second argument tells the plan the buffer holds the end of the file, so the last partial
  // piece may be cut.
  FileSendPlan::Cut cut = m_plan->cut(m_buffer, m_readTo >= m_total);
  // Nothing left to cut means the whole file is queued; an empty reason ends the send as complete.
  if (cut.taken == 0) {
    finish({});
    return;
  }
  const std::string bytes = m_buffer.substr(0, cut.taken);
  m_buffer.erase(0, cut.taken);
  m_queued += static_cast<long long>(cut.taken);
  // A cut that awaits an answer holds the send until packetRendered or writerDrained resumes it.
  m_state = cut.awaitsAnswer ? State::AwaitingAnswer : State::Sending;
  m_answered = false;
  const long long nowUs = WeekClockUs(m_services.clock.now());
  // Without byte logging the bytes are still recorded, only unshown; with it they echo in hex when
  // the log is in hex mode.
  if (m_showBytes) {
    const bool hex = m_services.log.outputMode() == OutputMode::Hex;
    const std::string echo = hex ? hexEcho(bytes) : bytes;
    m_services.traffic.record(TrafficRecord::sent(bytes, echo, nowUs));
  } else {
    m_services.traffic.record(TrafficRecord::sentUnshown(bytes, nowUs));
  }
  // Retaken just before queuing, so a later change can only come from the writer cutting this send
  // short.
  m_cuts = m_services.writer.cuts();
  // The owner tag lets finish withdraw exactly this send's steps.
  m_services.writer.send(std::move(cut.steps), m_entry, kWriterOwner);
}

void FileSendController::writerDrained() {
  // Protocol transfers also drive the writer, so they hear of the drain first, even while no raw
  // send runs.
  m_transfer.writerDrained();
  if (m_state == State::Idle) return;
  // The reason is "port closed" if the link dropped, and otherwise "transfer interrupted".
  if (m_services.writer.cuts() != m_cuts || !m_services.link.PortOpen()) {
    // The writer has reported the part it held; the rest was never queued.
    finish(m_services.link.PortOpen() ? QCoreApplication::translate("FileSendController", "передача прервана")
                                      : QCoreApplication::translate("FileSendController", "порт закрыт"));
    return;
  }
  // The last line is out: the file is sent, answered or not.
  if (fileAllQueued()) {
    finish({});
    return;
  }
  // While awaiting an answer that has not come, nothing happens here and packetRendered resumes
  // the send.
  if (m_state == State::Sending) {
    sendNext();
  } else if (m_answered) {
    m_state = State::Sending;
    sendNext();
  }
}

void FileSendController::writerRunningLow() {
  // Feeds the writer before it runs dry, but only while no answer is awaited and our cut count is
  // unchanged.
  if (m_state != State::Sending || fileAllQueued() || m_services.writer.cuts() != m_cuts) return;
  sendNext();
}

void FileSendController::packetRendered() {
  if (m_state != State::AwaitingAnswer) return;
  // A packet that comes while the line's bytes still wait is no answer to it.
  if (m_services.writer.pendingBytes() > 0) return;
  if (!m_services.writer.idle()) {
    // Only the line's last wait is left: answered once it is over.
    m_answered = true;
    return;
  }
  // The writer is idle, so the answer ends the wait at once.
  m_state = State::Sending;
  sendNext();
}

// Receives either into a file, whose folder must exist, or into a folder. The target path supplies
// the folder, plus the file name for protocols that receive into a file.
void FileSendController::receive() {
  if (sending()) return;
  ensureWindow();
  const TransferProtocol protocol = chosen(m_window->ReceiveProtocol);
  const QString target = m_window->ReceivePath->text();
  if (target.isEmpty()) {
    m_services.notifier.message(m_window.data(),
                                receivesIntoFile(protocol)
                                    ? QCoreApplication::translate("FileSendController", "Выберите файл")
                                    : QCoreApplication::translate("FileSendController", "Выберите папку"));
    return;
  }
  const QFileInfo where(target);
  // For a file protocol, "d/a.bin" gives folder "d" and name "a.bin"; for others the whole path is
  // the folder.
  const QString folder = receivesIntoFile(protocol) ? where.absolutePath() : where.absoluteFilePath();
  if (!QFileInfo(folder).isDir()) {
    m_services.notifier.message(
        m_window.data(),
        QCoreApplication::translate("FileSendController", "Папка не найдена: %1").arg(folder));
    return;
  }
  transferStarted(
      m_transfer.receive(protocol, folder, receivesIntoFile(protocol) ? where.fileName() : QString()));
}

// An empty refusal means the transfer started; m_showsTransfer then makes showProgress read the
// transfer's own progress.
void FileSendController::transferStarted(const QString& refusal) {
  if (!refusal.isEmpty()) {
    m_services.notifier.message(m_window.data(), refusal);
    return;
  }
  m_showsTransfer = true;
  m_startUs = WeekClockUs(m_services.clock.now());
  showIdle(false);
  m_progressTimer.start();
}

void FileSendController::chooseTarget() {
  const QString now = m_window->ReceivePath->text();
  const QString path =
      receivesIntoFile(chosen(m_window->ReceiveProtocol))
          ? m_services.notifier.saveFile(m_window.data(), now,
                                         QCoreApplication::translate("FileSendController", "Все файлы (*)"))
          : m_services.notifier.chooseFolder(m_window.data(), now);
  if (!path.isEmpty()) m_window->ReceivePath->setText(path);
}

// Reached through the transfer's ended signal, including after a cancel.
void FileSendController::transferEnded() {
  m_progressTimer.stop();
  showProgress();
  showIdle(true);
}

void FileSendController::cancel() {
  // A protocol transfer takes precedence over a raw send and reports its end through
  // transferEnded.
  if (m_transfer.running()) {
    m_transfer.cancel();
    return;
  }
  if (!sending()) return;
  finish(QCoreApplication::translate("FileSendController", "передача отменена"));
}

void FileSendController::finish(const QString& why) {
  const State was = m_state;
  // Idle is set first, so writer reports that arrive during the withdrawal return early.
  m_state = State::Idle;
  m_progressTimer.stop();
  // Only a running send that ends with a reason counts its unsent bytes; a completed send passes
  // an empty reason.
  if (was != State::Idle && !why.isEmpty()) {
    const long long withdrawn = m_services.writer.withdraw(kWriterOwner);
    // With 1000 bytes in the file, 600 queued and 100 withdrawn, sent becomes 500 and 500 are
    // noted as unsent.
    const long long sent = m_queued - withdrawn;
    m_queued = sent;
    const long long unsent = m_total - sent;
    if (unsent > 0) m_services.traffic.notice(sendnotices::notSent(m_entry, unsent, m_total, why));
  }
  m_buffer.clear();
  // Returns the buffer's memory between sends.
  m_buffer.shrink_to_fit();
  showProgress();
  showIdle(true);
}

FileProgress FileSendController::progress() const {
  long long sent = m_queued;
  // What the writer still holds of ours is not sent yet.
  if (sending()) sent -= std::min(m_services.writer.pendingBytes(), m_queued);
  return fileProgress(sent, m_total, elapsedMs());
}

long long FileSendController::elapsedMs() const {
  return WeekSpanUs(m_startUs, WeekClockUs(m_services.clock.now())) / 1000;
}

void FileSendController::showProgress() {
  if (!m_window) return;
  if (m_showsTransfer) {
    const ProtocolTransfer::Progress p = m_transfer.progress();
    // Without the size, the bar only says the transfer is under way.
    m_window->Progress->setRange(0, p.total || !m_transfer.running() ? 1000 : 0);
    // With no known size, the bytes received stand in as the total.
    const FileProgress shown = fileProgress(p.bytes, p.total.value_or(p.bytes), elapsedMs());
    m_window->Progress->setValue(shown.permille);
    QString text =
        p.total
            ? QCoreApplication::translate("FileSendController", "%1 из %2 байт").arg(p.bytes).arg(*p.total)
            : QCoreApplication::translate("FileSendController", "%1 байт").arg(p.bytes);
    if (shown.bytesPerSecond)
      text += QCoreApplication::translate("FileSendController", ", %1 байт/с").arg(*shown.bytesPerSecond);
    m_window->ProgressText->setText(text);
    return;
  }
  m_window->Progress->setRange(0, 1000);
  const FileProgress p = progress();
  m_window->Progress->setValue(p.permille);
  QString text = QCoreApplication::translate("FileSendController", "%1 из %2 байт").arg(p.sent).arg(p.total);
  if (p.bytesPerSecond)
    text += QCoreApplication::translate("FileSendController", ", %1 байт/с").arg(*p.bytesPerSecond);
  // The time left is shown only while a raw send runs.
  if (sending() && p.secondsLeft)
    text += QCoreApplication::translate("FileSendController", ", осталось %1").arg(duration(*p.secondsLeft));
  m_window->ProgressText->setText(text);
}

// Locks the start, file and receive controls during a transfer, and re-checks tool availability
// when idle again. Focus goes to Start when idle and to Cancel while a transfer runs.
void FileSendController::showIdle(bool idle) {
  if (!m_window) return;
  m_window->BTStart->setEnabled(idle);
  m_window->BTCancel->setEnabled(!idle);
  m_window->FilePath->setEnabled(idle);
  m_window->BTChooseFile->setEnabled(idle);
  m_window->Protocol->setEnabled(idle);
  m_window->Receive->setEnabled(idle);
  showProtocolChoice();
  if (idle) markUnavailable();
  (idle ? m_window->BTStart : m_window->BTCancel)->setFocus();
}
