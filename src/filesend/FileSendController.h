#pragma once
// FileSendController: sending a file to the port as its bytes. It owns the
// line bar's "Файл…" button (FileSendControls), which opens the window
// (FileSendWindow), and the transfer under way. A file dropped on the
// console line opens the same window with that file (Terminal wires the
// console's drop here).
//
// The file is read as it is sent: one window of it at a time through the
// FileStore (FileSendPlan says how much, and cuts it into the writer's
// steps with the pacing's waits), handed to the PortWriter as the writer's
// lines of this owner, and the next window is read only when the writer
// runs low (PortWriter::runningLow) or has drained; so neither the program
// nor the writer ever holds more than two windows of the file, whatever
// its size. With "after each answer" the
// next line waits for a rendered packet that comes once the line is out
// (ReceiveController::packetRendered, wired by Terminal).
//
// The log shows the transfer as one sent entry, "Файл NAME : N байт", and
// counts every byte into TX as it is handed over; with "Показывать байты в
// журнале" ticked each window's bytes are also shown, as the output mode
// spells them. Cancel takes the file's lines back from the writer and
// says in the log how many bytes did not go out; a port that closes or a
// device that stops taking bytes ends the transfer the same way, after the
// writer's own report. A file that cannot be read is reported with the
// system's text; what was sent stays sent.
//
// With a protocol chosen, or for a receive, the file goes through a tool of
// lrzsz instead (ProtocolTransfer); this controller starts it, shows its
// progress in the same bar and greys the protocols whose tool is missing
// each time the window opens.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "filesend/FileSendPlan.h"
#include "filesend/ProtocolTransfer.h"

class Clock;
class FileSendWindow;
class FileStore;
class LogView;
class Notifier;
class QComboBox;
class ReceiveController;
class PortWriter;
class QPushButton;
class QWidget;
class SerialLink;
class TrafficLog;
struct FileSendControls;

class FileSendController : public QObject {
  Q_OBJECT
 public:
  // The writer's owner number of the file's lines.
  static constexpr int kWriterOwner = 1;
  // How often the progress line is redrawn while bytes go out.
  static constexpr int kProgressMs = 250;

  struct Services {
    SerialLink& link;
    PortWriter& writer;
    TrafficLog& traffic;
    LogView& log;
    FileStore& files;
    Notifier& notifier;
    Clock& clock;
    ReceiveController& receive;
  };

  FileSendController(FileSendControls& controls, QWidget& form, Services services);
  ~FileSendController() override;

  // The "Файл…" button: shows the window, made when first opened.
  void open();
  // A file dropped on the console line: the window with that file.
  void openWithFile(const QString& path);
  // "Начать": the file, raw or with the protocol chosen.
  void start();
  // "Принять": a file or files with the receive protocol chosen.
  void receive();
  void cancel();
  bool sending() const { return m_state != State::Idle || m_transfer.running(); }

  // Every rendered received packet: an answer to the line sent last.
  void packetRendered();
  // The writer's queue has gone empty.
  void writerDrained();
  // The writer is running low: the next window goes in behind what is
  // still going out, so a fast line never waits for the file to be read.
  void writerRunningLow();

  QPushButton* openButton() { return m_button; }
  // Null until first opened. A child of the main window, which it stays
  // over.
  FileSendWindow* window();
  FileProgress progress() const;
  ProtocolTransfer& transfer() { return m_transfer; }

 private:
  enum class State { Idle, Sending, AwaitingAnswer };

  void ensureWindow();
  void chooseFile();
  // Hands the writer the next window (or line) of the file; ends the
  // transfer at the file's end.
  void sendNext();
  // Ends the transfer: `why` empty when all went out, else the reason the
  // rest did not.
  void finish(const QString& why);
  bool fileAllQueued() const { return m_readTo >= m_total && m_buffer.empty(); }
  void showProgress();
  void showIdle(bool idle);
  void chooseTarget();
  // Greys the protocols whose tool is not installed, with the reason.
  void markUnavailable();
  void showProtocolChoice();
  TransferProtocol chosen(const QComboBox* choice) const;
  // A protocol transfer has started, or was refused for `refusal`.
  void transferStarted(const QString& refusal);
  void transferEnded();
  long long elapsedMs() const;

  QWidget& m_form;
  Services m_services;
  QPushButton* m_button = nullptr;
  QPointer<FileSendWindow> m_window;
  QTimer m_progressTimer;
  ProtocolTransfer m_transfer;
  // The bar shows the last protocol transfer, not the last raw one.
  bool m_showsTransfer = false;

  State m_state = State::Idle;
  std::unique_ptr<FileSendPlan> m_plan;
  std::string m_path;
  std::string m_entry;  // "Файл NAME : N байт": names the transfer in the log and in the writer's notices
  std::string m_buffer;  // read from the file, not yet handed over
  long long m_total = 0;
  long long m_readTo = 0;  // the file's bytes read so far
  long long m_queued = 0;  // handed to the writer
  long long m_startUs = 0;
  long long m_cuts = 0;  // the writer's abandonments when the last window was handed over
  bool m_answered = false;
  bool m_showBytes = false;
};
