#include "ui/MacroPanel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/ClickableLabel.h"
#include "ui/Colors.h"
#include "ui/FormWidgets.h"
#include "ui/TForm1.h"
#include "ui/TypedLengthLimit.h"
#include "ui/WidgetColors.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

namespace {

const QString kTailHint =
    "Примеры: $0D$0A, *[XOR_8(1..n)]$0D$0A. Список алгоритмов расчёта контрольной суммы появляется при "
    "нажатии \"Стрелка вниз\". ";

void buildMacroGrid(TForm1& form) {
  for (int i = 0; i < TForm1::kMacroCount; ++i) {
    const QRect cell = toQRect(layout::designMacroCell(i));
    form.MacroButtons[i] = fw::button(form.MainPanel, QString("Button%1").arg(i + 1), {}, cell);
  }
  // The fields come second so that each lies above its button when shown.
  for (int i = 0; i < TForm1::kMacroCount; ++i) {
    form.MacroEdits[i] =
        fw::edit(form.MainPanel, QString("Edit%1").arg(i + 1), {}, form.MacroButtons[i]->geometry());
    limitTypedLength(form.MacroEdits[i], 50);
    form.MacroEdits[i]->hide();
  }
}

}  // namespace

void buildMacroPanel(TForm1& form) {
  form.MainPanel = fw::panel(&form, "MainPanel", toQRect(layout::designGeometry().MainPanel), true);
  QWidget* p = form.MainPanel;

  form.MainStrCmd = fw::edit(p, "MainStrCmd", {}, {8, 6, 641, 19});
  form.AddStrCmd = fw::edit(p, "AddStrCmd", "$0D", {668, 6, 261, 19}, -1, kTailHint);
  // The arrow glyphs sit inside the right end of both fields: keep typed text clear of them.
  form.MainStrCmd->setTextMargins(0, 0, 12, 0);
  form.AddStrCmd->setTextMargins(0, 0, 12, 0);

  form.LPlus = fw::label(p, "LPlus", "+", {652, 4, 13, 21});
  form.LPlus->setFont(fw::pixelFont(&form, 19, true));
  form.LPlus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // A plain downward arrow (U+2193) in the window's own font.
  const auto makeArrow = [&](const char* name, const QRect& geometry) {
    auto* arrow = new ClickableLabel(QStringLiteral("\u2193"), p);
    arrow->setObjectName(name);
    arrow->setGeometry(geometry);
    arrow->setFont(fw::pixelFont(&form, 14, true));
    arrow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
  };
  form.Str1 = makeArrow("Str1", {636, 8, 27, 17});
  form.Str2 = makeArrow("Str2", {916, 8, 27, 17});

  form.CBLists = fw::comboBox(p, "CBLists", {}, -1, {8, 32, 289, 33}, "Можно дважды кликнуть мышкой");
  form.CBLists->setFont(fw::pixelFont(&form, 20, true));
  form.STListName =
      fw::label(p, "STListName", {}, {8, 32, 289, 33}, true, "Список откроется по двойному клику");
  form.STListName->setFont(fw::pixelFont(&form, 24, true));
  form.STListName->hide();
  form.ListNameEDT = fw::edit(p, "ListNameEDT", {}, {8, 32, 289, 33});
  limitTypedLength(form.ListNameEDT, 150);
  form.ListNameEDT->setFont(fw::pixelFont(&form, 20, true));
  form.ListNameEDT->hide();

  form.RBName = fw::radioButton(p, "RBName", "Имя ");
  form.RBName->setGeometry(300, 32, 93, 17);
  form.RBName->setChecked(true);
  form.RbData = fw::radioButton(p, "RbData", "Команда");
  form.RbData->setGeometry(300, 48, 93, 17);

  form.SaveF = fw::button(p, "SaveF", "Сохранить", {396, 44, 85, 17}, "Сохранить все изменения в файл");
  form.SaveF->hide();
  form.ListDec = fw::button(p, "ListDec", "<<<<<", {396, 32, 85, 33});
  form.ListInc = fw::button(p, "ListInc", ">>>>>", {480, 32, 85, 33});
  for (QPushButton* arrow : {form.ListDec, form.ListInc}) arrow->setFont(fw::pixelFont(&form, 19, true));
  form.ListDec->setEnabled(false);
  // "Сохранить" lies over the lower part of "<<<<<": shown in the editor it
  // must be on top, or it could be neither seen nor clicked.
  form.SaveF->raise();
  form.ButtonReadFile = fw::button(p, "ButtonReadFile", "Файл команд", {564, 32, 85, 33});
  form.DelList = fw::button(p, "DelList", "Очистить", {564, 32, 85, 33}, "Очистить весь список команд");
  form.DelList->hide();
  form.EditAllCmd = fw::button(p, "EditAllCmd", "Редактор", {668, 32, 129, 33});
  form.SendStart = fw::button(p, "SendStart", "Команда из файла", {668, 32, 129, 33});
  form.SendStart->hide();
  form.ButtonSend = fw::button(p, "ButtonSend", "Отправить", {800, 32, 129, 33});

  buildMacroGrid(form);

  for (int k = 0; k < TForm1::kHelpLineCount; ++k) {
    QLabel* line = fw::label(p, QString("STH%1").arg(k + 1), {}, {668, 72 + 16 * k, 261, 17});
    setBackgroundColor(line, colors::cream());
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form.HelpLabels[k] = line;
  }
  form.HelpLabels[0]->setFont(fw::boldFont(&form));
  form.HelpLabels[0]->setAlignment(Qt::AlignCenter);

  form.STLog = fw::label(p, "STLog", "Запись в файл не ведётся", {8, 272, 641, 17}, true);
  form.StaticText1 =
      fw::label(p, "StaticText1", "Двойной клик по команде откроет окно полного редактирования макроса",
                {8, 272, 641, 17}, true);
  setBackgroundColor(form.StaticText1, colors::yellow());
  form.StaticText1->hide();
  form.StaticText3 = fw::label(p, "StaticText3", "TX: 0, RX: 0", {668, 272, 261, 17}, true);

  // The lists drop down over the grid and the help lines, so they are made last.
  form.OldCmdList = new QListWidget(p);
  form.OldCmdList->setObjectName("OldCmdList");
  form.OldCmdList->setGeometry(8, 72, 921, 193);
  form.FastOldCmd = new QListWidget(p);
  form.FastOldCmd->setObjectName("FastOldCmd");
  form.FastOldCmd->setGeometry(8, 24, 641, 241);
  form.LBTail = new QListWidget(p);
  form.LBTail->setObjectName("LBTail");
  form.LBTail->setGeometry(668, 24, 261, 241);
  for (QListWidget* list : {form.OldCmdList, form.FastOldCmd, form.LBTail}) list->hide();

  // The arrows lie over the fields' right ends and must stay clickable.
  form.Str1->raise();
  form.Str2->raise();
}
