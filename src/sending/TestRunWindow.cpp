/*
 * Builds the test-run window as its own top-level window (Qt::Window) while keeping a parent. Each
 * control is created as a child of the window, so Qt deletes it along with the window. The public
 * pointers are set here, and the controls start empty apart from the header, the default repeat
 * count and a disabled Stop. The table's columns follow the order of TestRunWindow::Column, and
 * kColumnCount sets how many there are.
 */
#include "sending/TestRunWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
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
  setWindowTitle(QCoreApplication::translate("TestRunWindow", "Прогон теста"));

  // The object names let code and style sheets find each control by name.
  FileName = new QLabel(this);
  FileName->setObjectName("FileName");
  FileName->setToolTip(QCoreApplication::translate("TestRunWindow", "Файл теста, шаги которого ниже"));
  FileName->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Steps = new QTableWidget(0, kColumnCount, this);
  Steps->setObjectName("Steps");
  // These labels must stay in the order of the Column enum, because results are written to columns
  // by enum value; a new column needs a label here and an entry before kColumnCount.
  Steps->setHorizontalHeaderLabels({QCoreApplication::translate("TestRunWindow", "Шаг"),
                                    QCoreApplication::translate("TestRunWindow", "Команда"),
                                    QCoreApplication::translate("TestRunWindow", "Ожидание"),
                                    QCoreApplication::translate("TestRunWindow", "Итог"),
                                    QCoreApplication::translate("TestRunWindow", "Отклик, мс"),
                                    QCoreApplication::translate("TestRunWindow", "Конец, мс"),
                                    QCoreApplication::translate("TestRunWindow", "Ответ")});
  // The cells are for display only: verdicts, times and answers are written into them by code,
  // never typed by the user.
  Steps->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Steps->setSelectionBehavior(QAbstractItemView::SelectRows);
  Steps->horizontalHeader()->setStretchLastSection(true);
  Steps->verticalHeader()->setVisible(false);
  // With word wrap off, each row stays one line high; a long answer is cut at the edge of the last
  // column, which stretches to fill the width.
  Steps->setWordWrap(false);
  Steps->setToolTip(QCoreApplication::translate(
      "TestRunWindow", "Шаги файла по порядку; после прогона у каждого итог, время ответа и сам ответ"));

  StopAtFailure =
      new QCheckBox(QCoreApplication::translate("TestRunWindow", "Остановиться на &первой ошибке"), this);
  StopAtFailure->setObjectName("StopAtFailure");
  StopAtFailure->setToolTip(QCoreApplication::translate(
      "TestRunWindow", "Прогон заканчивается на первом шаге с итогом FAIL или TIMEOUT"));

  Repeat = new QSpinBox(this);
  Repeat->setObjectName("Repeat");
  // Zero is the lowest value, so the spin box shows the special text in place of 0; any value from
  // 1 up is a round count.
  Repeat->setRange(0, 1000000);
  Repeat->setValue(1);
  Repeat->setSpecialValueText(QCoreApplication::translate("TestRunWindow", "до остановки"));
  Repeat->setToolTip(
      QCoreApplication::translate("TestRunWindow", "Сколько раз пройти все шаги; 0 — до нажатия «Стоп»"));
  auto* repeatLabel = new QLabel(QCoreApplication::translate("TestRunWindow", "&Повторов:"), this);
  // The buddy lets the "&" shortcut in the label move the focus to the spin box.
  repeatLabel->setBuddy(Repeat);

  BTStart = new QPushButton(QCoreApplication::translate("TestRunWindow", "&Старт"), this);
  BTStart->setObjectName("BTStart");
  BTStart->setToolTip(
      QCoreApplication::translate("TestRunWindow", "Отправить команды шаг за шагом и проверить ответы"));
  // As the default button, Start is pressed by Enter.
  BTStart->setDefault(true);
  BTStop = new QPushButton(QCoreApplication::translate("TestRunWindow", "С&топ"), this);
  BTStop->setObjectName("BTStop");
  BTStop->setToolTip(QCoreApplication::translate(
      "TestRunWindow", "Прервать прогон; шаг, что ждёт ответа, остаётся без итога"));
  // Stop starts disabled; nothing here switches the two buttons, so whoever runs the test must
  // enable and disable them.
  BTStop->setEnabled(false);

  // The bar keeps Qt's default range until it is set; a range of 0 to 0 shows Qt's busy indicator.
  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  Progress->setToolTip(QCoreApplication::translate("TestRunWindow", "Пройдено шагов из всех повторов"));
  Summary = new QLabel(this);
  Summary->setObjectName("Summary");
  Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Summary->setToolTip(
      QCoreApplication::translate("TestRunWindow", "Итог прогона: пройдено, не пройдено, общее время"));

  auto* options = new QHBoxLayout;
  options->addWidget(StopAtFailure);
  // The stretch pushes the repeat count and the buttons to the right, leaving the checkbox on the
  // left.
  options->addStretch(1);
  options->addWidget(repeatLabel);
  options->addWidget(Repeat);
  options->addWidget(BTStart);
  options->addWidget(BTStop);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FileName);
  // Stretch factor 1 gives the table all the extra height when the window is resized.
  layout->addWidget(Steps, 1);
  layout->addLayout(options);
  layout->addWidget(Progress);
  layout->addWidget(Summary);
  resize(760, 420);
}
