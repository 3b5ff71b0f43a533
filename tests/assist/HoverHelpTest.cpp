// Hover help in the real window, on the fake pointer and clock: resting the
// pointer on each of the twenty-one controls shows its topic, exactly; the
// other main controls blank the lines, the rest leave them alone; the
// introduction stands there from start-up.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "assist/HousekeepingController.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

// The twelve lines a topic writes, as the window shows them.
using Page = QStringList;

// The page is compared whole, so every one of the twelve lines, spacing included, must match the
// labels.
const Page kIntroduction = {
    "Краткая справка по каждой команде",
    "   Здесь будет отображаться описание команд.",
    "   Редактируемая  справка  отображается при",
    "   наведении  указателя  мышки  на кнопку с",
    "   соответствующей командой.",
    "   Для редактирования справки нужно открыть",
    "   редактор  и  дважды  кликнуть  мышкой по",
    "   соответствующей   команде    в    режиме",
    "   редактирования. ",
    "   Для вывода справки по элементам управле-",
    "   ния нужно задержать указатель мыши в не-",
    "   подвижном состоянии над нужным элементом.",
};

// Each topic pairs a control's objectName with the twelve lines resting on it must show.
struct Topic {
  // This is an objectName looked up with findChild when the test runs. A second widget with the
  // same name in the form could be the one found.
  const char* control;
  // QStringList equality checks the count and every character, so a missing trailing blank line
  // fails too.
  Page lines;
};

