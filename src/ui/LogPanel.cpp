/*
 * Builds the strip of controls between the log and the macro panel on `form`, and returns pointers
 * to them grouped by region. Every box is created inside the strip frame and every control inside
 * its box, each at a fixed pixel rectangle. The exceptions are the two send-mode rows laid out by
 * placeInRow and the strip and PStats rectangles taken from layout::designGeometry(). Captions and
 * tool tips go through QCoreApplication::translate in the "LogPanel" context, except the literal
 * VisTime, RBASCII and RBHEX captions and the counter texts.
 */
#include "ui/LogPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/FormWidgets.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

LogPanelRegion buildLogPanel(QWidget& form) {
  LogPanelRegion panel;
  OutputModeBox& output = panel.output;
  SendModeBox& modes = panel.sendMode;
  StatisticsBox& stats = panel.stats;
  panel.LogPanel = fw::panel(&form, "LogPanel", toQRect(layout::designGeometry().LogPanel), true);

  // TextTime sits directly under BTPlot: both are at x 4 and 53 px wide, BTPlot spans y 1 to 16,
  // and TextTime starts at y 16, so the two stack without overlapping.
  panel.clock.TextTime = fw::label(panel.LogPanel, "TextTime", {}, {4, 16, 53, 17}, true);
  panel.clock.TextTime->setAlignment(Qt::AlignCenter);
  panel.clock.TextTime->setToolTip(QCoreApplication::translate("LogPanel", "Текущее время"));

  // Above the clock, in the panel's left corner: the one free place of the
  // design window that needs no other control moved.
  panel.plot.BTPlot =
      fw::button(panel.LogPanel, "BTPlot", QCoreApplication::translate("LogPanel", "График"), {4, 1, 53, 15},
                 QCoreApplication::translate("LogPanel", "Открыть график чисел из принятых строк"));
  panel.plot.BTPlot->setFocusPolicy(Qt::StrongFocus);

  // OutMode spans x 64 to 181 (64 + 117), which leaves a 3 px gap before InputMode at x 184; both
  // boxes are 45 px high from the top of the strip.
  output.OutMode = fw::panel(panel.LogPanel, "OutMode", {64, 0, 117, 45}, true);
  output.VisTime = fw::checkBox(
      output.OutMode, "VisTime", "TIME + ",
      QCoreApplication::translate("LogPanel",
                                  "Ставить перед каждой записью лога время: чч:мм:сс:ммм и > (отправлено) "
                                  "или < (принято)"));
  output.VisTime->setGeometry(8, 5, 100, 17);
  output.RBASCII = fw::radioButton(output.OutMode, "RBASCII", "ASCII",
                                   QCoreApplication::translate("LogPanel", "Пример: \"command\""));
  output.RBASCII->setGeometry(8, 23, 52, 17);
  // ASCII is the starting output format; RBHEX at x 62 begins 2 px after RBASCII ends (8 + 52 =
  // 60).
  output.RBASCII->setChecked(true);
  output.RBHEX =
      fw::radioButton(output.OutMode, "RBHEX", "HEX",
                      QCoreApplication::translate("LogPanel", "Пример: \"00 01 02 03 0D 0E 12 13\""));
  output.RBHEX->setGeometry(62, 23, 50, 17);

  modes.InputMode = fw::panel(panel.LogPanel, "InputMode", {184, 0, 477, 45}, true);
  modes.Label1 =
      fw::label(modes.InputMode, "Label1", QCoreApplication::translate("LogPanel", "Отправка:"), {});
  modes.Label1->setFont(fw::boldFont(&form));
  modes.RBManual =
      fw::radioButton(modes.InputMode, "RBManual", QCoreApplication::translate("LogPanel", "Ручная"));
  modes.RBManual->setChecked(true);
  modes.RBSel =
      fw::radioButton(modes.InputMode, "RBSel", QCoreApplication::translate("LogPanel", "При выборе"));
  modes.RBAfterAns =
      fw::radioButton(modes.InputMode, "RBAfterAns", QCoreApplication::translate("LogPanel", "После ответа"));
  modes.RBPeriod =
      fw::radioButton(modes.InputMode, "RBPeriod", QCoreApplication::translate("LogPanel", "Период, мс:"));
  modes.PeriodTX =
      fw::edit(modes.InputMode, "PeriodTX", "1000", {}, 5,
               QCoreApplication::translate(
                   "LogPanel", "Период отправки в режиме \"Период, мс:\", от 0 до 99999 мс; пусто — пауза"));
  // The value returned after the bold caption is used as the left edge of both following rows, so
  // the radio row at y 4 and the checkbox row at y 24 start at the same x.
  const int modesLeft = placeInRow({modes.Label1}, 6, 4, 17, 6);
  const int periodRight =
      placeInRow({modes.RBManual, modes.RBSel, modes.RBAfterAns, modes.RBPeriod}, modesLeft, 4, 17, 8);
  // PeriodTX is set 6 px left of the value placeInRow returned for the radio row, at y 3 and 40 x
  // 19 px, so it follows the RBPeriod caption.
  modes.PeriodTX->setGeometry(periodRight - 6, 3, 40, 19);
  modes.SendAsReconn = fw::checkBox(modes.InputMode, "SendAsReconn",
                                    QCoreApplication::translate("LogPanel", "Отправить при соединении"));
  modes.CiklSend = fw::checkBox(modes.InputMode, "CiklSend",
                                QCoreApplication::translate("LogPanel", "Циклическая отправка из файла"));
  placeInRow({modes.SendAsReconn, modes.CiklSend}, modesLeft, 24, 17, 16);
  // CiklSend is placed in its row before it is hidden, so it keeps a rectangle and can be shown
  // later without placing it again.
  modes.CiklSend->hide();

  // Unlike the other boxes, which use literal rectangles, PStats takes its rectangle from
  // layout::designGeometry(), as the strip itself does.
  stats.PStats = fw::panel(panel.LogPanel, "PStats", toQRect(layout::designGeometry().PStats), true);
  stats.LSend = fw::label(
      stats.PStats, "LSend", "Send: 0", {4, 5, 98, 15}, false,
      QCoreApplication::translate("LogPanel", "Число отправленных пакетов с учётом настроек фильтра"));
  stats.LRead =
      fw::label(stats.PStats, "LRead", "Read: 0", {4, 23, 98, 15}, false,
                QCoreApplication::translate("LogPanel", "Число принятых пакетов с учётом настроек фильтра"));
  stats.MinTimeWait =
      fw::label(stats.PStats, "MinTimeWait", "MIN_T_W:  NA", {104, 5, 130, 15}, false,
                QCoreApplication::translate("LogPanel", "Минимальное время между принятыми пакетами"));
  stats.MaxTimeWait =
      fw::label(stats.PStats, "MaxTimeWait", "MAX_T_W: NA", {104, 23, 130, 15}, false,
                QCoreApplication::translate("LogPanel", "Максимальное время между принятыми пакетами"));
  // The counters sit in two rows at y 5 and 23. The send/read column spans x 4 to 102, the timing
  // column x 104 to 234, and the 27 px square reset button starts at x 236.
  stats.BTClrStat = fw::button(stats.PStats, "BTClrStat", "0", {236, 8, 27, 27},
                               QCoreApplication::translate("LogPanel", "Обнулить статистику"));
  stats.BTClrStat->setFont(fw::boldFont(&form));
  return panel;
}
