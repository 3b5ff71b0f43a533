#include "filesend/FileSendWindow.h"

#include <QCheckBox>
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

namespace {

QSpinBox* delayField(QWidget* parent, const QString& name, int most) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  field->setRange(0, most);
  field->setSuffix(" мс");
  field->setAccelerated(true);
  return field;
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

  auto* column = new QVBoxLayout(this);
  column->addLayout(fileRow);
  column->addWidget(Pacing);
  column->addWidget(LogBytes);
  column->addWidget(Progress);
  column->addWidget(ProgressText);
  column->addLayout(buttons);
  resize(420, sizeHint().height());
}
