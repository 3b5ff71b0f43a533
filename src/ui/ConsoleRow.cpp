/*
 * Builds the console row's controls on the macro panel at fixed pixel places, in three calls the
 * panel makes at different points of its own build. Sibling widgets stack and take focus in the
 * order they are created, so the split sets where the row sits among the panel's other controls.
 * Each step only stores its widgets in the ConsoleRow; nothing is connected here.
 * buildConsoleDropDowns must come after buildConsoleFields, since it raises the arrows that one
 * creates.
 */
#include "ui/ConsoleRow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/ClickableLabel.h"
#include "ui/FormWidgets.h"

namespace fw = formwidgets;

void buildConsoleFields(QWidget& panel, ConsoleRow& row) {
  QWidget* p = &panel;
  // Fonts are taken from the window, as for every other control.
  const QWidget* form = panel.window();
  // No length is passed for the console line, so it takes fw::edit's default; it spans x 8 to 649.
  row.MainStrCmd = fw::edit(p, "MainStrCmd", {}, {8, 6, 641, 19});
  // -1 asks fw::edit for no length limit; the tail starts as "$0D" and spans x 668 to 929.
  row.AddStrCmd =
      fw::edit(p, "AddStrCmd", "$0D", {668, 6, 261, 19}, -1,
               QCoreApplication::translate("ConsoleRow",
                                           "Примеры: $0D$0A, *[XOR_8(1..n)]$0D$0A. Список алгоритмов "
                                           "расчёта контрольной суммы появляется при нажатии "
                                           "\"Стрелка вниз\". "));
  // The arrow glyphs sit inside the right end of both fields: keep typed text clear of them.
  row.MainStrCmd->setTextMargins(0, 0, 12, 0);
  row.AddStrCmd->setTextMargins(0, 0, 12, 0);

  // The "+" sits in the gap between the fields: 652 to 665, after the console line ends at 649 and
  // before the tail starts at 668.
  row.LPlus = fw::label(p, "LPlus", "+", {652, 4, 13, 21});
  row.LPlus->setFont(fw::pixelFont(form, 19, true));
  row.LPlus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  row.LPlus->setToolTip(QCoreApplication::translate(
      "ConsoleRow", "К каждой отправляемой строке добавляется хвост пакета (поле справа)"));

  // A plain downward arrow (U+2193) in the window's own font.
  const auto makeArrow = [&](const char* name, const QRect& geometry) {
    // Each arrow is made in bold 14-pixel type from the window's font and shows the hand cursor to
    // mark it as clickable.
    auto* arrow = new ClickableLabel(QStringLiteral("\u2193"), p);
    arrow->setObjectName(name);
    arrow->setGeometry(geometry);
    arrow->setFont(fw::pixelFont(form, 14, true));
    arrow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
  };
  // Str1 spans x 636 to 663, covering the last 13 pixels of the console line (which ends at 649);
  // the 12-pixel right margin set above keeps text out from under it.
  row.Str1 = makeArrow("Str1", {636, 8, 27, 17});
  row.Str1->setToolTip(QCoreApplication::translate(
      "ConsoleRow", "Последние отправленные строки (или стрелка вниз в консольной строке)"));
  // Str2 spans x 916 to 943 and so covers the tail's last 13 pixels (the tail ends at 929), the
  // same overlap as Str1.
  row.Str2 = makeArrow("Str2", {916, 8, 27, 17});
  row.Str2->setToolTip(QCoreApplication::translate(
      "ConsoleRow", "Шаблоны контрольных сумм для хвоста (или стрелка вниз в поле хвоста)"));
}

// At x 800 and 129 wide, the button ends at 929, level with the tail's right end.
void buildSendButton(QWidget& panel, ConsoleRow& row) {
  row.ButtonSend = fw::button(
      &panel, "ButtonSend", QCoreApplication::translate("ConsoleRow", "Отправить"), {800, 32, 129, 33},
      QCoreApplication::translate("ConsoleRow",
                                  "Отправить консольную строку с хвостом; строка остаётся (Enter в строке "
                                  "отправляет и очищает её)"));
}

void buildConsoleDropDowns(QWidget& panel, ConsoleRow& row) {
  // Each list opens at y 24, just below its field (the fields span y 6 to 25), with the same left
  // edge and width as that field.
  row.FastOldCmd = new QListWidget(&panel);
  row.FastOldCmd->setObjectName("FastOldCmd");
  row.FastOldCmd->setGeometry(8, 24, 641, 241);
  row.LBTail = new QListWidget(&panel);
  row.LBTail->setObjectName("LBTail");
  row.LBTail->setGeometry(668, 24, 261, 241);
  row.FastOldCmd->setToolTip(QCoreApplication::translate(
      "ConsoleRow",
      "Последние 50 отправленных строк: двойной клик или Enter — в консольную строку, Esc — закрыть"));
  row.LBTail->setToolTip(QCoreApplication::translate(
      "ConsoleRow", "Шаблоны контрольных сумм: двойной клик или Enter — в хвост, Esc — закрыть"));
  // Both lists start hidden and are shown only when their drop-down is opened.
  for (QListWidget* list : {row.FastOldCmd, row.LBTail}) list->hide();

  // The arrows lie over the fields' right ends and must stay clickable.
  row.Str1->raise();
  row.Str2->raise();
}
