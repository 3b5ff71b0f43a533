/*
 * Lays out the journal window in three stacked rows plus a status line: the file row, the look
 * row, and a bottom row with progress, export and cancel. The LogWindow between them takes the
 * spare height. Every widget is a public member, and each gets an object name and a translated
 * tooltip. The only behaviour it wires itself is enabling ViewSince from ViewTime. Everything else
 * is left for the owner to connect.
 */
#include "journal/JournalViewWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/LogWindow.h"

namespace {

// This is the spin box's upper bound, in milliseconds.
constexpr int kMostSeparationMs = 60000;

// The buddy makes the label's & mnemonic move focus to the given widget.
QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// The Qt::Window flag makes this a separate top-level window even though it has a parent, so it is
// still destroyed with that parent.
JournalViewWindow::JournalViewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("JournalViewWindow");
  setWindowTitle(QCoreApplication::translate("JournalViewWindow", "Журнал обмена"));
  resize(760, 520);

  FilePath = new QLineEdit(this);
  FilePath->setObjectName("FilePath");
  // The path is only shown here; the file changes through BTOpen.
  FilePath->setReadOnly(true);
  FilePath->setToolTip(QCoreApplication::translate("JournalViewWindow", "Файл журнала, который показан"));
  BTOpen = new QPushButton(QCoreApplication::translate("JournalViewWindow", "&Открыть…"), this);
  BTOpen->setObjectName("BTOpen");
  BTOpen->setToolTip(QCoreApplication::translate("JournalViewWindow",
                                                 "Открыть другой журнал: этого запуска или более раннего"));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(labelFor(this, QCoreApplication::translate("JournalViewWindow", "&Файл:"), FilePath));
  fileRow->addWidget(FilePath, 1);
  fileRow->addWidget(BTOpen);

  ViewAscii = new QRadioButton("&ASCII", this);
  ViewAscii->setObjectName("ViewAscii");
  // Both radio buttons share this parent and are auto-exclusive, so checking ASCII here leaves HEX
  // unchecked.
  ViewAscii->setChecked(true);
  ViewAscii->setToolTip(QCoreApplication::translate("JournalViewWindow", "Принятые пакеты как текст"));
  ViewHex = new QRadioButton("&HEX", this);
  ViewHex->setObjectName("ViewHex");
  ViewHex->setToolTip(
      QCoreApplication::translate("JournalViewWindow", "Принятые пакеты как шестнадцатеричные байты"));
  ViewTime = new QCheckBox(QCoreApplication::translate("JournalViewWindow", "&Время"), this);
  ViewTime->setObjectName("ViewTime");
  ViewTime->setToolTip(
      QCoreApplication::translate("JournalViewWindow", "Время каждой записи, как TIME + в главном окне"));
  ViewSince = new QCheckBox(QCoreApplication::translate("JournalViewWindow", "от пре&дыдущей"), this);
  ViewSince->setObjectName("ViewSince");
  // ViewSince starts disabled to match ViewTime starting unchecked; the connection below then
  // keeps its enabled state equal to ViewTime's.
  ViewSince->setEnabled(false);
  ViewSince->setToolTip(QCoreApplication::translate(
      "JournalViewWindow",
      "Время, прошедшее от предыдущей записи (секунды и микросекунды), вместо времени суток"));
  connect(ViewTime, &QCheckBox::toggled, ViewSince, &QWidget::setEnabled);
  Separation = new QSpinBox(this);
  Separation->setObjectName("Separation");
  // The range is 0 to 60000 ms; a value set outside it is clamped by QSpinBox.
  Separation->setRange(0, kMostSeparationMs);
  Separation->setSuffix(QCoreApplication::translate("JournalViewWindow", " мс"));
  // Holding an arrow speeds up the stepping across this wide range.
  Separation->setAccelerated(true);
  Separation->setToolTip(QCoreApplication::translate(
      "JournalViewWindow",
      "Время разделения пакетов: принятые байты становятся пакетом, когда линия молчит дольше этого"));
  ViewFilter = new QLineEdit(this);
  ViewFilter->setObjectName("ViewFilter");
  ViewFilter->setToolTip(QCoreApplication::translate(
      "JournalViewWindow", "Показывать только записи, в которых есть этот текст; пусто — все"));
  auto* lookRow = new QHBoxLayout;
  lookRow->addWidget(ViewAscii);
  lookRow->addWidget(ViewHex);
  lookRow->addWidget(ViewTime);
  lookRow->addWidget(ViewSince);
  lookRow->addSpacing(12);
  lookRow->addWidget(
      labelFor(this, QCoreApplication::translate("JournalViewWindow", "&Разделение:"), Separation));
  lookRow->addWidget(Separation);
  lookRow->addSpacing(12);
  lookRow->addWidget(
      labelFor(this, QCoreApplication::translate("JournalViewWindow", "Фи&льтр:"), ViewFilter));
  // A stretch of 1 lets the filter field take the row's spare width.
  lookRow->addWidget(ViewFilter, 1);

  View = new LogWindow(this);
  View->setObjectName("JournalView");
  View->setToolTip(QCoreApplication::translate(
      "JournalViewWindow", "Журнал так, как его показал бы лог с этими настройками; Ctrl+F — поиск"));

  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  // Progress is in tenths of a percent, so 1000 means the whole journal.
  Progress->setRange(0, 1000);
  Progress->setTextVisible(false);
  Progress->setToolTip(QCoreApplication::translate("JournalViewWindow", "Сколько журнала прочитано"));
  Status = new QLabel(this);
  Status->setObjectName("Status");
  BTExportText = new QPushButton(QCoreApplication::translate("JournalViewWindow", "&Текст…"), this);
  BTExportText->setObjectName("BTExportText");
  BTExportText->setToolTip(QCoreApplication::translate(
      "JournalViewWindow", "Сохранить журнал в UTF-8 так, как он показан, весь, а не только видимое"));
  BTExportCsv = new QPushButton("&CSV…", this);
  BTExportCsv->setObjectName("BTExportCsv");
  BTExportCsv->setToolTip(QCoreApplication::translate(
      "JournalViewWindow", "Сохранить журнал как CSV: время, направление, байты в HEX, текст"));
  BTCancel = new QPushButton(QCoreApplication::translate("JournalViewWindow", "Отм&енить"), this);
  BTCancel->setObjectName("BTCancel");
  // Cancel stays disabled until a pass starts.
  BTCancel->setEnabled(false);
  BTCancel->setToolTip(
      QCoreApplication::translate("JournalViewWindow", "Прервать чтение или сохранение журнала"));
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(Progress, 1);
  bottomRow->addWidget(BTExportText);
  bottomRow->addWidget(BTExportCsv);
  bottomRow->addWidget(BTCancel);

  // Passing this sets the column as the window's layout. The View's stretch of 1 gives it the
  // extra height when resizing.
  auto* column = new QVBoxLayout(this);
  column->addLayout(fileRow);
  column->addLayout(lookRow);
  column->addWidget(View, 1);
  column->addLayout(bottomRow);
  column->addWidget(Status);
}
