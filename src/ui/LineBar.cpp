/*
 * Builds the widgets of the line bar on one panel, names them, fills the lists, ranges and hints,
 * and sets every control's position by hand in a single row. Nothing is connected here.
 * buildLineBar() must run first; the three later builders each add one button to its panel, right
 * of the button the previous builder returned, so they run in the order file, journal, responses.
 * Creating them later also puts them later in the default tab order.
 */
#include "ui/LineBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "ui/FormWidgets.h"
#include "ui/LineLamp.h"
#include "ui/layout/LayoutApplier.h"

namespace fw = formwidgets;

namespace {

// Every control sits at y 1 and is 23 pixels high; kGap separates a caption from its control and
// the parts of one group.
constexpr int kTop = 1;
constexpr int kHeight = 23;
constexpr int kGap = 4;
// Between the groups: parity, flow control, the two lines, break, lamps.
constexpr int kGroupGap = 9;

// A list that starts on its first item, which is "Нет" in both lists built here.
QComboBox* choice(QWidget* parent, const QString& name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(items);
  list->setCurrentIndex(0);
  return list;
}

// The checked state is the line's level: pressed means raised.
QPushButton* toggle(QWidget* parent, const QString& name, const QString& caption) {
  QPushButton* button = fw::button(parent, name, caption, {});
  button->setCheckable(true);
  return button;
}

// A caption whose mnemonic moves the focus to its control.
QLabel* captionFor(QWidget* parent, const QString& name, const QString& text, QWidget* buddy) {
  auto* caption = new QLabel(text, parent);
  caption->setObjectName(name);
  caption->setBuddy(buddy);
  return caption;
}

}  // namespace

