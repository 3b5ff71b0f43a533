#include "sending/CommandFileController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "sending/CommandFile.h"
#include "sending/ConsoleController.h"
#include "sending/SendModeController.h"
#include "transmit/TransmitController.h"
#include "ui/TForm1.h"
#include "ui/layout/LayoutApplier.h"

CommandFileController::CommandFileController(TForm1& form, SendModeController& sendModes,
                                             ConsoleController& console, TransmitController& transmit,
                                             FileStore& files, Notifier& notifier)
    : m_form(form),
      m_sendModes(sendModes),
      m_console(console),
      m_transmit(transmit),
      m_files(files),
      m_notifier(notifier) {
  connect(form.ButtonReadFile, &QPushButton::clicked, this, &CommandFileController::ButtonReadFileClick);
  connect(form.OldCmdList, &QListWidget::clicked, this,
          [this](const QModelIndex& index) { OldCmdListClick(index.row()); });
  // Enter on a command does what a click does.
  form.OldCmdList->installEventFilter(this);
}

bool CommandFileController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_form.OldCmdList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_form.OldCmdList->currentRow() >= 0) {
      OldCmdListClick(m_form.OldCmdList->currentRow());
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
  const QString path = m_notifier.openFile(&m_form, m_lastChosen);
  if (path.isEmpty()) return;
  m_lastChosen = path;
  m_fileView = true;
  m_form.ButtonReadFile->setText(QStringLiteral("Макросы"));
  m_console.setHistoryShown(false);
  showFileView(path);

  const CommandFileRead read = readCommandFile(m_files, QFile::encodeName(path).toStdString());
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(read.contents.commands.size()));
  for (const std::string& command : read.contents.commands) shown << Cp1251::toUnicode(command);
  m_form.OldCmdList->clear();
  m_form.OldCmdList->addItems(shown);
  m_sendModes.loadCommandFile(read.contents.commands);
  // The layout widens the name line for the path while a file is loaded.
  m_form.layoutApplier().FormCanResize();
  emit commandFileShown(true);

  // Told last, with the view and the scheduler already in their new state:
  // the timers keep running while a notice is open.
  if (!read.ok)
    m_notifier.error(&m_form, QString::fromLocal8Bit(read.error));
  else if (read.contents.large)
    m_notifier.message(&m_form, QStringLiteral("Большой файл"));
}

void CommandFileController::showFileView(const QString& path) {
  TForm1& f = m_form;
  f.CBLists->hide();
  m_nameHint = f.STListName->toolTip();
  f.STListName->setToolTip({});
  f.ListInc->hide();
  f.ListDec->hide();
  f.CiklSend->show();
  f.CiklSend->setEnabled(SendScheduler::effectsOf(m_sendModes.scheduler().mode()).ciklSendEnabled);
  f.STListName->show();
  f.OldCmdList->show();
  f.OldCmdList->setEnabled(true);
  f.EditAllCmd->hide();
  f.SendStart->show();
  f.RBName->hide();
  f.RbData->hide();
  f.STListName->setText(path);
}

void CommandFileController::closeFileView() {
  TForm1& f = m_form;
  m_fileView = false;
  f.ButtonReadFile->setText(QStringLiteral("Файл команд"));
  m_console.setHistoryShown(true);
  m_sendModes.closeCommandFile();
  // The macro panel puts the name of its list back.
  emit commandFileShown(false);
  f.OldCmdList->clear();

  f.STListName->setToolTip(m_nameHint);
  f.layoutApplier().FormCanResize();
  f.ListInc->show();
  f.ListDec->show();
  f.CiklSend->hide();
  f.OldCmdList->hide();
  f.STListName->hide();
  f.EditAllCmd->show();
  f.SendStart->hide();
  f.CBLists->show();
  f.RBName->show();
  f.RbData->show();
}

void CommandFileController::OldCmdListClick(int row) {
  const std::vector<std::string>& commands = m_sendModes.scheduler().commands();
  if (row < 0 || static_cast<size_t>(row) >= commands.size()) return;
  TForm1& f = m_form;
  // No second click is taken while this command is handled.
  f.OldCmdList->setEnabled(false);
  const std::string command = commands[static_cast<size_t>(row)];
  if (f.RBSel->isChecked())
    m_transmit.SendPortData(command);
  else
    f.MainStrCmd->setText(Cp1251::toUnicode(command));
  f.OldCmdList->setEnabled(true);
  f.MainStrCmd->setFocus();
}