// Every help line here is text the user reads: byte for byte, blanks included.
const Topic kTopics[] = {
    {"BTConnect",
     {
         "Создание соединения",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
     }},
    {"BTRescan",
     {
         "Сканирование доступных COM-портов",
         "   ",
         "   Алгоритм берёт список доступных портов из",
         "   реестра Windows.  Если программа запущена",
         "   от имени пользователя, то Windos может не",
         "   дать  список  портов, в этом случае нужно",
         "   выбрать нужный порт из выпадающего списка",
         "   вручную.",
         "   Используемая   библиотека    поддерживает",
         "   работу   только  с  портами   COM1..COM9,",
         "   поэтому   при    необходимости    следует",
         "   переназначить имя в настройках COM-порта.",
     }},
    {"AutoConnect",
     {
         "Автосоединение с COM-портом",
         "   ",
         "   Данная  опция  актуальна  для эмуляторов",
         "   COM-порта, когда возможно временное про-",
         "   падание порта в системе:  перезапуск  МК",
         "   или переподключение переходника USB-COM",
         "   ",
         "   При использовании данной опции возможна ",
         "   некорректная работа драйвера COM-порта -",
         "   возможны зависания программы.",
         "   ",
         "   ",
     }},
    {"TimeOutAns",
     {
         "Время накопления принимаемых данных",
         "   ",
         "   При получении длинных сообщений возможна",
         "   фрагментация принимаемых пакетов и вывод",
         "   данных частями в разных строках лога.",
         "   Для  исключения  данной   ситуации  есть",
         "   возможность  задать  максималльное время",
         "   накопления данных в приёмном буфере.",
         "   Данная настройка  актуальна при работе с",
         "   бинарными данными, когда нет явных приз-",
         "   наков разделения пакетов",
         "   ",
     }},
    {"FiltrLog",
     {
         "Фильрация сообщений лога",
         "   ",
         "   Здесь задаётся набор символов,по которым",
         "   фильруются  выводимые  сообщения в логе.",
         "   Если  окно   пустое,  то  выводятся  все",
         "   данные,  отправляемые  и  получаемые  по",
         "   COM-порту.",
         "   Данную  возможность  удобно использовать",
         "   для захвата нужных данных в т.ч. и в би-",
         "   нарном режиме.",
         "   ",
         "   ",
     }},
    {"RBManual",
     {
         "Отправка команд вручную",
         "   ",
         "   Команда будет  отправляться  по  нажатию",
         "   Enter или кнопки \"Отправить\"",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
     }},
    {"RBSel",
     {
         "Отправка команд при выборе",
         "   ",
         "   Команда будет  отправляться  по  нажатию",
         "   соответствующей  кнопки  с  макросом или",
         "   при  выборе команды в списке прочитанных",
         "   из файла.",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
     }},
    {"RBAfterAns",
     {
         "Отправка команды после ответа",
         "   ",
         "   Содержимое консольной строки будет  отп-",
         "   равляться  сразу   же   после  получения",
         "   ответа ответа на предыдущую команду  или",
         "   после получения каких-либо данных.",
         "   ",
         "   При отправке команд из файла после ответа",
         "   на  предыдущую  команду  будет отправлена",
         "   следующая по списку команда.",
         "   ",
         "   ",
     }},
    {"RBPeriod",
     {
         "Периодическая отправка команд",
         "   ",
         "   Содержимое   консольной   строки   будет",
         "   отправляться с указанной периодичностью.",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
     }},
    {"SendAsReconn",
     {
         "Отправка команд после соединения",
         "   ",
         "   Если выбрана данная опция,  то  отправка",
         "   команд  начнётся  сразу  после  создания",
         "   соединения. Алгоритм отправки зависит от",
         "   выбранного режима: возможна отправка как",
         "   одной команды  в ручном  режиме,  так  и",
         "   последовательности команд из файла, если",
         "   открыт файл с командами  и выбран  режим",
         "   \"После ответа\" или \"Период, мс\"",
         "   ",
         "   ",
     }},
    {"MainStrCmd",
     {
         "Консольная строка",
         "   ",
         "   Набор отправляемых данных формируется из",
         "   командной  и  дополнительной строки.",
         "   Ctrl+ENTER - отправка команды без удаления,",
         "   ENTER - отправка команды с удалением, ",
         "   ESC - удаление команды без отправки,",
         "   \"Стрелка вниз\" - показать ранее  отправ-",
         "   ленные команды.",
         "   Также содержимое строки меняется при на-",
         "   жатии  кнопки  соответствующего  макроса",
         "   во всех режимах, кроме \"При выборе\"",
     }},
    {"AddStrCmd",
     {
         "Хвост пакета",
         "   ",
         "   Содержимое добавляется ко всем командам,",
         "   отправляемым в порт.",
         "   $XX - добавить HEX-число в ASCII-режиме,",
         "   например: $0D$0A - добавлять \\r\\n.",
         "   В бинарном  режиме  можно записывать без",
         "   символа \"$\",но между числами должен быть",
         "   пробел.",
         "   Также можно добавлять в  хвост сообщения",
         "   шаблон,  содержащий  контрольную  сумму,",
         "   например: \"*[XOR_8(1..n)]$0D$0A\"",
     }},
    {"CiklSend",
     {
         "Циклическая отправка",
         "   ",
         "  Команды из файла отправляются  циклически,",
         "  т.е. после достижения конца файла отправка",
         "  команд начинается заново, начиная с первой",
         "  команды.",
         "  ",
         "  ",
         "  ",
         "  ",
         "  ",
         "  ",
     }},
    {"CBParity",
     {
         "Контроль чётности",
         "   ",
         "   Девятый бит каждого символа: Нечёт и Чёт",
         "   дополняют  число  единиц до нечётного или",
         "   чётного, Маркер всегда  1,  Пробел всегда",
         "   0.  Должен  совпадать  с  настройкой  ус-",
         "   тройства, иначе  данные искажаются.",
         "   Меняется и при открытом порте. Если порт",
         "   не поддерживает выбранный режим,  об этом",
         "   появится  сообщение  и  останется прежняя",
         "   настройка.",
         "   ",
     }},
    {"CBFlowControl",
     {
         "Управление потоком",
         "   ",
         "   RTS/CTS - аппаратное: устройство  останав-",
         "   ливает передачу линией CTS. Нужен порт  с",
         "   модемными линиями (не виртуальный).",
         "   XON/XOFF - программное: символы $11 и $13",
         "   в потоке данных приостанавливают и возоб-",
         "   новляют передачу. Не подходит для двоичных",
         "   данных, в которых есть эти байты.",
         "   Меняется и при открытом порте.",
         "   ",
         "   ",
     }},
    {"BTDTR",
     {
         "Линия DTR",
         "   ",
         "   Нажатая кнопка поднимает линию DTR,  от-",
         "   жатая  опускает  её.   Многие  платы  с",
         "   загрузчиком перезапускаются  при  смене",
         "   DTR.  При  подключении  и  переподключе-",
         "   нии линия выставляется  по  положению",
         "   кнопки, которое сохраняется.",
         "   Если порт не имеет линии (виртуальный),",
         "   кнопка неактивна,  причина  видна в под-",
         "   сказке.",
         "   ",
     }},
    {"BTRTS",
     {
         "Линия RTS",
         "   ",
         "   Нажатая кнопка поднимает линию RTS,  от-",
         "   жатая  опускает  её.  При  подключении и",
         "   переподключении  линия  выставляется  по",
         "   положению кнопки, которое сохраняется.",
         "   При управлении  потоком RTS/CTS линией",
         "   RTS управляет драйвер.",
         "   Если порт не имеет линии (виртуальный),",
         "   кнопка неактивна,  причина  видна в под-",
         "   сказке.",
         "   ",
     }},
    {"BTBreak",
     {
         "Сигнал Break",
         "   ",
         "   Удерживает линию передачи  в  состоянии",
         "   \"пробел\" дольше  одного символа:  заданное",
         "   справа время, по умолчанию 250 мс.",
         "   Некоторые  устройства  по  этому сигналу",
         "   сбрасываются или переходят в режим на-",
         "   стройки.",
         "   Если порт не умеет передавать  Break (вир-",
         "   туальный), кнопка неактивна.",
         "   ",
         "   ",
     }},
    // BreakLength: the pointer rests on its text field.
    {"qt_spinbox_lineedit",
     {
         "Длительность сигнала Break",
         "   ",
         "   Время удержания линии в  состоянии Break",
         "   в миллисекундах: от 1 до 10000.",
         "   Значение сохраняется при выходе из про-",
         "   граммы.",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
         "   ",
     }},
    {"ModemLamps",
     {
         "Состояние линий устройства",
         "   ",
         "   CTS, DSR, DCD и RI - линии, которыми  уп-",
         "   равляет устройство. Горящий  индикатор -",
         "   линия  поднята.   Состояние  обновляется",
         "   сразу при изменении линии.",
         "   Без подключения индикаторы неактивны.",
         "   Если порт не имеет модемных линий (вир-",
         "   туальный),  индикаторы   неактивны,  а",
         "   причина видна в подсказке.",
         "   ",
         "   ",
     }},
    {"BTPlot",
     {
         "График чисел из принятых строк",
         "   ",
         "   Открывает  окно с графиком  чисел, кото-",
         "   рые  устройство  выводит в строках: пары",
         "   \"имя:число\" или  числа через пробел, за-",
         "   пятую или  табуляцию (ряд по номеру  ко-",
         "   лонки). До 16 рядов, у каждого свой цвет.",
         "   Щелчок  по  подписи ряда  скрывает  его.",
         "   Пауза  останавливает  картинку,  но  не",
         "   приём. Точки  сохраняются  в CSV,  кар-",
         "   тинка - в PNG.",
         "   ",
     }},
    {"BTJournal",
     {
         "Журнал обмена: просмотр и сохранение",
         "   ",
         "   Открывает журнал - запись всех  байтов",
         "   обмена со временем каждого  (этого  за-",
         "   пуска или более раннего). Его можно по-",
         "   казать в  ASCII или HEX,  со временем,",
         "   с другим  временем разделения пакетов",
         "   и фильтром,  найти в нём текст (Ctrl+F)",
         "   и сохранить целиком как текст или CSV.",
         "   Журналы лежат в папке journal.",
         "   ",
         "   ",
     }},
    {"BTResponses",
     {
         "Время ответа на каждую команду",
         "   ",
         "   Открывает таблицу  времени ответа  на",
         "   каждую команду:  сколько  раз  ушла,",
         "   сколько раз без ответа,  самое  корот-",
         "   кое,  медиана,  90%  и самое  долгое",
         "   время - до первого байта ответа или до",
         "   конца его пакета, и гистограмма.  Таб-",
         "   лицу можно сортировать  щелчком по за-",
         "   головку и скопировать (Ctrl+C).",
         "   ",
         "   ",
     }},
};

