#include "ui/LogPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/FormWidgets.h"
#include "ui/TForm1.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

void buildLogPanel(TForm1& form) {
  form.LogPanel = fw::panel(&form, "LogPanel", toQRect(layout::designGeometry().LogPanel), true);

  form.TextTime = fw::label(form.LogPanel, "TextTime", {}, {4, 16, 53, 17}, true);
  form.TextTime->setAlignment(Qt::AlignCenter);

  form.OutMode = fw::panel(form.LogPanel, "OutMode", {64, 0, 117, 45}, true);
  form.VisTime = fw::checkBox(form.OutMode, "VisTime", "TIME + ");
  form.VisTime->setGeometry(8, 5, 100, 17);
  form.RBASCII = fw::radioButton(form.OutMode, "RBASCII", "ASCII", "Пример: \"command\"");
  form.RBASCII->setGeometry(8, 23, 52, 17);
  form.RBASCII->setChecked(true);
  form.RBHEX = fw::radioButton(form.OutMode, "RBHEX", "HEX", "Пример: \"00 01 02 03 0D 0E 12 13\"");
  form.RBHEX->setGeometry(62, 23, 50, 17);

  form.InputMode = fw::panel(form.LogPanel, "InputMode", {184, 0, 477, 45}, true);
  form.Label1 = fw::label(form.InputMode, "Label1", "Отправка:", {});
  form.Label1->setFont(fw::boldFont(&form));
  form.RBManual = fw::radioButton(form.InputMode, "RBManual", "Ручная");
  form.RBManual->setChecked(true);
  form.RBSel = fw::radioButton(form.InputMode, "RBSel", "При выборе");
  form.RBAfterAns = fw::radioButton(form.InputMode, "RBAfterAns", "После ответа");
  form.RBPeriod = fw::radioButton(form.InputMode, "RBPeriod", "Период, мс:");
  form.PeriodTX = fw::edit(form.InputMode, "PeriodTX", "1000", {}, 5);
  const int modesLeft = placeInRow({form.Label1}, 6, 4, 17, 6);
  const int periodRight =
      placeInRow({form.RBManual, form.RBSel, form.RBAfterAns, form.RBPeriod}, modesLeft, 4, 17, 8);
  form.PeriodTX->setGeometry(periodRight - 6, 3, 40, 19);
  form.SendAsReconn = fw::checkBox(form.InputMode, "SendAsReconn", "Отправить при соединении");
  form.CiklSend = fw::checkBox(form.InputMode, "CiklSend", "Циклическая отправка из файла");
  placeInRow({form.SendAsReconn, form.CiklSend}, modesLeft, 24, 17, 16);
  form.CiklSend->hide();

  form.PStats = fw::panel(form.LogPanel, "PStats", toQRect(layout::designGeometry().PStats), true);
  form.LSend = fw::label(form.PStats, "LSend", "Send: 0", {4, 5, 98, 15}, false,
                         "Число отправленных пакетов с учётом настроек фильтра");
  form.LRead = fw::label(form.PStats, "LRead", "Read: 0", {4, 23, 98, 15}, false,
                         "Число принятых пакетов с учётом настроек фильтра");
  form.MinTimeWait = fw::label(form.PStats, "MinTimeWait", "MIN_T_W:  NA", {104, 5, 130, 15}, false,
                               "Минимальное время между принятыми пакетами");
  form.MaxTimeWait = fw::label(form.PStats, "MaxTimeWait", "MAX_T_W: NA", {104, 23, 130, 15}, false,
                               "Максимальное время между принятыми пакетами");
  form.BTClrStat = fw::button(form.PStats, "BTClrStat", "0", {236, 8, 27, 27}, "Обнулить статистику");
  form.BTClrStat->setFont(fw::boldFont(&form));
}
