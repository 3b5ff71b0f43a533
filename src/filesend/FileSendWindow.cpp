/*
 * Builds the file window's controls and lays them out in one column: the file row, the send
 * protocol, the pacing group, the log-bytes box, the progress bar with its text line, the start
 * and cancel buttons, and the receive group. Every control is stored in a public field under a
 * fixed object name, and this constructor connects no signals, so another class must wire the
 * buttons and read the fields. The spin boxes' limits are the same maxima FilePacing clamps to,
 * and the bar's range is FileProgress's permille scale.
 */
#include "filesend/FileSendWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "filesend/FileSendPlan.h"
#include "filesend/TransferTools.h"

namespace {

// Each delay field runs from 0 to the given maximum in milliseconds. Acceleration speeds up the
// steps while an arrow is held, which helps with the 10 000 ms line delay.
QSpinBox* delayField(QWidget* parent, const QString& name, int most) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  field->setRange(0, most);
  field->setSuffix(QCoreApplication::translate("FileSendWindow", " мс"));
  field->setAccelerated(true);
  return field;
}

// Each item keeps its protocol's integer value as item data, so the chosen protocol can be read
// back without relying on the item text. Items appear in the order of the given list.
QComboBox* protocolChoice(QWidget* parent, const QString& name,
                          const std::vector<TransferProtocol>& protocols) {
  auto* choice = new QComboBox(parent);
  choice->setObjectName(name);
  for (TransferProtocol protocol : protocols)
    choice->addItem(QString::fromStdString(protocolName(protocol)), static_cast<int>(protocol));
  return choice;
}

}  // namespace

