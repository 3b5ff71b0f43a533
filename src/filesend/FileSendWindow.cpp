#include "filesend/FileSendWindow.h"

#include <QCheckBox>
#include <QComboBox>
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

QSpinBox* delayField(QWidget* parent, const QString& name, int most) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  field->setRange(0, most);
  field->setSuffix(" мс");
  field->setAccelerated(true);
  return field;
}

QComboBox* protocolChoice(QWidget* parent, const QString& name,
                          const std::vector<TransferProtocol>& protocols) {
  auto* choice = new QComboBox(parent);
  choice->setObjectName(name);
  for (TransferProtocol protocol : protocols)
    choice->addItem(QString::fromStdString(protocolName(protocol)), static_cast<int>(protocol));
  return choice;
}

}  // namespace

FileSendWindow::FileSendWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FileSendWindow");
  setWindowTitle("Отправка файла");

  FilePath = new QLineEdit(this);
  FilePath->setObjectName("FilePath");
  BTChooseFile = new QPushButton("&Обзор…", this);
  BTChooseFile->setObjectName("BTChooseFile");
  auto* fileLabel = new QLabel("&Файл:", this);
  fileLabel->setBuddy(FilePath);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileLabel);
  fileRow->addWidget(FilePath, 1);
  fileRow->addWidget(BTChooseFile);

  Protocol = protocolChoice(this, "Protocol", sendProtocols());
  auto* protocolLabel = new QLabel("&Протокол:", this);
  protocolLabel->setBuddy(Protocol);
  auto* protocolRow = new QHBoxLayout;
  protocolRow->addWidget(protocolLabel);
  protocolRow->addWidget(Protocol, 1);

  Pacing = new QGroupBox("Темп", this);
  Pacing->setObjectName("Pacing");
  CharDelay = delayField(Pacing, "CharDelay", FilePacing::kMaxCharDelayMs);
  LineDelay = delayField(Pacing, "LineDelay", FilePacing::kMaxLineDelayMs);
  AfterAnswer = new QCheckBox("Строка за строкой, после &ответа", Pacing);
  AfterAnswer->setObjectName("AfterAnswer");
  auto* pacing = new QFormLayout(Pacing);
  pacing->addRow("Пауза после &символа:", CharDelay);
  pacing->addRow("Пауза после &конца строки:", LineDelay);
  pacing->addRow(AfterAnswer);

  LogBytes = new QCheckBox("Показывать &байты в журнале", this);
  LogBytes->setObjectName("LogBytes");

  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  Progress->setRange(0, 1000);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  ProgressText = new QLabel(this);
  ProgressText->setObjectName("ProgressText");

  BTStart = new QPushButton("&Начать", this);
  BTStart->setObjectName("BTStart");
  BTStart->setDefault(true);
  BTCancel = new QPushButton("О&тменить", this);
  BTCancel->setObjectName("BTCancel");
  BTCancel->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BTStart);
  buttons->addWidget(BTCancel);

  Receive = new QGroupBox("Приём", this);
  Receive->setObjectName("Receive");
  ReceiveProtocol = protocolChoice(Receive, "ReceiveProtocol", receiveProtocols());
  ReceivePath = new QLineEdit(Receive);
  ReceivePath->setObjectName("ReceivePath");
  BTChooseTarget = new QPushButton("Об&зор…", Receive);
  BTChooseTarget->setObjectName("BTChooseTarget");
  BTReceive = new QPushButton("П&ринять", Receive);
  BTReceive->setObjectName("BTReceive");
  auto* target = new QHBoxLayout;
  target->addWidget(ReceivePath, 1);
  target->addWidget(BTChooseTarget);
  auto* receiveRow = new QHBoxLayout;
  receiveRow->addWidget(ReceiveProtocol, 1);
  receiveRow->addWidget(BTReceive);
  auto* receive = new QFormLayout(Receive);
  // A row whose field is a layout gets no buddy of its own: the labels are
  // given theirs, so their letters reach the fields.
  auto* receiveProtocolLabel = new QLabel("Протоко&л:", Receive);
  receiveProtocolLabel->setBuddy(ReceiveProtocol);
  auto* targetLabel = new QLabel("К&уда:", Receive);
  targetLabel->setBuddy(ReceivePath);
  receive->addRow(receiveProtocolLabel, receiveRow);
  receive->addRow(targetLabel, target);

  // What each control does, on hover.
  FilePath->setToolTip("Файл, который уйдёт в порт (можно бросить файл на строку консоли)");
  BTChooseFile->setToolTip("Выбрать файл");
  Protocol->setToolTip("Без протокола: байты файла как есть; XMODEM и YMODEM: через программы lrzsz");
  CharDelay->setToolTip("Пауза после каждого байта, для устройства без управления потоком");
  LineDelay->setToolTip("Пауза после каждого конца строки (CR или LF)");
  AfterAnswer->setToolTip("Каждая строка уходит после ответа устройства, как файл команд «После ответа»");
  LogBytes->setToolTip("Показывать в журнале и сами байты файла, а не только одну запись о нём");
  BTStart->setToolTip("Начать отправку");
  BTCancel->setToolTip("Остановить передачу; журнал скажет, что не ушло");
  ReceiveProtocol->setToolTip("Протокол, которым устройство пришлёт файл");
  ReceivePath->setToolTip("Куда сохранить: файл для XMODEM, папка для остальных");
  BTChooseTarget->setToolTip("Выбрать, куда сохранить");

  auto* column = new QVBoxLayout(this);
  column->addLayout(fileRow);
  column->addLayout(protocolRow);
  column->addWidget(Pacing);
  column->addWidget(LogBytes);
  column->addWidget(Progress);
  column->addWidget(ProgressText);
  column->addLayout(buttons);
  column->addWidget(Receive);
  resize(420, sizeHint().height());
}
