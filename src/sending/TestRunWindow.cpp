#include "sending/TestRunWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

TestRunWindow::TestRunWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TestRunWindow");
  setWindowTitle("Прогон теста");

  FileName = new QLabel(this);
  FileName->setObjectName("FileName");
  FileName->setToolTip("Файл теста, шаги которого ниже");
  FileName->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Steps = new QTableWidget(0, kColumnCount, this);
  Steps->setObjectName("Steps");
  Steps->setHorizontalHeaderLabels(
      {"Шаг", "Команда", "Ожидание", "Итог", "Отклик, мс", "Конец, мс", "Ответ"});
  Steps->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Steps->setSelectionBehavior(QAbstractItemView::SelectRows);
  Steps->horizontalHeader()->setStretchLastSection(true);
  Steps->verticalHeader()->setVisible(false);
  Steps->setWordWrap(false);
  Steps->setToolTip("Шаги файла по порядку; после прогона у каждого итог, время ответа и сам ответ");

  StopAtFailure = new QCheckBox("Остановиться на &первой ошибке", this);
  StopAtFailure->setObjectName("StopAtFailure");
  StopAtFailure->setToolTip("Прогон заканчивается на первом шаге с итогом FAIL или TIMEOUT");

  Repeat = new QSpinBox(this);
  Repeat->setObjectName("Repeat");
  Repeat->setRange(0, 1000000);
  Repeat->setValue(1);
  Repeat->setSpecialValueText("до остановки");
  Repeat->setToolTip("Сколько раз пройти все шаги; 0 — до нажатия «Стоп»");
  auto* repeatLabel = new QLabel("&Повторов:", this);
  repeatLabel->setBuddy(Repeat);

  BTStart = new QPushButton("&Старт", this);
  BTStart->setObjectName("BTStart");
  BTStart->setToolTip("Отправить команды шаг за шагом и проверить ответы");
  BTStart->setDefault(true);
  BTStop = new QPushButton("С&топ", this);
  BTStop->setObjectName("BTStop");
  BTStop->setToolTip("Прервать прогон; шаг, что ждёт ответа, остаётся без итога");
  BTStop->setEnabled(false);

  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  Progress->setToolTip("Пройдено шагов из всех повторов");
  Summary = new QLabel(this);
  Summary->setObjectName("Summary");
  Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Summary->setToolTip("Итог прогона: пройдено, не пройдено, общее время");

  auto* options = new QHBoxLayout;
  options->addWidget(StopAtFailure);
  options->addStretch(1);
  options->addWidget(repeatLabel);
  options->addWidget(Repeat);
  options->addWidget(BTStart);
  options->addWidget(BTStop);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FileName);
  layout->addWidget(Steps, 1);
  layout->addLayout(options);
  layout->addWidget(Progress);
  layout->addWidget(Summary);
  resize(760, 420);
}