// The Qt::Window flag makes this a separate top-level window even though it has a parent, and it
// is destroyed along with that parent.
FileSendWindow::FileSendWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FileSendWindow");
  setWindowTitle(QCoreApplication::translate("FileSendWindow", "Отправка файла"));

  FilePath = new QLineEdit(this);
  FilePath->setObjectName("FilePath");
  // The "&" marks the Alt letter in the label, and "…" shows that the button opens a chooser.
  BTChooseFile = new QPushButton(QCoreApplication::translate("FileSendWindow", "&Обзор…"), this);
  BTChooseFile->setObjectName("BTChooseFile");
  auto* fileLabel = new QLabel(QCoreApplication::translate("FileSendWindow", "&Файл:"), this);
  // With a buddy, the label's Alt letter moves focus to the path field.
  fileLabel->setBuddy(FilePath);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileLabel);
  fileRow->addWidget(FilePath, 1);
  fileRow->addWidget(BTChooseFile);

  // The send list comes from sendProtocols(), and the receive group below uses receiveProtocols(),
  // so the two choices can offer different protocols.
  Protocol = protocolChoice(this, "Protocol", sendProtocols());
  auto* protocolLabel = new QLabel(QCoreApplication::translate("FileSendWindow", "&Протокол:"), this);
  protocolLabel->setBuddy(Protocol);
  auto* protocolRow = new QHBoxLayout;
  protocolRow->addWidget(protocolLabel);
  protocolRow->addWidget(Protocol, 1);

  Pacing = new QGroupBox(QCoreApplication::translate("FileSendWindow", "Темп"), this);
  Pacing->setObjectName("Pacing");
  // These limits equal FilePacing's maxima, so the fields cannot hold a value that FileSendPlan
  // would clamp.
  CharDelay = delayField(Pacing, "CharDelay", FilePacing::kMaxCharDelayMs);
  LineDelay = delayField(Pacing, "LineDelay", FilePacing::kMaxLineDelayMs);
  AfterAnswer = new QCheckBox(
      QCoreApplication::translate("FileSendWindow", "Строка за строкой, после &ответа"), Pacing);
  AfterAnswer->setObjectName("AfterAnswer");
  // Creating the form layout with Pacing as its parent installs it as the group's layout.
  auto* pacing = new QFormLayout(Pacing);
  pacing->addRow(QCoreApplication::translate("FileSendWindow", "Пауза после &символа:"), CharDelay);
  pacing->addRow(QCoreApplication::translate("FileSendWindow", "Пауза после &конца строки:"), LineDelay);
  pacing->addRow(AfterAnswer);

  LogBytes =
      new QCheckBox(QCoreApplication::translate("FileSendWindow", "Показывать &байты в журнале"), this);
  LogBytes->setObjectName("LogBytes");

  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  // The range 0..1000 matches FileProgress::permille, so a permille value can be set on the bar
  // directly.
  Progress->setRange(0, 1000);
  Progress->setValue(0);
  // The bar's own percentage text is hidden because ProgressText carries the bytes, rate and time
  // left.
  Progress->setTextVisible(false);
  ProgressText = new QLabel(this);
  ProgressText->setObjectName("ProgressText");

  BTStart = new QPushButton(QCoreApplication::translate("FileSendWindow", "&Начать"), this);
  BTStart->setObjectName("BTStart");
  // As the default button, "Начать" is pressed by Enter when the window has focus.
  BTStart->setDefault(true);
  BTCancel = new QPushButton(QCoreApplication::translate("FileSendWindow", "О&тменить"), this);
  BTCancel->setObjectName("BTCancel");
  // Cancel starts disabled because nothing is running when the window is built.
  BTCancel->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BTStart);
  buttons->addWidget(BTCancel);

  Receive = new QGroupBox(QCoreApplication::translate("FileSendWindow", "Приём"), this);
  Receive->setObjectName("Receive");
  ReceiveProtocol = protocolChoice(Receive, "ReceiveProtocol", receiveProtocols());
  ReceivePath = new QLineEdit(Receive);
  ReceivePath->setObjectName("ReceivePath");
  BTChooseTarget = new QPushButton(QCoreApplication::translate("FileSendWindow", "Об&зор…"), Receive);
  BTChooseTarget->setObjectName("BTChooseTarget");
  BTReceive = new QPushButton(QCoreApplication::translate("FileSendWindow", "П&ринять"), Receive);
  BTReceive->setObjectName("BTReceive");
  auto* target = new QHBoxLayout;
  target->addWidget(ReceivePath, 1);
  target->addWidget(BTChooseTarget);
  auto* receiveRow = new QHBoxLayout;
  receiveRow->addWidget(ReceiveProtocol, 1);
  receiveRow->addWidget(BTReceive);
  // The receive group's form layout takes a layout, not a single widget, as the field in each of
  // its rows.
  auto* receive = new QFormLayout(Receive);
  // A row whose field is a layout gets no buddy of its own: the labels are
  // given theirs, so their letters reach the fields.
  auto* receiveProtocolLabel =
      new QLabel(QCoreApplication::translate("FileSendWindow", "Протоко&л:"), Receive);
  receiveProtocolLabel->setBuddy(ReceiveProtocol);
  auto* targetLabel = new QLabel(QCoreApplication::translate("FileSendWindow", "К&уда:"), Receive);
  targetLabel->setBuddy(ReceivePath);
  receive->addRow(receiveProtocolLabel, receiveRow);
  receive->addRow(targetLabel, target);

  // What each control does, on hover.
  FilePath->setToolTip(QCoreApplication::translate(
      "FileSendWindow", "Файл, который уйдёт в порт (можно бросить файл на строку консоли)"));
  BTChooseFile->setToolTip(QCoreApplication::translate("FileSendWindow", "Выбрать файл"));
  Protocol->setToolTip(QCoreApplication::translate(
      "FileSendWindow", "Без протокола: байты файла как есть; XMODEM и YMODEM: через программы lrzsz"));
  CharDelay->setToolTip(QCoreApplication::translate(
      "FileSendWindow", "Пауза после каждого байта, для устройства без управления потоком"));
  LineDelay->setToolTip(
      QCoreApplication::translate("FileSendWindow", "Пауза после каждого конца строки (CR или LF)"));
  AfterAnswer->setToolTip(QCoreApplication::translate(
      "FileSendWindow", "Каждая строка уходит после ответа устройства, как файл команд «После ответа»"));
  LogBytes->setToolTip(QCoreApplication::translate(
      "FileSendWindow", "Показывать в журнале и сами байты файла, а не только одну запись о нём"));
  BTStart->setToolTip(QCoreApplication::translate("FileSendWindow", "Начать отправку"));
  BTCancel->setToolTip(
      QCoreApplication::translate("FileSendWindow", "Остановить передачу; журнал скажет, что не ушло"));
  ReceiveProtocol->setToolTip(
      QCoreApplication::translate("FileSendWindow", "Протокол, которым устройство пришлёт файл"));
  ReceivePath->setToolTip(
      QCoreApplication::translate("FileSendWindow", "Куда сохранить: файл для XMODEM, папка для остальных"));
  BTChooseTarget->setToolTip(QCoreApplication::translate("FileSendWindow", "Выбрать, куда сохранить"));

  // The column's order fixes the window's top-to-bottom order, with the receive group last.
  auto* column = new QVBoxLayout(this);
  column->addLayout(fileRow);
  column->addLayout(protocolRow);
  column->addWidget(Pacing);
  column->addWidget(LogBytes);
  column->addWidget(Progress);
  column->addWidget(ProgressText);
  column->addLayout(buttons);
  column->addWidget(Receive);
  // The width is fixed at 420, and the height comes from the size hint so every row fits.
  resize(420, sizeHint().height());
}
