/*
 * Builds the lower panel of the main window: a frame from the design geometry, then every control
 * as a child of it, placed at fixed coordinates and created in an order that sets which widget
 * stacks over which. Several controls share one rectangle, and all but one of each such set start
 * hidden. The console row's fields, send button and drop-downs are built into the same frame at
 * fixed points of that order. The result is a struct of the created widget pointers, each owned by
 * its Qt parent.
 */
#include "ui/MacroPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Colors.h"
#include "ui/ConsoleRow.h"
#include "ui/FormWidgets.h"
#include "ui/TypedLengthLimit.h"
#include "ui/WidgetColors.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

namespace {

void buildMacroGrid(MacroControls& m) {
  for (int i = 0; i < MacroControls::kMacroCount; ++i) {
    const QRect cell = toQRect(layout::designMacroCell(i));
    // Names run from "Button1" to "Button48" (i + 1), and each cell comes from the design layout
    // by index.
    m.MacroButtons[i] = fw::button(m.MainPanel, QString("Button%1").arg(i + 1), {}, cell);
  }
  // The fields come second so that each lies above its button when shown.
  for (int i = 0; i < MacroControls::kMacroCount; ++i) {
    // Copying the button's geometry makes each field cover its button exactly; for i = 0, "Edit1"
    // lies over "Button1".
    m.MacroEdits[i] = fw::edit(m.MainPanel, QString("Edit%1").arg(i + 1), {}, m.MacroButtons[i]->geometry());
    limitTypedLength(m.MacroEdits[i], 50);
    m.MacroEdits[i]->hide();
  }
}

}  // namespace

