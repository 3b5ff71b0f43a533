/*
 * Places the name and command fields and the twelve description lines at fixed design positions,
 * each with its label or hint. It applies limitTypedLength to every field. On each resize it
 * widens or narrows all fields together through FormCanResize.
 */
#include "ui/TFormEditHelpCmd.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "ui/FormWidgets.h"
#include "ui/TypedLengthLimit.h"

namespace fw = formwidgets;

TFormEditHelpCmd::TFormEditHelpCmd(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("TFormEditHelpCmd");
  setWindowTitle(QCoreApplication::translate("TFormEditHelpCmd", "Редактор макроса"));
  setFont(QFont("Liberation Sans", 8));

  Label1 = fw::label(this, "Label1", QCoreApplication::translate("TFormEditHelpCmd", "Имя команды"),
                     {8, 4, kFieldWidth, 15});
  CmdName = fw::edit(
      this, "CmdName", {}, {8, 20, kFieldWidth, 21}, -1,
      QCoreApplication::translate("TFormEditHelpCmd",
                                  "Имя макроса, надпись его кнопки в режиме \"Имя\"; Enter — к команде"));
  limitTypedLength(CmdName, 50);
  CmdName->setFont(fw::boldFont(this));
  Label2 = fw::label(this, "Label2", QCoreApplication::translate("TFormEditHelpCmd", "Командная строка"),
                     {8, 46, kFieldWidth, 15});
  CmdData =
      fw::edit(this, "CmdData", {}, {8, 62, kFieldWidth, 21}, -1,
               QCoreApplication::translate("TFormEditHelpCmd",
                                           "Команда, которую отправляет кнопка макроса; Enter — к описанию"));
  limitTypedLength(CmdData, 250);
  Label3 = fw::label(this, "Label3", QCoreApplication::translate("TFormEditHelpCmd", "Описание команды"),
                     {8, 92, kFieldWidth, 15});
  for (int j = 0; j < kDescriptionLines; ++j) {
    // Line j sits at y = 112 + 20j, so Edit1 is at 112 and Edit12 at 332; each 21-pixel field
    // overlaps the next one by one pixel.
    Edits[j] = fw::edit(this, QString("Edit%1").arg(j + 1), {}, {8, 112 + 20 * j, kFieldWidth, 21}, -1,
                        QCoreApplication::translate(
                            "TFormEditHelpCmd",
                            "Строка описания, видна справа от кнопок, когда указатель на макросе; Enter — "
                            "следующая строка (в последней — закрыть), Backspace в пустой — предыдущая"));
    limitTypedLength(Edits[j], 50);
    Edits[j]->setFont(fw::pixelFont(this, 13, true));
  }

  // Comes after every field is built, because any resize handling reaches the fields through
  // FormCanResize.
  resize(kDesignWidth, kDesignHeight);
}

void TFormEditHelpCmd::FormCanResize(int width) {
  // At a width of 400, d = 16 and every field becomes 377 wide; its right edge at 385 keeps the
  // design's 15-pixel margin.
  const int d = width - kDesignWidth;
  CmdName->resize(kFieldWidth + d, CmdName->height());
  CmdData->resize(kFieldWidth + d, CmdData->height());
  for (QLineEdit* line : Edits) line->resize(kFieldWidth + d, line->height());
}

void TFormEditHelpCmd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // width() already holds the new size when the event arrives, so the fields follow it.
  FormCanResize(width());
}