// This fixture works on the harness's fake pointer and clock. Hover help is driven by sent events
// and by direct calls to the housekeeping slot.
class HoverHelpTest : public TerminalHarness {
 protected:
  // The labels are read in HelpLabels order, so the comparison shows which of the twelve lines
  // differs.
  QStringList helpLines() {
    QStringList lines;
    for (QLabel* line : form().macroPanel().macros.HelpLabels) lines << line->text();
    return lines;
  }
  // The window system's report of a pointer movement over `widget`, with the
  // pointer at `at` on the screen.
  void moveOver(QWidget* widget, ScreenPoint at) {
    // The fake pointer is set first, so whatever reads it while the event is handled sees the same
    // point the event reports.
    pointer.position = at;
    // The point local to the widget only has to fall inside it. The screen position carries the
    // meaning that each test depends on.
    const QPointF local(3, 3);
    QMouseEvent event(QEvent::MouseMove, local, QPointF(at.x, at.y), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent delivers the event synchronously, so checks made right after the call see its
    // effect.
    QApplication::sendEvent(widget, &event);
  }
  // This calls the slot directly, so each tick happens at a clock value the test chose.
  void tick() { terminal->housekeeping().CustomFunctionsTimer(); }
  // The pointer stays put for a second of 10 ms ticks.
  void rest() {
    // 100 ticks of 10 ms make 1000 ms, past the 990 ms at which the test below expects a topic to
    // appear.
    for (int i = 0; i < 100; ++i) {
      tick();
      clock.advanceMs(10);
    }
  }
  // This is null when no widget has that name, which the test guards with an ASSERT.
  QWidget* topicControl(const char* name) { return form().findChild<QWidget*>(name); }
};

TEST_F(HoverHelpTest, TheIntroductionIsThereFromStartUp) {
  start();
  // No movement has happened yet, so the introduction must already be in place after start-up.
  EXPECT_EQ(helpLines(), kIntroduction);
}

TEST_F(HoverHelpTest, RestingOnEachControlShowsItsTopic) {
  start();
  // Each control gets a new pointer position, 107, 114 and so on. No move lands where the previous
  // one rested.
  int x = 100;
  for (const Topic& topic : kTopics) {
    SCOPED_TRACE(topic.control);
    QWidget* control = topicControl(topic.control);
    // An ASSERT ends the test when a name no longer exists, rather than sending an event to null.
    ASSERT_NE(control, nullptr);
    moveOver(control, {x += 7, 300});
    EXPECT_EQ(helpLines(), Page(12, "")) << "a movement blanks the lines first";
    // This first tick after the move is where the countdown notes the pointer's position.
    tick();
    clock.advanceMs(980);
    tick();
    // This is 980 ms after that tick.
    EXPECT_EQ(helpLines(), Page(12, "")) << "not before the second is over";
    clock.advanceMs(10);
    tick();
    // At 990 ms the topic's whole page must be shown, matched line for line.
    EXPECT_EQ(helpLines(), topic.lines);
  }
}

TEST_F(HoverHelpTest, TheHousekeepingTickRunsOnlyWhileACountdownDoes) {
  start();
  // No countdown is running after start-up, so the housekeeping timer must be stopped.
  EXPECT_FALSE(terminal->housekeeping().tickTimer()->isActive()) << "an idle window sleeps";
  moveOver(form().topBar().port.BTConnect, {40, 40});
  // A movement over a help control starts a countdown, and with it the timer.
  EXPECT_TRUE(terminal->housekeeping().tickTimer()->isActive());
  // rest ticks the slot by hand, so the timer never has to fire for the topic to show.
  rest();
  EXPECT_EQ(helpLines()[0], "Создание соединения");
  // The countdown ended when the topic appeared, and the timer must have stopped with it.
  EXPECT_FALSE(terminal->housekeeping().tickTimer()->isActive()) << "stopped once the countdown ended";
}

TEST_F(HoverHelpTest, APointerThatMovedOnShowsNothingAndTheMainButtonsBlankTheLines) {
  start();
  moveOver(form().logPanel().sendMode.RBPeriod, {500, 420});
  tick();
  // The pointer moves by one pixel after the countdown noted its position. A whole second at rest
  // afterwards must show nothing.
  pointer.position = {501, 420};
  rest();
  EXPECT_EQ(helpLines(), Page(12, "")) << "moved by a pixel";

  // A movement over any of these must clear the lines even while a topic is shown. The log views
  // are listed by their viewports, which receive the mouse events.
  const QList<QWidget*> blanking = {
      form().macroPanel().macros.EditAllCmd,
      form().macroPanel().macros.DelList,
      form().macroPanel().macros.ListInc,
      form().macroPanel().macros.ListDec,
      form().macroPanel().commandFile.ButtonReadFile,
      form().macroPanel().commandFile.SendStart,
      form().consoleRow().ButtonSend,
      form().logViews().MainWindow->viewport(),
      form().logViews().SecondWindow->viewport(),
      form().topBar().Panel1,
      form().logPanel().LogPanel,
      form().macroPanel().macros.MainPanel,
      form().lineBar().LinePanel,
  };
  for (QWidget* control : blanking) {
    // The parent's name is added to the trace because the two viewports alone do not tell the log
    // views apart.
    SCOPED_TRACE(control->objectName().toStdString() + " in " +
                 control->parent()->objectName().toStdString());
    // Each check first brings up a topic, so blank lines afterwards prove the movement over the
    // control cleared them.
    moveOver(form().logPanel().sendMode.RBPeriod, {500, 420});
    rest();
    // An ASSERT stops the loop if no topic appeared, since a blank result would otherwise prove
    // nothing.
    ASSERT_EQ(helpLines()[0], "Периодическая отправка команд");
    // The screen point stays the same as before. What clears the lines is the kind of control
    // reached, not the distance moved.
    moveOver(control, {500, 420});
    EXPECT_EQ(helpLines(), Page(12, ""));
  }

  // Neither a help control nor a blanking one: the lines stay.
  moveOver(form().logPanel().sendMode.RBPeriod, {500, 420});
  // The topic is shown again before trying the controls that should leave it alone.
  rest();
  // The log button and a help label itself are neither help controls nor blanking ones. Movements
  // over them must neither clear the lines nor start a new topic.
  for (QWidget* control : {static_cast<QWidget*>(form().topBar().log.BTLog),
                           static_cast<QWidget*>(form().macroPanel().macros.HelpLabels[3])})
    moveOver(control, {500, 420});
  // Even after another second at rest, the earlier topic must still stand on the first line.
  rest();
  EXPECT_EQ(helpLines()[0], "Периодическая отправка команд");
}

}  // namespace
