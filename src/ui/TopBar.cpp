/*
 * Creates the top bar's panel and each of its controls as children of that panel, with fixed
 * positions, captions, first selections and tooltips, and returns pointers to them grouped by
 * region. No signals are connected here. The controls from FiltrLog rightwards are also listed in
 * the design geometry with the same rectangles, and the layout applier moves them on resize; those
 * left of them are not in that list and keep these positions.
 */
#include "ui/TopBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/BaudRates.h"
#include "ui/FormWidgets.h"
#include "ui/PortChoices.h"
#include "ui/UpDownArrows.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

namespace {

constexpr int kComboHeight = 23;

}  // namespace

TopBar buildTopBar(QWidget& form) {
  TopBar bar;
  PortControls& port = bar.port;
  LogControls& log = bar.log;
  ViewControls& view = bar.view;
  // Only the panel takes its rectangle from the design geometry, relative to the form; every
  // control below is placed relative to the panel.
  bar.Panel1 = fw::panel(&form, "Panel1", toQRect(layout::designGeometry().Panel1), false);
  QWidget* p = bar.Panel1;

  // Neighbouring buttons overlap by one pixel: BTConnect spans 0 to 64 and BTRescan starts at 64.
  port.BTConnect =
      fw::button(p, "BTConnect", "Connect", {0, 0, 65, 25},
                 QCoreApplication::translate("TopBar", "Открыть выбранный порт или закрыть открытый"));
  port.BTRescan = fw::button(p, "BTRescan", "ReScan", {64, 0, 65, 25});
  // Starts with no items and no selection (index -1), and is handed to portchoices::install right
  // after.
  port.ComPort = fw::comboBox(p, "ComPort", {}, -1, {128, 0, 61, kComboHeight}, "Port");
  portchoices::install(port.ComPort);
  // The rates above 115200 come after it, so a stored index keeps its rate.
  QStringList rates;
  for (int rate : kOfferedBaudRates) rates << QString::number(rate);
  port.BaudRate = fw::comboBox(p, "BaudRate", rates, 0, {188, 0, 61, kComboHeight}, "BaudRate");
  // Index 3 selects 8 data bits; the stop-bit box below starts at index 0, one stop bit.
  port.ComBits = fw::comboBox(p, "ComBits", {"5", "6", "7", "8"}, 3, {248, 0, 37, kComboHeight}, "Bits");
  port.ComStopBits =
      fw::comboBox(p, "ComStopBits", {"1", "1,5", "2"}, 0, {284, 0, 37, kComboHeight}, "StopBit");

  port.AutoConnect = fw::checkBox(p, "AutoConnect", "AutoConnect");
  port.AutoConnect->setGeometry(324, 4, 89, 17);

  log.TimeOutRx = new UpDownArrows(p);
  log.TimeOutRx->setObjectName("TimeOutRx");
  log.TimeOutRx->setGeometry(408, 0, 17, 24);
  log.TimeOutRx->setToolTip(
      QCoreApplication::translate("TopBar", "Временнй интервал разделения пакетов, мс"));
  log.TimeOutAns = fw::label(p, "TimeOutAns", "TimeRX: 0", {428, 4, 89, 17}, true);

  log.FiltrLog = fw::edit(p, "FiltrLog", {}, {520, 4, 61, 19}, 250,
                          QCoreApplication::translate("TopBar", "Фильтр сообщений"));
  log.FiltrLog->setFont(fw::boldFont(&form));

  view.Srift = new UpDownArrows(p);
  view.Srift->setObjectName("Srift");
  view.Srift->setGeometry(588, 0, 17, 24);
  view.Srift->setToolTip(QCoreApplication::translate("TopBar", "Размер шрифта"));
  // Shows the starting size, 8, centred between the arrows and the Clear button.
  view.SriftText = fw::label(p, "SriftText", "8", {608, 4, 29, 17}, true);
  view.SriftText->setAlignment(Qt::AlignCenter);
  view.SriftText->setToolTip(
      QCoreApplication::translate("TopBar", "Размер шрифта лога, от 2 до 100: меняется стрелками слева"));

  log.BTLog = fw::button(p, "BTLog", "Clear", {640, 0, 61, 25},
                         QCoreApplication::translate("TopBar", "Очистить окно лога"));
  log.StartLog = fw::button(
      p, "StartLog", "Start Log", {700, 0, 61, 25},
      QCoreApplication::translate("TopBar",
                                  "Запись лога в файл: первое нажатие создаёт файл LOG_… в рабочей папке, "
                                  "следующие приостанавливают и продолжают запись в него"));
  log.StartStop = fw::button(p, "StartStop", "||", {760, 0, 61, 25},
                             QCoreApplication::translate("TopBar", "Остановить/продолжить вывод лога"));
  // A 32-pixel bold font for the pause sign in a button only 25 pixels high.
  log.StartStop->setFont(fw::pixelFont(&form, 32, true));
  view.BTPalitra = fw::button(p, "BTPalitra", "Colors", {820, 0, 61, 25},
                              QCoreApplication::translate("TopBar", "Цвет окна лога"));
  view.MonDialog = fw::button(p, "MonDialog", "M", {880, 0, 29, 25},
                              QCoreApplication::translate("TopBar", "Режим \"монитор-диалог\""));
  view.BtInfo = fw::button(p, "BtInfo", "I", {908, 0, 29, 25},
                           QCoreApplication::translate("TopBar", "О программе и список клавиш"));
  // Returned by value: the struct holds only pointers, and the widgets stay owned by the panel.
  return bar;
}
