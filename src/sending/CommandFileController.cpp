#include "sending/CommandFileController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/LineCodec.h"
#include "platform/Notifier.h"
#include "sending/CommandFile.h"
#include "sending/ConsoleController.h"
#include "sending/SendModeController.h"
#include "sending/TestFile.h"
#include "transmit/TransmitController.h"
#include "ui/MacroPanel.h"

CommandFileController::CommandFileController(CommandFileControls& controls, QWidget& window,
                                             SendModeController& sendModes, ConsoleController& console,
                                             TransmitController& transmit, FileStore& files,
                                             Notifier& notifier)
    : m_controls(controls),
      m_window(window),
      m_sendModes(sendModes),
      m_console(console),
      m_transmit(transmit),
      m_files(files),
      m_notifier(notifier) {
  connect(m_controls.ButtonReadFile, &QPushButton::clicked, this,
          &CommandFileController::ButtonReadFileClick);
  connect(m_controls.OldCmdList, &QListWidget::clicked, this,
          [this](const QModelIndex& index) { OldCmdListClick(index.row()); });
  // Enter on a command does what a click does.
  m_controls.OldCmdList->installEventFilter(this);
}

bool CommandFileController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_controls.OldCmdList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_controls.OldCmdList->currentRow() >= 0) {
      OldCmdListClick(m_controls.OldCmdList->currentRow());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void CommandFileController::ButtonReadFileClick() {
  if (m_fileView)
    closeFileView();
  else
    openFileView();
}

void CommandFileController::openFileView() {
  const QString path = m_notifier.openFile(&m_window, m_lastChosen);
  if (path.isEmpty()) return;
  m_lastChosen = path;
  // A test file has its own window; the command list stays as it was.
  const FileRead start = m_files.read(QFile::encodeName(path).toStdString(), TestFile::kHeader.size() + 2);
  if (!start.missing() && !start.failed() && isTestFile(start.bytes)) {
    emit testFileChosen(path);
    return;
  }
  m_fileView = true;
  m_controls.ButtonReadFile->setText(QCoreApplication::translate("CommandFileController", "Макросы"));
  m_console.setHistoryShown(false);
  showFileView();

  CommandFileRead read = readCommandFile(m_files, QFile::encodeName(path).toStdString());
  // The file's text is read in its own encoding whatever the line's: an
  // editor's UTF-8 shows and goes out as the characters it holds.
  std::vector<std::string>& commands = read.contents.commands;
  const LineEncoding encoding = linetext::encodingOf(commands);
  if (encoding == LineEncoding::Utf8 && commands.front().starts_with(linetext::kByteOrderMark))
    commands.front().erase(0, linetext::kByteOrderMark.size());
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(commands.size()));
  for (const std::string& command : commands) shown << linecodec::toUnicode(command, encoding);
  m_controls.OldCmdList->clear();
  m_controls.OldCmdList->addItems(shown);
  m_sendModes.loadCommandFile(std::move(commands), encoding);
  // The macro panel shows the path in the name line, which the layout
  // widens while a file is loaded.
  emit commandFileShown(true, path);

  // Told last, with the view and the scheduler already in their new state:
  // the timers keep running while a notice is open.
  if (!read.ok)
    m_notifier.error(&m_window, QString::fromLocal8Bit(read.error));
  else if (read.contents.large)
    m_notifier.message(&m_window, QCoreApplication::translate("CommandFileController", "Большой файл"));
}

void CommandFileController::showFileView() {
  m_sendModes.showCyclicOption(true);
  m_controls.OldCmdList->show();
  m_controls.OldCmdList->setEnabled(true);
  m_controls.SendStart->show();
}

void CommandFileController::closeFileView() {
  m_fileView = false;
  m_controls.ButtonReadFile->setText(QCoreApplication::translate("CommandFileController", "Файл команд"));
  m_console.setHistoryShown(true);
  m_sendModes.closeCommandFile();
  // The macro panel puts its list back, and the layout the name line.
  emit commandFileShown(false, {});
  m_controls.OldCmdList->clear();
  m_sendModes.showCyclicOption(false);
  m_controls.OldCmdList->hide();
  m_controls.SendStart->hide();
}

void CommandFileController::setFileButtonShown(bool shown) {
  m_controls.ButtonReadFile->setVisible(shown);
}

void CommandFileController::OldCmdListClick(int row) {
  const std::vector<std::string>& commands = m_sendModes.scheduler().commands();
  if (row < 0 || static_cast<size_t>(row) >= commands.size()) return;
  // No second click is taken while this command is handled.
  m_controls.OldCmdList->setEnabled(false);
  const std::string command = commands[static_cast<size_t>(row)];
  if (m_sendModes.sendsOnSelect())
    m_transmit.SendPortData(m_sendModes.commandForLine(command));
  else
    m_console.putLine(linecodec::toUnicode(command, m_sendModes.commandFileEncoding()));
  m_controls.OldCmdList->setEnabled(true);
  m_console.focusLine();
}