LineBar buildLineBar(QWidget& form) {
  LineBar bar;
  // The panel takes its rectangle from the design layout; every control below is its child, placed
  // in its coordinates.
  bar.LinePanel = fw::panel(&form, "LinePanel", toQRect(layout::designGeometry().LineBar), false);
  QWidget* p = bar.LinePanel;

  // An item's index is the port's Parity value, so reordering or inserting items changes which
  // parity is set.
  bar.CBParity =
      choice(p, "CBParity",
             {QCoreApplication::translate("LineBar", "Нет"), QCoreApplication::translate("LineBar", "Нечёт"),
              QCoreApplication::translate("LineBar", "Чёт"), QCoreApplication::translate("LineBar", "Маркер"),
              QCoreApplication::translate("LineBar", "Пробел")});
  bar.LParity = captionFor(p, "LParity", QCoreApplication::translate("LineBar", "&Чётность:"), bar.CBParity);
  // Only "Нет" is translated; the two protocol names stay as they are.
  bar.CBFlowControl =
      choice(p, "CBFlowControl", {QCoreApplication::translate("LineBar", "Нет"), "RTS/CTS", "XON/XOFF"});
  bar.LFlowControl =
      captionFor(p, "LFlowControl", QCoreApplication::translate("LineBar", "&Поток:"), bar.CBFlowControl);
  // StrongFocus lets Tab as well as a click reach it.
  bar.BTEncoding = fw::button(p, "BTEncoding", "1251", {});
  bar.BTEncoding->setFocusPolicy(Qt::StrongFocus);
  bar.BTDTR = toggle(p, "BTDTR", "DTR");
  bar.BTRTS = toggle(p, "BTRTS", "RTS");
  bar.BTBreak = fw::button(p, "BTBreak", "Break", {});
  bar.BreakLength = new QSpinBox(p);
  bar.BreakLength->setObjectName("BreakLength");
  // 1..10000 ms with 250 to begin; accelerated stepping speeds up while an arrow is held.
  bar.BreakLength->setRange(LineBar::kBreakLeastMs, LineBar::kBreakMostMs);
  bar.BreakLength->setValue(LineBar::kBreakDefaultMs);
  bar.BreakLength->setSuffix(QCoreApplication::translate("LineBar", " мс"));
  bar.BreakLength->setAccelerated(true);
  // An empty rectangle for now; its geometry is set once the lamps inside it are placed.
  bar.ModemLamps = fw::panel(p, "ModemLamps", {}, false);
  // Each name is both the lamp's caption and the tail of its object name, e.g. "LampCTS".
  const char* const names[LineBar::kLampCount] = {"CTS", "DSR", "DCD", "RI"};
  for (int i = 0; i < LineBar::kLampCount; ++i) {
    bar.Lamps[i] = new LineLamp(names[i], bar.ModemLamps);
    bar.Lamps[i]->setObjectName(QStringLiteral("Lamp") + names[i]);
    // The pointer is over the frame of the lamps: one help topic, one hint.
    bar.Lamps[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  bar.CBParity->setToolTip(QCoreApplication::translate("LineBar", "Контроль чётности"));
  bar.CBFlowControl->setToolTip(QCoreApplication::translate("LineBar", "Управление потоком"));
  bar.BTEncoding->setToolTip(QCoreApplication::translate(
      "LineBar",
      "Кодировка текста на линии, Windows-1251 или UTF-8 (щелчок — другая): в ней уходит набранный текст "
      "(строка, макросы, файлы команд, хвост) и читается принятый в логе и файле лога; HEX показывает байты "
      "в любой"));
  bar.BTDTR->setToolTip(QCoreApplication::translate("LineBar", "Линия DTR: нажата - поднята"));
  bar.BTRTS->setToolTip(QCoreApplication::translate("LineBar", "Линия RTS: нажата - поднята"));
  bar.BTBreak->setToolTip(QCoreApplication::translate("LineBar", "Передать сигнал Break"));
  bar.BreakLength->setToolTip(QCoreApplication::translate("LineBar", "Длительность сигнала Break, мс"));
  bar.ModemLamps->setToolTip(QCoreApplication::translate("LineBar", "Линии устройства: CTS, DSR, DCD, RI"));

  // Each placeInRow result is widened by kGroupGap - kGap, 5 pixels, so that groups stand further
  // apart than a caption and its list.
  int left = placeInRow({bar.LParity, bar.CBParity}, 2, kTop, kHeight, kGap) + kGroupGap - kGap;
  left = placeInRow({bar.LFlowControl, bar.CBFlowControl}, left, kTop, kHeight, kGap) + kGroupGap - kGap;
  // From here widths are fixed numbers, with left advanced by each width plus the gap that
  // follows.
  bar.BTEncoding->setGeometry(left, kTop, 46, kHeight);
  left += 46 + kGroupGap;
  bar.BTDTR->setGeometry(left, kTop, 41, kHeight);
  // RTS starts at left + 40 while DTR is 41 wide, so the two share one pixel of border: DTR spans
  // left..left+40, RTS left+40..left+80, and the pair takes 81.
  bar.BTRTS->setGeometry(left + 40, kTop, 41, kHeight);
  left += 81 + kGroupGap;
  bar.BTBreak->setGeometry(left, kTop, 49, kHeight);
  // Only kGap here: the break button and its length read as one group.
  left += 49 + kGap;
  bar.BreakLength->setGeometry(left, kTop, 73, kHeight);
  left += 73 + kGroupGap;
  // The lamps are placed in the frame's own coordinates, from x 2 and 7 pixels apart, and the
  // value placeInRow returns becomes the frame's width.
  const int lampsRight =
      placeInRow({bar.Lamps[0], bar.Lamps[1], bar.Lamps[2], bar.Lamps[3]}, 2, 0, kHeight, 7);
  bar.ModemLamps->setGeometry(left, kTop, lampsRight, kHeight);
  return bar;
}

namespace {

// A button of the line bar `gap` pixels right of `after`, reachable by Tab.
QPushButton* barButton(LineBar& bar, const QWidget& after, int gap, const char* name, const QString& caption,
                       int width, const QString& tip) {
  // QRect::right() is left + width - 1, so +1 is the first free pixel: after at x 300, 57 wide,
  // has right 356, and with a gap of 9 the button starts at 366.
  QPushButton* button =
      fw::button(bar.LinePanel, name, caption, {after.geometry().right() + 1 + gap, kTop, width, kHeight});
  button->setFocusPolicy(Qt::StrongFocus);
  button->setToolTip(tip);
  return button;
}

}  // namespace

FileSendControls buildFileSendControls(LineBar& bar) {
  FileSendControls controls;
  // Measured from the lamps frame, so it must run after buildLineBar() has set that frame's
  // geometry.
  controls.BTSendFile = barButton(bar, *bar.ModemLamps, kGroupGap, "BTSendFile",
                                  QCoreApplication::translate("LineBar", "&Файл…"), 57,
                                  QCoreApplication::translate("LineBar", "Отправить файл в порт"));
  return controls;
}

JournalViewControls buildJournalViewControls(LineBar& bar, const FileSendControls& fileSend) {
  JournalViewControls controls;
  // Placed from BTSendFile, so buildFileSendControls() must already have run.
  controls.BTJournal = barButton(
      bar, *fileSend.BTSendFile, kGroupGap, "BTJournal", QCoreApplication::translate("LineBar", "&Журнал…"),
      66,
      QCoreApplication::translate("LineBar",
                                  "Открыть журнал обмена (этого запуска или более раннего): посмотреть, "
                                  "найти, сохранить как текст или CSV"));
  return controls;
}

ResponseTimesControls buildResponseTimesControls(LineBar& bar, const JournalViewControls& journalView) {
  ResponseTimesControls controls;
  // kGap rather than kGroupGap keeps it close to "Журнал…" as one group.
  controls.BTResponses = barButton(
      bar, *journalView.BTJournal, kGap, "BTResponses", QCoreApplication::translate("LineBar", "&Отклики…"),
      68,
      QCoreApplication::translate("LineBar",
                                  "Время ответа на каждую команду: медиана, 90%, без ответа, гистограмма; "
                                  "таблицу можно сортировать и копировать"));
  return controls;
}