MacroPanel buildMacroPanel(QWidget& form, ConsoleRow& console) {
  MacroPanel panel;
  MacroControls& m = panel.macros;
  CommandFileControls& files = panel.commandFile;
  StatusLines& status = panel.status;
  // Every later widget takes p as parent, so Qt deletes them all with this frame.
  m.MainPanel = fw::panel(&form, "MainPanel", toQRect(layout::designGeometry().MainPanel), true);
  QWidget* p = m.MainPanel;

  buildConsoleFields(*p, console);

  // CBLists, STListName and ListNameEDT share the rectangle {8, 32, 289, 33}; only CBLists starts
  // visible.
  m.CBLists = fw::comboBox(p, "CBLists", {}, -1, {8, 32, 289, 33},
                           QCoreApplication::translate("MacroPanel", "Можно дважды кликнуть мышкой"));
  m.CBLists->setFont(fw::pixelFont(&form, 20, true));
  m.STListName = fw::label(p, "STListName", {}, {8, 32, 289, 33}, true,
                           QCoreApplication::translate("MacroPanel", "Список откроется по двойному клику"));
  m.STListName->setFont(fw::pixelFont(&form, 24, true));
  m.STListName->hide();
  m.ListNameEDT = fw::edit(p, "ListNameEDT", {}, {8, 32, 289, 33});
  limitTypedLength(m.ListNameEDT, 150);
  m.ListNameEDT->setFont(fw::pixelFont(&form, 20, true));
  m.ListNameEDT->hide();

  m.RBName = fw::radioButton(
      p, "RBName", QCoreApplication::translate("MacroPanel", "Имя "),
      QCoreApplication::translate("MacroPanel", "На кнопках макросов — имена, в подсказке — команда"));
  m.RBName->setGeometry(300, 32, 93, 17);
  // Both radio buttons have the same parent, so Qt makes them exclusive by default: checking
  // RbData unchecks RBName.
  m.RBName->setChecked(true);
  m.RbData = fw::radioButton(
      p, "RbData", QCoreApplication::translate("MacroPanel", "Команда"),
      QCoreApplication::translate("MacroPanel", "На кнопках макросов — команды, в подсказке — имя"));
  m.RbData->setGeometry(300, 48, 93, 17);

  m.SaveF = fw::button(p, "SaveF", QCoreApplication::translate("MacroPanel", "Сохранить"), {396, 44, 85, 17},
                       QCoreApplication::translate("MacroPanel", "Сохранить все изменения в файл"));
  m.SaveF->hide();
  m.ListDec = fw::button(p, "ListDec", "<<<<<", {396, 32, 85, 33},
                         QCoreApplication::translate("MacroPanel", "Предыдущий список макросов"));
  m.ListInc = fw::button(p, "ListInc", ">>>>>", {480, 32, 85, 33},
                         QCoreApplication::translate("MacroPanel", "Следующий список макросов (всего 100)"));
  for (QPushButton* arrow : {m.ListDec, m.ListInc}) arrow->setFont(fw::pixelFont(&form, 19, true));
  // ListDec starts disabled while ListInc stays enabled.
  m.ListDec->setEnabled(false);
  // "Сохранить" lies over the lower part of "<<<<<": shown in the editor it
  // must be on top, or it could be neither seen nor clicked.
  m.SaveF->raise();
  // ButtonReadFile and DelList share {564, 32, 85, 33}; DelList starts hidden.
  files.ButtonReadFile = fw::button(
      p, "ButtonReadFile", QCoreApplication::translate("MacroPanel", "Файл команд"), {564, 32, 85, 33},
      QCoreApplication::translate("MacroPanel",
                                  "Открыть текстовый файл команд, по команде в строке, вместо макросов; "
                                  "в режиме файла — вернуться к макросам"));
  m.DelList =
      fw::button(p, "DelList", QCoreApplication::translate("MacroPanel", "Очистить"), {564, 32, 85, 33},
                 QCoreApplication::translate("MacroPanel", "Очистить весь список команд"));
  m.DelList->hide();
  m.EditAllCmd = fw::button(
      p, "EditAllCmd", QCoreApplication::translate("MacroPanel", "Редактор"), {668, 32, 129, 33},
      QCoreApplication::translate("MacroPanel",
                                  "Редактировать имена и команды списка; двойной клик по полю открывает "
                                  "полный редактор макроса; повторное нажатие сохраняет и выходит"));
  // SendStart shares EditAllCmd's rectangle {668, 32, 129, 33} and starts hidden.
  files.SendStart = fw::button(
      p, "SendStart", QCoreApplication::translate("MacroPanel", "Команда из файла"), {668, 32, 129, 33},
      QCoreApplication::translate("MacroPanel", "Отправить следующую команду файла"));
  files.SendStart->hide();
  buildSendButton(*p, console);

  buildMacroGrid(m);

  // Lines are 16 px apart from y = 72 and 17 high: k = 0 sits at 72 and k = 11 at 248, ending at
  // 265.
  for (int k = 0; k < MacroControls::kHelpLineCount; ++k) {
    QLabel* line = fw::label(p, QString("STH%1").arg(k + 1), {}, {668, 72 + 16 * k, 261, 17});
    setBackgroundColor(line, colors::cream());
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setToolTip(QCoreApplication::translate(
        "MacroPanel", "Строки подсказки: описание макроса под указателем или справка по элементу окна"));
    m.HelpLabels[k] = line;
  }
  // Only the first line is bold and centred; the other eleven stay left-aligned.
  m.HelpLabels[0]->setFont(fw::boldFont(&form));
  m.HelpLabels[0]->setAlignment(Qt::AlignCenter);

  // STLog and StaticText1 share {8, 272, 641, 17}; StaticText1 starts hidden on yellow.
  status.STLog = fw::label(p, "STLog", QCoreApplication::translate("MacroPanel", "Запись в файл не ведётся"),
                           {8, 272, 641, 17}, true,
                           QCoreApplication::translate(
                               "MacroPanel", "Ведётся ли запись лога в файл и в какой (кнопка Start Log)"));
  m.StaticText1 = fw::label(
      p, "StaticText1",
      QCoreApplication::translate("MacroPanel",
                                  "Двойной клик по команде откроет окно полного редактирования макроса"),
      {8, 272, 641, 17}, true,
      QCoreApplication::translate("MacroPanel", "Имя, команда и описание макроса — в полном редакторе"));
  setBackgroundColor(m.StaticText1, colors::yellow());
  m.StaticText1->hide();
  // The totals start at zero text until something else rewrites the label.
  status.StaticText3 = fw::label(
      p, "StaticText3", "TX: 0, RX: 0", {668, 272, 261, 17}, true,
      QCoreApplication::translate("MacroPanel", "Байт отправлено (TX) и принято (RX) с запуска программы"));

  // The lists drop down over the grid and the help lines, so they are made last.
  files.OldCmdList = new QListWidget(p);
  files.OldCmdList->setObjectName("OldCmdList");
  // The list spans x 8 to 929 and y 72 to 265, covering both the macro grid and the help lines.
  files.OldCmdList->setGeometry(8, 72, 921, 193);
  files.OldCmdList->setToolTip(QCoreApplication::translate(
      "MacroPanel",
      "Команды файла: щелчок ставит команду в консольную строку, в режиме \"При выборе\" — отправляет"));
  files.OldCmdList->hide();
  // The console drop-downs are created last, so they stack above every other child of the panel.
  buildConsoleDropDowns(*p, console);
  // The returned struct holds only pointers; the widgets stay alive through their parent, not
  // through it.
  return panel;
}
