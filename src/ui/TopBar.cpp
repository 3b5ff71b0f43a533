#include "ui/TopBar.h"
#include "platform/BaudRates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/BaudRates.h"
#include "ui/FormWidgets.h"
#include "ui/TForm1.h"
#include "ui/UpDownArrows.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

namespace {

constexpr int kComboHeight = 23;

}  // namespace

void buildTopBar(TForm1& form) {
  form.Panel1 = fw::panel(&form, "Panel1", toQRect(layout::designGeometry().Panel1), false);
  QWidget* p = form.Panel1;

  form.BTConnect = fw::button(p, "BTConnect", "Connect", {0, 0, 65, 25});
  form.BTRescan = fw::button(p, "BTRescan", "ReScan", {64, 0, 65, 25});
  form.ComPort = fw::comboBox(p, "ComPort", {}, -1, {128, 0, 61, kComboHeight}, "Port");
  // The rates above 115200 come after it, so a stored index keeps its rate.
  QStringList rates;
  for (int rate : kOfferedBaudRates) rates << QString::number(rate);
  form.BaudRate = fw::comboBox(p, "BaudRate", rates, 0, {188, 0, 61, kComboHeight}, "BaudRate");
  form.ComBits = fw::comboBox(p, "ComBits", {"5", "6", "7", "8"}, 3, {248, 0, 37, kComboHeight}, "Bits");
  form.ComStopBits =
      fw::comboBox(p, "ComStopBits", {"1", "1,5", "2"}, 0, {284, 0, 37, kComboHeight}, "StopBit");

  form.AutoConnect = fw::checkBox(p, "AutoConnect", "AutoConnect");
  form.AutoConnect->setGeometry(324, 4, 89, 17);

  form.TimeOutRx = new UpDownArrows(p);
  form.TimeOutRx->setObjectName("TimeOutRx");
  form.TimeOutRx->setGeometry(408, 0, 17, 24);
  form.TimeOutRx->setToolTip("Временнй интервал разделения пакетов, мс");
  form.TimeOutAns = fw::label(p, "TimeOutAns", "TimeRX: 0", {428, 4, 89, 17}, true);

  form.FiltrLog = fw::edit(p, "FiltrLog", {}, {520, 4, 61, 19}, 250, "Фильтр сообщений");
  form.FiltrLog->setFont(fw::boldFont(&form));

  form.Srift = new UpDownArrows(p);
  form.Srift->setObjectName("Srift");
  form.Srift->setGeometry(588, 0, 17, 24);
  form.Srift->setToolTip("Размер шрифта");
  form.SriftText = fw::label(p, "SriftText", "8", {608, 4, 29, 17}, true);
  form.SriftText->setAlignment(Qt::AlignCenter);

  form.BTLog = fw::button(p, "BTLog", "Clear", {640, 0, 61, 25}, "Очистить окно лога");
  form.StartLog = fw::button(p, "StartLog", "Start Log", {700, 0, 61, 25});
  form.StartStop = fw::button(p, "StartStop", "||", {760, 0, 61, 25}, "Остановить/продолжить вывод лога");
  form.StartStop->setFont(fw::pixelFont(&form, 32, true));
  form.BTPalitra = fw::button(p, "BTPalitra", "Colors", {820, 0, 61, 25}, "Цвет окна лога");
  form.MonDialog = fw::button(p, "MonDialog", "M", {880, 0, 29, 25}, "Режим \"монитор-диалог\"");
  form.BtInfo = fw::button(p, "BtInfo", "I", {908, 0, 29, 25});
}
