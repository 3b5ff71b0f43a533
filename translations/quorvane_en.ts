<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandFileController</name>
    <message>
        <source>Макросы</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Большой файл</source>
        <translation>Large file</translation>
    </message>
    <message>
        <source>Файл команд</source>
        <translation>Command file</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Что изменится</source>
        <translation>What will change</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть, ничего не меняя</source>
        <translation>Close without changing anything</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>При включенном режиме AutoConnect в некоторых драйверах COM-порта возможны глюки!</source>
        <translation>With AutoConnect on, some serial port drivers may misbehave!</translation>
    </message>
</context>
<context>
    <name>ConsoleRow</name>
    <message>
        <source>Примеры: $0D$0A, *[XOR_8(1..n)]$0D$0A. Список алгоритмов расчёта контрольной суммы появляется при нажатии &quot;Стрелка вниз&quot;. </source>
        <translation>Examples: $0D$0A, *[XOR_8(1..n)]$0D$0A. The Down arrow lists the checksum algorithms. </translation>
    </message>
    <message>
        <source>К каждой отправляемой строке добавляется хвост пакета (поле справа)</source>
        <translation>Every line sent gets the packet tail (the field on the right)</translation>
    </message>
    <message>
        <source>Последние отправленные строки (или стрелка вниз в консольной строке)</source>
        <translation>Lines sent last (or the Down arrow in the console line)</translation>
    </message>
    <message>
        <source>Шаблоны контрольных сумм для хвоста (или стрелка вниз в поле хвоста)</source>
        <translation>Checksum templates for the tail (or the Down arrow in the tail field)</translation>
    </message>
    <message>
        <source>Отправить</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Отправить консольную строку с хвостом; строка остаётся (Enter в строке отправляет и очищает её)</source>
        <translation>Send the console line with its tail; the line stays (Enter in the line sends and clears it)</translation>
    </message>
    <message>
        <source>Последние 50 отправленных строк: двойной клик или Enter — в консольную строку, Esc — закрыть</source>
        <translation>The last 50 lines sent: double-click or Enter puts one in the console line, Esc closes</translation>
    </message>
    <message>
        <source>Шаблоны контрольных сумм: двойной клик или Enter — в хвост, Esc — закрыть</source>
        <translation>Checksum templates: double-click or Enter puts one in the tail, Esc closes</translation>
    </message>
</context>
<context>
    <name>DialogNotifier</name>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>FileSendController</name>
    <message>
        <source>Ждать файл от устройства выбранным протоколом</source>
        <translation>Wait for a file from the device with the chosen protocol</translation>
    </message>
    <message>
        <source>Выберите файл</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Порт не открыт</source>
        <translation>The port is not open</translation>
    </message>
    <message>
        <source>%1: файл не найден</source>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>Файл %1 : %2 байт</source>
        <translation>File %1 : %2 bytes</translation>
    </message>
    <message>
        <source>%1: файл исчез</source>
        <translation>%1: the file has gone</translation>
    </message>
    <message>
        <source>передача прервана</source>
        <translation>transfer interrupted</translation>
    </message>
    <message>
        <source>порт закрыт</source>
        <translation>port closed</translation>
    </message>
    <message>
        <source>Выберите папку</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Папка не найдена: %1</source>
        <translation>Folder not found: %1</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>передача отменена</source>
        <translation>transfer cancelled</translation>
    </message>
    <message>
        <source>%1 из %2 байт</source>
        <translation>%1 of %2 bytes</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>, %1 байт/с</source>
        <translation>, %1 bytes/s</translation>
    </message>
    <message>
        <source>, осталось %1</source>
        <translation>, %1 left</translation>
    </message>
</context>
<context>
    <name>FileSendWindow</name>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Отправка файла</source>
        <translation>Send file</translation>
    </message>
    <message>
        <source>&amp;Обзор…</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>&amp;Файл:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>&amp;Протокол:</source>
        <translation>&amp;Protocol:</translation>
    </message>
    <message>
        <source>Темп</source>
        <translation>Pacing</translation>
    </message>
    <message>
        <source>Строка за строкой, после &amp;ответа</source>
        <translation>Line by line, after each &amp;answer</translation>
    </message>
    <message>
        <source>Пауза после &amp;символа:</source>
        <translation>Pause after each &amp;character:</translation>
    </message>
    <message>
        <source>Пауза после &amp;конца строки:</source>
        <translation>Pause after each line &amp;end:</translation>
    </message>
    <message>
        <source>Показывать &amp;байты в журнале</source>
        <translation>Show the &amp;bytes in the log</translation>
    </message>
    <message>
        <source>&amp;Начать</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>О&amp;тменить</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Приём</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Об&amp;зор…</source>
        <translation>Bro&amp;wse…</translation>
    </message>
    <message>
        <source>П&amp;ринять</source>
        <translation>&amp;Receive</translation>
    </message>
    <message>
        <source>Протоко&amp;л:</source>
        <translation>Protoco&amp;l:</translation>
    </message>
    <message>
        <source>К&amp;уда:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Файл, который уйдёт в порт (можно бросить файл на строку консоли)</source>
        <translation>The file to send to the port (a file may also be dropped on the console line)</translation>
    </message>
    <message>
        <source>Выбрать файл</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Без протокола: байты файла как есть; XMODEM и YMODEM: через программы lrzsz</source>
        <translation>No protocol: the file&apos;s bytes as they are; XMODEM and YMODEM: through the lrzsz tools</translation>
    </message>
    <message>
        <source>Пауза после каждого байта, для устройства без управления потоком</source>
        <translation>A pause after each byte, for a device without flow control</translation>
    </message>
    <message>
        <source>Пауза после каждого конца строки (CR или LF)</source>
        <translation>A pause after each line end (CR or LF)</translation>
    </message>
    <message>
        <source>Каждая строка уходит после ответа устройства, как файл команд «После ответа»</source>
        <translation>Each line goes out after the device answers, as a command file does in &quot;After answer&quot;</translation>
    </message>
    <message>
        <source>Показывать в журнале и сами байты файла, а не только одну запись о нём</source>
        <translation>Show the file&apos;s bytes in the log as well, not just one entry for it</translation>
    </message>
    <message>
        <source>Начать отправку</source>
        <translation>Start sending</translation>
    </message>
    <message>
        <source>Остановить передачу; журнал скажет, что не ушло</source>
        <translation>Stop the transfer; the log says what did not go out</translation>
    </message>
    <message>
        <source>Протокол, которым устройство пришлёт файл</source>
        <translation>The protocol the device will send the file with</translation>
    </message>
    <message>
        <source>Куда сохранить: файл для XMODEM, папка для остальных</source>
        <translation>Where to save: a file for XMODEM, a folder for the others</translation>
    </message>
    <message>
        <source>Выбрать, куда сохранить</source>
        <translation>Choose where to save</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Создание соединения
   
   
   
   
   
   
   
   
   
   
   </source>
        <translation>Making a connection
   
   
   
   
   
   
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Сканирование доступных COM-портов
   
   Алгоритм берёт список доступных портов из
   реестра Windows.  Если программа запущена
   от имени пользователя, то Windos может не
   дать  список  портов, в этом случае нужно
   выбрать нужный порт из выпадающего списка
   вручную.
   Используемая   библиотека    поддерживает
   работу   только  с  портами   COM1..COM9,
   поэтому   при    необходимости    следует
   переназначить имя в настройках COM-порта.</source>
        <translation>Scanning for COM ports
   
   The  list  of  available  ports is taken
   from  the  Windows  registry.  When  the
   program   runs   as  an  ordinary  user,
   Windows may not give the list; then pick
   the  port  from  the  drop-down  list by
   hand.
   The library in use only works with ports
   COM1..COM9,  so  rename  the port in the
   COM port settings if needed.
   </translation>
    </message>
    <message>
        <source>Автосоединение с COM-портом
   
   Данная  опция  актуальна  для эмуляторов
   COM-порта, когда возможно временное про-
   падание порта в системе:  перезапуск  МК
   или переподключение переходника USB-COM
   
   При использовании данной опции возможна 
   некорректная работа драйвера COM-порта -
   возможны зависания программы.
   
   </source>
        <translation>Reconnecting to the COM port
   
   Useful with COM port emulators, when the
   port  may  vanish  from the system for a
   while:  the  MCU restarts or the USB-COM
   adapter is plugged in again.
   With  this  option  on,  some  COM  port
   drivers  misbehave  and  the program may
   hang.
   
   
   </translation>
    </message>
    <message>
        <source>Время накопления принимаемых данных
   
   При получении длинных сообщений возможна
   фрагментация принимаемых пакетов и вывод
   данных частями в разных строках лога.
   Для  исключения  данной   ситуации  есть
   возможность  задать  максималльное время
   накопления данных в приёмном буфере.
   Данная настройка  актуальна при работе с
   бинарными данными, когда нет явных приз-
   наков разделения пакетов
   </source>
        <translation>Receive gathering time
   
   Long  messages  may  arrive in fragments
   and show in pieces on several log lines.
   To avoid this, set the longest time data
   gathers in the receive buffer.
   Useful  with  binary data, where nothing
   clearly marks where a packet ends.
   
   
   
   </translation>
    </message>
    <message>
        <source>Фильрация сообщений лога
   
   Здесь задаётся набор символов,по которым
   фильруются  выводимые  сообщения в логе.
   Если  окно   пустое,  то  выводятся  все
   данные,  отправляемые  и  получаемые  по
   COM-порту.
   Данную  возможность  удобно использовать
   для захвата нужных данных в т.ч. и в би-
   нарном режиме.
   
   </source>
        <translation>Log filter
   
   The  characters  the  log  messages  are
   filtered  by.  When empty, all data sent
   and received over the COM port is shown.
   Handy  for  catching  the data you need,
   binary mode included.
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Отправка команд вручную
   
   Команда будет  отправляться  по  нажатию
   Enter или кнопки &quot;Отправить&quot;
   
   
   
   
   
   
   
   </source>
        <translation>Sending commands by hand
   
   A  command goes out when you press Enter
   or the &quot;Send&quot; button.
   
   
   
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Отправка команд при выборе
   
   Команда будет  отправляться  по  нажатию
   соответствующей  кнопки  с  макросом или
   при  выборе команды в списке прочитанных
   из файла.
   
   
   
   
   
   </source>
        <translation>Sending commands on selection
   
   A  command  goes  out when you click its
   macro  button  or pick it in the list of
   commands read from a file.
   
   
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Отправка команды после ответа
   
   Содержимое консольной строки будет  отп-
   равляться  сразу   же   после  получения
   ответа ответа на предыдущую команду  или
   после получения каких-либо данных.
   
   При отправке команд из файла после ответа
   на  предыдущую  команду  будет отправлена
   следующая по списку команда.
   
   </source>
        <translation>Sending a command after an answer
   
   The console line goes out as soon as the
   answer  to  the previous command, or any
   data at all, is received.
   With  commands  from  a  file,  the next
   command  of  the list goes out after the
   answer to the previous one.
   
   
   
   </translation>
    </message>
    <message>
        <source>Периодическая отправка команд
   
   Содержимое   консольной   строки   будет
   отправляться с указанной периодичностью.
   
   
   
   
   
   
   
   </source>
        <translation>Sending commands periodically
   
   The  console  line  goes  out  again and
   again with the period given.
   
   
   
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Отправка команд после соединения
   
   Если выбрана данная опция,  то  отправка
   команд  начнётся  сразу  после  создания
   соединения. Алгоритм отправки зависит от
   выбранного режима: возможна отправка как
   одной команды  в ручном  режиме,  так  и
   последовательности команд из файла, если
   открыт файл с командами  и выбран  режим
   &quot;После ответа&quot; или &quot;Период, мс&quot;
   
   </source>
        <translation>Sending commands on connect
   
   With  this  option on, sending starts as
   soon  as the connection is made. What is
   sent  depends on the send mode: a single
   command  in manual mode, or the commands
   of  a  file  when a command file is open
   and  &quot;After  answer&quot;  or &quot;Period, ms&quot; is
   chosen.
   
   
   </translation>
    </message>
    <message>
        <source>Консольная строка
   
   Набор отправляемых данных формируется из
   командной  и  дополнительной строки.
   Ctrl+ENTER - отправка команды без удаления,
   ENTER - отправка команды с удалением, 
   ESC - удаление команды без отправки,
   &quot;Стрелка вниз&quot; - показать ранее  отправ-
   ленные команды.
   Также содержимое строки меняется при на-
   жатии  кнопки  соответствующего  макроса
   во всех режимах, кроме &quot;При выборе&quot;</source>
        <translation>Console line
   
   What is sent is made of the command line
   and the tail.
   Ctrl+Enter: send and keep the line,
   Enter: send and clear the line,
   Esc: clear the line without sending,
   Down arrow: the commands sent earlier.
   A  macro  button also fills the line, in
   every mode except &quot;On select&quot;.
   
   </translation>
    </message>
    <message>
        <source>Хвост пакета
   
   Содержимое добавляется ко всем командам,
   отправляемым в порт.
   $XX - добавить HEX-число в ASCII-режиме,
   например: $0D$0A - добавлять \r\n.
   В бинарном  режиме  можно записывать без
   символа &quot;$&quot;,но между числами должен быть
   пробел.
   Также можно добавлять в  хвост сообщения
   шаблон,  содержащий  контрольную  сумму,
   например: &quot;*[XOR_8(1..n)]$0D$0A&quot;</source>
        <translation>Packet tail
   
   Added to every command sent to the port.
   $XX  adds  a  hex  byte  in  ASCII mode:
   $0D$0A adds \r\n.
   In  binary mode the bytes go without &quot;$&quot;
   but with a space between them.
   The   tail  may  also  hold  a  checksum
   template, e.g. &quot;*[XOR_8(1..n)]$0D$0A&quot;
   
   
   </translation>
    </message>
    <message>
        <source>Циклическая отправка
   
  Команды из файла отправляются  циклически,
  т.е. после достижения конца файла отправка
  команд начинается заново, начиная с первой
  команды.
  
  
  
  
  
  </source>
        <translation>Sending in a cycle
   
   The  commands  of  the  file go out in a
   cycle:   after  the  end  of  the  file,
   sending  starts  again  from  the  first
   command.
   
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Контроль чётности
   
   Девятый бит каждого символа: Нечёт и Чёт
   дополняют  число  единиц до нечётного или
   чётного, Маркер всегда  1,  Пробел всегда
   0.  Должен  совпадать  с  настройкой  ус-
   тройства, иначе  данные искажаются.
   Меняется и при открытом порте. Если порт
   не поддерживает выбранный режим,  об этом
   появится  сообщение  и  останется прежняя
   настройка.
   </source>
        <translation>Parity
   
   The ninth bit of each character: Odd and
   Even make the count of ones odd or even,
   Mark  is  always  1,  Space always 0. It
   must  match the device&apos;s setting, or the
   data comes out garbled.
   Changes  apply  to  an open port too. If
   the  port cannot do the chosen parity, a
   message  says  so  and  the  old setting
   stays.
   </translation>
    </message>
    <message>
        <source>Управление потоком
   
   RTS/CTS - аппаратное: устройство  останав-
   ливает передачу линией CTS. Нужен порт  с
   модемными линиями (не виртуальный).
   XON/XOFF - программное: символы $11 и $13
   в потоке данных приостанавливают и возоб-
   новляют передачу. Не подходит для двоичных
   данных, в которых есть эти байты.
   Меняется и при открытом порте.
   
   </source>
        <translation>Flow control
   
   RTS/CTS,  hardware:  the  device  pauses
   sending  with the CTS line. Needs a port
   with modem lines (not a virtual one).
   XON/XOFF,  software:  the  bytes $11 and
   $13   in   the  data  pause  and  resume
   sending.  Not for binary data that holds
   these bytes.
   Changes apply to an open port too.
   
   </translation>
    </message>
    <message>
        <source>Линия DTR
   
   Нажатая кнопка поднимает линию DTR,  от-
   жатая  опускает  её.   Многие  платы  с
   загрузчиком перезапускаются  при  смене
   DTR.  При  подключении  и  переподключе-
   нии линия выставляется  по  положению
   кнопки, которое сохраняется.
   Если порт не имеет линии (виртуальный),
   кнопка неактивна,  причина  видна в под-
   сказке.
   </source>
        <translation>DTR line
   
   Pressed,    the   button   raises   DTR;
   released,  it drops it. Many boards with
   a  boot loader restart when DTR changes.
   Every  connect  and  reconnect  sets the
   line  as  the  button  stands,  and  the
   button&apos;s state is kept.
   If  the port has no such line (a virtual
   one),  the  button  is  greyed  and  its
   tooltip says why.
   </translation>
    </message>
    <message>
        <source>Линия RTS
   
   Нажатая кнопка поднимает линию RTS,  от-
   жатая  опускает  её.  При  подключении и
   переподключении  линия  выставляется  по
   положению кнопки, которое сохраняется.
   При управлении  потоком RTS/CTS линией
   RTS управляет драйвер.
   Если порт не имеет линии (виртуальный),
   кнопка неактивна,  причина  видна в под-
   сказке.
   </source>
        <translation>RTS line
   
   Pressed,    the   button   raises   RTS;
   released, it drops it. Every connect and
   reconnect  sets  the  line as the button
   stands, and the button&apos;s state is kept.
   With  RTS/CTS  flow  control  the driver
   drives RTS.
   If  the port has no such line (a virtual
   one),  the  button  is  greyed  and  its
   tooltip says why.
   </translation>
    </message>
    <message>
        <source>Сигнал Break
   
   Удерживает линию передачи  в  состоянии
   &quot;пробел&quot; дольше  одного символа:  заданное
   справа время, по умолчанию 250 мс.
   Некоторые  устройства  по  этому сигналу
   сбрасываются или переходят в режим на-
   стройки.
   Если порт не умеет передавать  Break (вир-
   туальный), кнопка неактивна.
   
   </source>
        <translation>Break signal
   
   Holds  the  transmit line in the &quot;space&quot;
   state  for  longer than a character: the
   time on the right, 250 ms by default.
   Some devices reset or enter a setup mode
   on a break.
   If  the  port  cannot  send  a  break (a
   virtual one), the button is greyed.
   
   
   </translation>
    </message>
    <message>
        <source>Длительность сигнала Break
   
   Время удержания линии в  состоянии Break
   в миллисекундах: от 1 до 10000.
   Значение сохраняется при выходе из про-
   граммы.
   
   
   
   
   
   </source>
        <translation>Break length
   
   How  long  the line is held in break, in
   milliseconds: 1 to 10000.
   The  value  is  kept  when  the  program
   closes.
   
   
   
   
   
   </translation>
    </message>
    <message>
        <source>Состояние линий устройства
   
   CTS, DSR, DCD и RI - линии, которыми  уп-
   равляет устройство. Горящий  индикатор -
   линия  поднята.   Состояние  обновляется
   сразу при изменении линии.
   Без подключения индикаторы неактивны.
   Если порт не имеет модемных линий (вир-
   туальный),  индикаторы   неактивны,  а
   причина видна в подсказке.
   
   </source>
        <translation>Device lines
   
   CTS,  DSR,  DCD and RI are driven by the
   device. A lit lamp means the line is up.
   The lamps follow a change at once.
   Without   a  connection  the  lamps  are
   greyed.  If  the port has no modem lines
   (a virtual one), they are greyed too and
   the tooltip says why.
   
   
   </translation>
    </message>
    <message>
        <source>График чисел из принятых строк
   
   Открывает  окно с графиком  чисел, кото-
   рые  устройство  выводит в строках: пары
   &quot;имя:число&quot; или  числа через пробел, за-
   пятую или  табуляцию (ряд по номеру  ко-
   лонки). До 16 рядов, у каждого свой цвет.
   Щелчок  по  подписи ряда  скрывает  его.
   Пауза  останавливает  картинку,  но  не
   приём. Точки  сохраняются  в CSV,  кар-
   тинка - в PNG.
   </source>
        <translation>Plot of received numbers
   
   Opens  a  plot of the numbers the device
   prints in its lines: &quot;name:value&quot; pairs,
   or  numbers  separated by spaces, commas
   or  tabs (a series per column). Up to 16
   series, each in its own colour.
   Click  a series&apos; label to hide it. Pause
   freezes  the picture, not the receiving.
   Points save as CSV, the picture as PNG.
   
   </translation>
    </message>
    <message>
        <source>Отправка файла в порт
   
   Открывает окно отправки и приёма файла.
   Без протокола файл идёт в порт как есть,
   с паузами после символа и конца  строки
   или строка за строкой после ответа.  В
   журнале - одна запись. XMODEM, YMODEM  и
   ZMODEM (только приём)  - через программы
   пакета lrzsz; без него  они недоступны.
   Файл  можно и  перетащить  мышкой  на
   строку консоли.
   </source>
        <translation>Sending a file to the port
   
   Opens the window that sends and receives
   files.  Without a protocol the file goes
   out as it is, paced by character or line
   end,  or line by line after each answer;
   the  log shows one entry. XMODEM, YMODEM
   and  ZMODEM (receive only) use the lrzsz
   tools, greyed without them.
   A  file  may  also  be  dropped  on  the
   console line.
   </translation>
    </message>
    <message>
        <source>Журнал обмена: просмотр и сохранение
   
   Открывает журнал - запись всех  байтов
   обмена со временем каждого  (этого  за-
   пуска или более раннего). Его можно по-
   казать в  ASCII или HEX,  со временем,
   с другим  временем разделения пакетов
   и фильтром,  найти в нём текст (Ctrl+F)
   и сохранить целиком как текст или CSV.
   Журналы лежат в папке journal.
   
   </source>
        <translation>Journal: view and save
   
   Opens  a  journal,  the record of every
   byte  exchanged  with its time (of this
   run or an earlier one). It can be shown
   in  ASCII  or  HEX, with times, another
   separation  time and a filter, searched
   (Ctrl+F)  and  saved  whole  as text or
   CSV.
   The journals are in the journal folder.
   
   </translation>
    </message>
    <message>
        <source>Время ответа на каждую команду
   
   Открывает таблицу  времени ответа  на
   каждую команду:  сколько  раз  ушла,
   сколько раз без ответа,  самое  корот-
   кое,  медиана,  90%  и самое  долгое
   время - до первого байта ответа или до
   конца его пакета, и гистограмма.  Таб-
   лицу можно сортировать  щелчком по за-
   головку и скопировать (Ctrl+C).
   
   </source>
        <translation>Answer time of each command
   
   Opens  a  table  of the answer time of
   every  command: how many times it went
   out, how many times without an answer,
   the  shortest, median, 90% and longest
   time  to  the first byte of the answer
   or  to  the  end  of its packet, and a
   histogram.
   Click a header to sort; Ctrl+C copies.
   
   </translation>
    </message>
    <message>
        <source>Краткая справка по каждой команде
   Здесь будет отображаться описание команд.
   Редактируемая  справка  отображается при
   наведении  указателя  мышки  на кнопку с
   соответствующей командой.
   Для редактирования справки нужно открыть
   редактор  и  дважды  кликнуть  мышкой по
   соответствующей   команде    в    режиме
   редактирования. 
   Для вывода справки по элементам управле-
   ния нужно задержать указатель мыши в не-
   подвижном состоянии над нужным элементом.</source>
        <translation>Help for each command
   The  description  of  the commands shows
   here.  A  macro&apos;s  editable  help  shows
   while the pointer rests on its button.
   To   edit   it,   open  the  editor  and
   double-click the macro.
   For  help  on  a  control of the window,
   rest the pointer on it without moving.
   
   
   
   </translation>
    </message>
</context>
<context>
    <name>InfoPictures</name>
    <message>
        <source>старт … стоп</source>
        <translation>start … stop</translation>
    </message>
    <message>
        <source>3,3 В</source>
        <translation>3.3 V</translation>
    </message>
</context>
<context>
    <name>JournalController</name>
    <message>
        <source>Журнал обмена не записан: %1</source>
        <translation>The journal was not written: %1</translation>
    </message>
</context>
<context>
    <name>JournalExportCommand</name>
    <message>
        <source>Вывод не записан</source>
        <translation>The output was not written</translation>
    </message>
    <message>
        <source>Конец журнала повреждён, пропущено байт: %1</source>
        <translation>The end of the journal is damaged, bytes skipped: %1</translation>
    </message>
</context>
<context>
    <name>JournalPass</name>
    <message>
        <source>Нет такого файла: %1</source>
        <translation>No such file: %1</translation>
    </message>
    <message>
        <source>Журнал не прочитан: %1 (%2)</source>
        <translation>The journal could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>Это не журнал обмена: %1</source>
        <translation>Not a journal: %1</translation>
    </message>
    <message>
        <source>Журнал записан более новой версией программы: %1</source>
        <translation>The journal was written by a newer version of the program: %1</translation>
    </message>
</context>
<context>
    <name>JournalViewWindow</name>
    <message>
        <source>Журнал обмена</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Файл журнала, который показан</source>
        <translation>The journal file shown</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Открыть другой журнал: этого запуска или более раннего</source>
        <translation>Open another journal, of this run or an earlier one</translation>
    </message>
    <message>
        <source>&amp;Файл:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Принятые пакеты как текст</source>
        <translation>Received packets as text</translation>
    </message>
    <message>
        <source>Принятые пакеты как шестнадцатеричные байты</source>
        <translation>Received packets as hex bytes</translation>
    </message>
    <message>
        <source>&amp;Время</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>Время каждой записи, как TIME + в главном окне</source>
        <translation>The time of each entry, as TIME + in the main window</translation>
    </message>
    <message>
        <source>от пре&amp;дыдущей</source>
        <translation>since &amp;previous</translation>
    </message>
    <message>
        <source>Время, прошедшее от предыдущей записи (секунды и микросекунды), вместо времени суток</source>
        <translation>The time since the previous entry (seconds and microseconds) instead of the time of day</translation>
    </message>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Время разделения пакетов: принятые байты становятся пакетом, когда линия молчит дольше этого</source>
        <translation>Packet separation time: received bytes become a packet when the line is quiet for longer than this</translation>
    </message>
    <message>
        <source>Показывать только записи, в которых есть этот текст; пусто — все</source>
        <translation>Show only the entries that contain this text; empty shows all</translation>
    </message>
    <message>
        <source>&amp;Разделение:</source>
        <translation>&amp;Separation:</translation>
    </message>
    <message>
        <source>Фи&amp;льтр:</source>
        <translation>Fi&amp;lter:</translation>
    </message>
    <message>
        <source>Журнал так, как его показал бы лог с этими настройками; Ctrl+F — поиск</source>
        <translation>The journal as the log would show it with these settings; Ctrl+F finds</translation>
    </message>
    <message>
        <source>Сколько журнала прочитано</source>
        <translation>How much of the journal has been read</translation>
    </message>
    <message>
        <source>&amp;Текст…</source>
        <translation>Te&amp;xt…</translation>
    </message>
    <message>
        <source>Сохранить журнал в UTF-8 так, как он показан, весь, а не только видимое</source>
        <translation>Save the whole journal as shown, not only what is in view, in UTF-8</translation>
    </message>
    <message>
        <source>Сохранить журнал как CSV: время, направление, байты в HEX, текст</source>
        <translation>Save the journal as CSV: time, direction, bytes in hex, text</translation>
    </message>
    <message>
        <source>Отм&amp;енить</source>
        <translation>Canc&amp;el</translation>
    </message>
    <message>
        <source>Прервать чтение или сохранение журнала</source>
        <translation>Stop reading or saving the journal</translation>
    </message>
</context>
<context>
    <name>JournalViewer</name>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Чтение журнала…</source>
        <translation>Reading the journal…</translation>
    </message>
    <message>
        <source>Сохранение…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Чтение прервано</source>
        <translation>Reading stopped</translation>
    </message>
    <message>
        <source>Показано начало журнала (%1 МиБ текста); сохранение даст весь журнал</source>
        <translation>Showing the start of the journal (%1 MiB of text); saving gives the whole journal</translation>
    </message>
    <message>
        <source>Прочитано байт: %1</source>
        <translation>Bytes read: %1</translation>
    </message>
    <message>
        <source>Не сохранено: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Сохранение прервано: файл неполон, %1</source>
        <translation>Saving stopped, the file is incomplete: %1</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source> · конец журнала повреждён, пропущено байт: %1</source>
        <translation> · the end of the journal is damaged, bytes skipped: %1</translation>
    </message>
</context>
<context>
    <name>LineBar</name>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Нечёт</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Чёт</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Маркер</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Пробел</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>&amp;Чётность:</source>
        <translation>&amp;Parity:</translation>
    </message>
    <message>
        <source>&amp;Поток:</source>
        <translation>&amp;Flow:</translation>
    </message>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Контроль чётности</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Управление потоком</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>Линия DTR: нажата - поднята</source>
        <translation>DTR line: pressed is raised</translation>
    </message>
    <message>
        <source>Линия RTS: нажата - поднята</source>
        <translation>RTS line: pressed is raised</translation>
    </message>
    <message>
        <source>Передать сигнал Break</source>
        <translation>Send a break</translation>
    </message>
    <message>
        <source>Длительность сигнала Break, мс</source>
        <translation>Length of a break, ms</translation>
    </message>
    <message>
        <source>Линии устройства: CTS, DSR, DCD, RI</source>
        <translation>The device&apos;s lines: CTS, DSR, DCD, RI</translation>
    </message>
    <message>
        <source>&amp;Файл…</source>
        <translation>F&amp;ile…</translation>
    </message>
    <message>
        <source>Отправить файл в порт</source>
        <translation>Send a file to the port</translation>
    </message>
    <message>
        <source>&amp;Журнал…</source>
        <translation>&amp;Journal…</translation>
    </message>
    <message>
        <source>Открыть журнал обмена (этого запуска или более раннего): посмотреть, найти, сохранить как текст или CSV</source>
        <translation>Open a journal (of this run or an earlier one): view, find, save as text or CSV</translation>
    </message>
    <message>
        <source>&amp;Отклики…</source>
        <translation>&amp;Answers…</translation>
    </message>
    <message>
        <source>Время ответа на каждую команду: медиана, 90%, без ответа, гистограмма; таблицу можно сортировать и копировать</source>
        <translation>The answer time of each command: median, 90%, unanswered, histogram; the table sorts and copies</translation>
    </message>
    <message>
        <source>Кодировка текста на линии, Windows-1251 или UTF-8 (щелчок — другая): в ней уходит набранный текст (строка, макросы, файлы команд, хвост) и читается принятый в логе и файле лога; HEX показывает байты в любой</source>
        <translation>Text encoding of the line, Windows-1251 or UTF-8 (click for the other): typed text goes out in it (console line, macros, command files, tail) and received text is read in it in the log and the log file; HEX shows the bytes either way</translation>
    </message>
</context>
<context>
    <name>LineControlController</name>
    <message>
        <source>линию DTR</source>
        <translation>the DTR line</translation>
    </message>
    <message>
        <source>изменить линию DTR</source>
        <translation>change the DTR line</translation>
    </message>
    <message>
        <source>линию RTS</source>
        <translation>the RTS line</translation>
    </message>
    <message>
        <source>изменить линию RTS</source>
        <translation>change the RTS line</translation>
    </message>
    <message>
        <source>сигнал Break</source>
        <translation>a break</translation>
    </message>
    <message>
        <source>передать сигнал Break</source>
        <translation>send a break</translation>
    </message>
    <message>
        <source>модемные линии</source>
        <translation>modem lines</translation>
    </message>
</context>
<context>
    <name>LineControlText</name>
    <message>
        <source>Причина: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Устройство не приняло новые настройки линии, остались прежние.</source>
        <translation>The device did not take the new line settings; the previous ones stay.</translation>
    </message>
    <message>
        <source>Устройство: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Этот порт не поддерживает %1</source>
        <translation>This port does not support %1</translation>
    </message>
    <message>
        <source>Этот порт не поддерживает %1: %2</source>
        <translation>This port does not support %1: %2</translation>
    </message>
    <message>
        <source>Не удалось %1.</source>
        <translation>Could not %1.</translation>
    </message>
    <message>
        <source>Сервер портов ответил на запрос не тем, о чём его просили.</source>
        <translation>The port server answered the request with something other than what was asked.</translation>
    </message>
    <message>
        <source>Адрес: %1</source>
        <translation>Address: %1</translation>
    </message>
</context>
<context>
    <name>LineSettingsText</name>
    <message>
        <source>скорость %1 бод</source>
        <translation>%1 baud</translation>
    </message>
    <message>
        <source>контроль нечётности</source>
        <translation>odd parity</translation>
    </message>
    <message>
        <source>контроль чётности</source>
        <translation>even parity</translation>
    </message>
    <message>
        <source>бит чётности 1 (mark)</source>
        <translation>mark parity</translation>
    </message>
    <message>
        <source>бит чётности 0 (space)</source>
        <translation>space parity</translation>
    </message>
    <message>
        <source>работу без контроля чётности</source>
        <translation>no parity</translation>
    </message>
    <message>
        <source>аппаратное управление потоком (RTS/CTS)</source>
        <translation>hardware flow control (RTS/CTS)</translation>
    </message>
    <message>
        <source>программное управление потоком (XON/XOFF)</source>
        <translation>software flow control (XON/XOFF)</translation>
    </message>
    <message>
        <source>работу без управления потоком</source>
        <translation>no flow control</translation>
    </message>
    <message>
        <source>%1 бит данных со стоп-битами %2</source>
        <translation>%1 data bits with %2 stop bits</translation>
    </message>
</context>
<context>
    <name>LinkNotes</name>
    <message>
        <source>Связь с портом %1 потеряна</source>
        <translation>Lost the connection to port %1</translation>
    </message>
    <message>
        <source>Порт %1 открыт снова</source>
        <translation>Port %1 open again</translation>
    </message>
</context>
<context>
    <name>LogFileController</name>
    <message>
        <source>Запись в файл лога приостановлена (%1)</source>
        <translation>Log file writing paused (%1)</translation>
    </message>
    <message>
        <source>Не удалось создать файл лога %1</source>
        <translation>Could not create the log file %1</translation>
    </message>
    <message>
        <source>Лог записывается в файл %1</source>
        <translation>Logging to the file %1</translation>
    </message>
    <message>
        <source>Запись в файл лога остановлена из-за ошибки (%1)</source>
        <translation>Log file writing stopped by an error (%1)</translation>
    </message>
</context>
<context>
    <name>LogFindBar</name>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Поиск в окне лога (Ctrl+F): текст без учёта регистра, в режиме HEX — байты («0a ff» ищется как «0A FF»). Enter — следующее совпадение, Shift+Enter — предыдущее, Esc — закрыть.</source>
        <translation>Find in the log (Ctrl+F): text in any case; in HEX mode bytes (&quot;0a ff&quot; finds &quot;0A FF&quot;). Enter: next match, Shift+Enter: previous, Esc: close.</translation>
    </message>
    <message>
        <source>Предыдущее совпадение (Shift+Enter)</source>
        <translation>Previous match (Shift+Enter)</translation>
    </message>
    <message>
        <source>Следующее совпадение (Enter)</source>
        <translation>Next match (Enter)</translation>
    </message>
    <message>
        <source>Закрыть поиск (Esc)</source>
        <translation>Close the find bar (Esc)</translation>
    </message>
    <message>
        <source>не найдено</source>
        <translation>not found</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Текущее время</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Открыть график чисел из принятых строк</source>
        <translation>Open a plot of the numbers in the received lines</translation>
    </message>
    <message>
        <source>Ставить перед каждой записью лога время: чч:мм:сс:ммм и &gt; (отправлено) или &lt; (принято)</source>
        <translation>Put the time before each log entry: hh:mm:ss:mmm and &gt; (sent) or &lt; (received)</translation>
    </message>
    <message>
        <source>Пример: &quot;command&quot;</source>
        <translation>Example: &quot;command&quot;</translation>
    </message>
    <message>
        <source>Пример: &quot;00 01 02 03 0D 0E 12 13&quot;</source>
        <translation>Example: &quot;00 01 02 03 0D 0E 12 13&quot;</translation>
    </message>
    <message>
        <source>Отправка:</source>
        <translation>Sending:</translation>
    </message>
    <message>
        <source>Ручная</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>При выборе</source>
        <translation>On select</translation>
    </message>
    <message>
        <source>После ответа</source>
        <translation>After answer</translation>
    </message>
    <message>
        <source>Период, мс:</source>
        <translation>Period, ms:</translation>
    </message>
    <message>
        <source>Период отправки в режиме &quot;Период, мс:&quot;, от 0 до 99999 мс; пусто — пауза</source>
        <translation>The period of the &quot;Period, ms:&quot; mode, 0 to 99999 ms; empty pauses</translation>
    </message>
    <message>
        <source>Отправить при соединении</source>
        <translation>Send on connect</translation>
    </message>
    <message>
        <source>Циклическая отправка из файла</source>
        <translation>Loop the command file</translation>
    </message>
    <message>
        <source>Число отправленных пакетов с учётом настроек фильтра</source>
        <translation>Packets sent, as the filter lets them through</translation>
    </message>
    <message>
        <source>Число принятых пакетов с учётом настроек фильтра</source>
        <translation>Packets received, as the filter lets them through</translation>
    </message>
    <message>
        <source>Минимальное время между принятыми пакетами</source>
        <translation>The shortest time between received packets</translation>
    </message>
    <message>
        <source>Максимальное время между принятыми пакетами</source>
        <translation>The longest time between received packets</translation>
    </message>
    <message>
        <source>Обнулить статистику</source>
        <translation>Reset the statistics</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Время от предыдущей записи</source>
        <translation>Time since previous entry</translation>
    </message>
    <message>
        <source>С TIME +: у каждой записи время, прошедшее от предыдущей записи лога (секунды и микросекунды), вместо времени суток. Файл лога сохраняет время суток.</source>
        <translation>With TIME +: each entry gets the time since the previous log entry (seconds and microseconds) instead of the time of day. The log file keeps the time of day.</translation>
    </message>
    <message>
        <source>&amp;Кодировка линии</source>
        <translation>Line &amp;encoding</translation>
    </message>
    <message>
        <source>Кодировка текста на линии: в ней уходит набранный текст (строка, макросы, файлы команд, хвост) и читается принятый в логе и файле лога. HEX показывает байты в любой.</source>
        <translation>Text encoding of the line: typed text goes out in it (console line, macros, command files, tail) and received text is read in it in the log and the log file. HEX shows the bytes either way.</translation>
    </message>
    <message>
        <source>&amp;Windows-1251</source>
        <translation>&amp;Windows-1251</translation>
    </message>
    <message>
        <source>Один байт на символ, как в сохранённых макросах и логах</source>
        <translation>One byte per character, as in stored macros and logs</translation>
    </message>
    <message>
        <source>&amp;UTF-8</source>
        <translation>&amp;UTF-8</translation>
    </message>
    <message>
        <source>Кириллица и любые символы, эмодзи тоже; неверные байты видны как �</source>
        <translation>Cyrillic and any other characters, emoji too; invalid bytes show as �</translation>
    </message>
</context>
<context>
    <name>LogViews</name>
    <message>
        <source>Двойной клик переключает режим окна</source>
        <translation>Double-click switches the window&apos;s layout</translation>
    </message>
</context>
<context>
    <name>LogWindowInput</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Найти…</source>
        <translation>Find…</translation>
    </message>
</context>
<context>
    <name>MacroEditorController</name>
    <message>
        <source>Выйти из редактора</source>
        <translation>Leave editor</translation>
    </message>
    <message>
        <source>Редактор</source>
        <translation>Editor</translation>
    </message>
</context>
<context>
    <name>MacroListDiff</name>
    <message>
        <source>Список %1 %2 станет %3:</source>
        <translation>List %1 %2 becomes %3:</translation>
    </message>
    <message>
        <source>Список %1 %2:</source>
        <translation>List %1 %2:</translation>
    </message>
    <message>
        <source>  добавятся макросы %1</source>
        <translation>  macros added: %1</translation>
    </message>
    <message>
        <source>  изменятся макросы %1</source>
        <translation>  macros changed: %1</translation>
    </message>
    <message>
        <source>  удалятся макросы %1</source>
        <translation>  macros removed: %1</translation>
    </message>
    <message>
        <source>  макросы останутся прежними</source>
        <translation>  the macros stay as they are</translation>
    </message>
    <message>
        <source>…и ещё списков с изменениями: %1</source>
        <translation>…and more lists with changes: %1</translation>
    </message>
    <message>
        <source>Импорт ничего не изменит.</source>
        <translation>The import changes nothing.</translation>
    </message>
    <message>
        <source>Без изменений останутся списков: %1</source>
        <translation>Lists left unchanged: %1</translation>
    </message>
</context>
<context>
    <name>MacroListText</name>
    <message>
        <source>файл пуст, а должен начинаться с «%1»</source>
        <translation>the file is empty, but it must begin with &quot;%1&quot;</translation>
    </message>
    <message>
        <source>в файле нет ни одного списка «[list N: имя]»</source>
        <translation>the file has no list &quot;[list N: name]&quot;</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>версия формата «%1» не поддерживается, эта программа читает версию 1</source>
        <translation>format version &quot;%1&quot; is not supported; this program reads version 1</translation>
    </message>
    <message>
        <source>нет заголовка «%1»: это не файл списков макросов</source>
        <translation>no header &quot;%1&quot;: this is not a macro list file</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>знак «%1» (%2) нельзя сохранить в кодировке Windows-1251</source>
        <translation>the character &quot;%1&quot; (%2) cannot be stored in Windows-1251</translation>
    </message>
    <message>
        <source>непонятная строка: ожидается «[list N: имя]», макрос «номер&lt;TAB&gt;имя&lt;TAB&gt;команда» или строка описания «&gt;номер&lt;TAB&gt;текст»</source>
        <translation>unknown line: expected &quot;[list N: name]&quot;, a macro &quot;number&lt;TAB&gt;name&lt;TAB&gt;command&quot; or a description line &quot;&gt;number&lt;TAB&gt;text&quot;</translation>
    </message>
    <message>
        <source>неизвестная последовательность «%1» (допустимы \\, \t, \n, \r и \xHH)</source>
        <translation>unknown escape &quot;%1&quot; (allowed: \\, \t, \n, \r and \xHH)</translation>
    </message>
    <message>
        <source>длина поля «%1» %2, а можно не больше %3</source>
        <translation>the field &quot;%1&quot; is %2 long, at most %3 is allowed</translation>
    </message>
    <message>
        <source>ожидается «[list N: имя]»</source>
        <translation>expected &quot;[list N: name]&quot;</translation>
    </message>
    <message>
        <source>номер списка должен быть от 1 до %1</source>
        <translation>the list number must be 1 to %1</translation>
    </message>
    <message>
        <source>список %1 уже был выше</source>
        <translation>list %1 came earlier already</translation>
    </message>
    <message>
        <source>имя списка</source>
        <translation>list name</translation>
    </message>
    <message>
        <source>макрос до первого списка: сначала нужна строка «[list N: имя]»</source>
        <translation>a macro before the first list: a &quot;[list N: name]&quot; line must come first</translation>
    </message>
    <message>
        <source>ожидается «номер&lt;TAB&gt;имя&lt;TAB&gt;команда»: три поля через табуляцию</source>
        <translation>expected &quot;number&lt;TAB&gt;name&lt;TAB&gt;command&quot;: three fields separated by tabs</translation>
    </message>
    <message>
        <source>номер макроса должен быть от 1 до %1</source>
        <translation>the macro number must be 1 to %1</translation>
    </message>
    <message>
        <source>макрос %1 уже был в этом списке</source>
        <translation>macro %1 came earlier in this list already</translation>
    </message>
    <message>
        <source>имя макроса</source>
        <translation>macro name</translation>
    </message>
    <message>
        <source>команда</source>
        <translation>command</translation>
    </message>
    <message>
        <source>строка описания без макроса над ней</source>
        <translation>a description line without a macro above it</translation>
    </message>
    <message>
        <source>ожидается «&gt;номер&lt;TAB&gt;текст»</source>
        <translation>expected &quot;&gt;number&lt;TAB&gt;text&quot;</translation>
    </message>
    <message>
        <source>номер строки описания должен быть от 1 до %1</source>
        <translation>the description line number must be 1 to %1</translation>
    </message>
    <message>
        <source>строка описания %1 уже была у этого макроса</source>
        <translation>description line %1 came earlier for this macro already</translation>
    </message>
    <message>
        <source>строка описания</source>
        <translation>description line</translation>
    </message>
</context>
<context>
    <name>MacroPanel</name>
    <message>
        <source>Можно дважды кликнуть мышкой</source>
        <translation>Double-click to edit</translation>
    </message>
    <message>
        <source>Список откроется по двойному клику</source>
        <translation>Double-click opens the list</translation>
    </message>
    <message>
        <source>Имя </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>На кнопках макросов — имена, в подсказке — команда</source>
        <translation>Macro buttons show names, the tooltip the command</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>На кнопках макросов — команды, в подсказке — имя</source>
        <translation>Macro buttons show commands, the tooltip the name</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить все изменения в файл</source>
        <translation>Save all changes to the file</translation>
    </message>
    <message>
        <source>Предыдущий список макросов</source>
        <translation>Previous macro list</translation>
    </message>
    <message>
        <source>Следующий список макросов (всего 100)</source>
        <translation>Next macro list (100 in all)</translation>
    </message>
    <message>
        <source>Файл команд</source>
        <translation>Command file</translation>
    </message>
    <message>
        <source>Открыть текстовый файл команд, по команде в строке, вместо макросов; в режиме файла — вернуться к макросам</source>
        <translation>Open a text file of commands, one per line, in place of the macros; with a file open, go back to the macros</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Очистить весь список команд</source>
        <translation>Clear the whole command list</translation>
    </message>
    <message>
        <source>Редактор</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Редактировать имена и команды списка; двойной клик по полю открывает полный редактор макроса; повторное нажатие сохраняет и выходит</source>
        <translation>Edit the list&apos;s names and commands; a double-click on a field opens the full macro editor; pressing again saves and leaves</translation>
    </message>
    <message>
        <source>Команда из файла</source>
        <translation>Next command</translation>
    </message>
    <message>
        <source>Отправить следующую команду файла</source>
        <translation>Send the next command of the file</translation>
    </message>
    <message>
        <source>Строки подсказки: описание макроса под указателем или справка по элементу окна</source>
        <translation>Help lines: the description of the macro under the pointer, or help on a control of the window</translation>
    </message>
    <message>
        <source>Запись в файл не ведётся</source>
        <translation>Not logging to a file</translation>
    </message>
    <message>
        <source>Ведётся ли запись лога в файл и в какой (кнопка Start Log)</source>
        <translation>Whether the log goes to a file, and which (the Start Log button)</translation>
    </message>
    <message>
        <source>Двойной клик по команде откроет окно полного редактирования макроса</source>
        <translation>Double-click a command to open the full macro editor</translation>
    </message>
    <message>
        <source>Имя, команда и описание макроса — в полном редакторе</source>
        <translation>The macro&apos;s name, command and description, in the full editor</translation>
    </message>
    <message>
        <source>Байт отправлено (TX) и принято (RX) с запуска программы</source>
        <translation>Bytes sent (TX) and received (RX) since the program started</translation>
    </message>
    <message>
        <source>Команды файла: щелчок ставит команду в консольную строку, в режиме &quot;При выборе&quot; — отправляет</source>
        <translation>The file&apos;s commands: a click puts one in the console line, or sends it in &quot;On select&quot; mode</translation>
    </message>
</context>
<context>
    <name>MacroTransferController</name>
    <message>
        <source>Правая кнопка мыши, клавиша меню или Shift+F10: экспорт и импорт списков макросов</source>
        <translation>Right click, the menu key or Shift+F10: export and import macro lists</translation>
    </message>
    <message>
        <source>Экспорт списка…</source>
        <translation>Export list…</translation>
    </message>
    <message>
        <source>Сохранить список на экране в текстовый файл UTF-8</source>
        <translation>Save the list on screen to a UTF-8 text file</translation>
    </message>
    <message>
        <source>Экспорт всех списков…</source>
        <translation>Export all lists…</translation>
    </message>
    <message>
        <source>Сохранить все 100 списков в один текстовый файл UTF-8</source>
        <translation>Save all 100 lists to one UTF-8 text file</translation>
    </message>
    <message>
        <source>Импорт в список…</source>
        <translation>Import into list…</translation>
    </message>
    <message>
        <source>Заменить список на экране списком из текстового файла (файл всех списков заменит списки, которые в нём названы); перед заменой будет показано, что изменится</source>
        <translation>Replace the list on screen with one from a text file (a file of all lists replaces the lists it names); what will change is shown first</translation>
    </message>
    <message>
        <source>Списки макросов (*.txt)</source>
        <translation>Macro lists (*.txt)</translation>
    </message>
    <message>
        <source>Файл «%1» не импортирован.
</source>
        <translation>The file &quot;%1&quot; was not imported.
</translation>
    </message>
    <message>
        <source>Такого файла нет.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Файл слишком велик для списков макросов.</source>
        <translation>The file is too large for macro lists.</translation>
    </message>
    <message>
        <source>Импорт списков макросов</source>
        <translation>Import macro lists</translation>
    </message>
    <message>
        <source>Импорт из «%1» заменит списки целиком:</source>
        <translation>Importing &quot;%1&quot; replaces whole lists:</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Заменить списки и сохранить их в CmdConfig</source>
        <translation>Replace the lists and save them to CmdConfig</translation>
    </message>
</context>
<context>
    <name>NoPort</name>
    <message>
        <source>порт не открыт</source>
        <translation>the port is not open</translation>
    </message>
</context>
<context>
    <name>OpenFailureText</name>
    <message>
        <source>Нет прав на доступ к устройству. Нужно состоять в группе %1, которой оно принадлежит: sudo usermod -aG %1 $USER, затем выйти из системы и войти снова.</source>
        <translation>No permission to use the device. You need to be in its group, %1: sudo usermod -aG %1 $USER, then log out and in again.</translation>
    </message>
    <message>
        <source>Нет прав на доступ к устройству. Нужно состоять в группе, которой оно принадлежит (её покажет ls -l %1; в Debian обычно dialout), например: sudo usermod -aG dialout $USER, затем выйти из системы и войти снова.</source>
        <translation>No permission to use the device. You need to be in the group it belongs to (ls -l %1 shows it; on Debian usually dialout), for example: sudo usermod -aG dialout $USER, then log out and in again.</translation>
    </message>
    <message>
        <source>Порт занят другой программой: закройте её и подключитесь снова.</source>
        <translation>Another program holds the port: close it and connect again.</translation>
    </message>
    <message>
        <source>Устройство не является последовательным портом.</source>
        <translation>The device is not a serial port.</translation>
    </message>
    <message>
        <source>Сервер не принимает соединений на этом порту: проверьте адрес и что сервер портов запущен.</source>
        <translation>The server takes no connections on this port: check the address and that the port server is running.</translation>
    </message>
    <message>
        <source>Сервер не ответил за 5 секунд: проверьте адрес, сеть и сетевой экран.</source>
        <translation>The server did not answer within 5 seconds: check the address, the network and the firewall.</translation>
    </message>
    <message>
        <source>Порт может быть занят другим клиентом сервера.</source>
        <translation>Another client of the server may hold the port.</translation>
    </message>
    <message>
        <source>Сервер недоступен: проверьте сеть.</source>
        <translation>The server cannot be reached: check the network.</translation>
    </message>
    <message>
        <source>Что-то не открывается порт.</source>
        <translation>The port would not open.</translation>
    </message>
    <message>
        <source>Адрес: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Устройство: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Соединение установлено, но сервер не принял настройки линии (скорость, биты данных, стоповые биты, чётность, управление потоком).</source>
        <translation>Connected, but the server did not take the line settings (baud rate, data bits, stop bits, parity, flow control).</translation>
    </message>
    <message>
        <source>Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты, чётность, управление потоком).</source>
        <translation>The device opened but did not take the line settings (baud rate, data bits, stop bits, parity, flow control).</translation>
    </message>
    <message>
        <source>Причина: %1</source>
        <translation>Reason: %1</translation>
    </message>
</context>
<context>
    <name>OpenPortPicture</name>
    <message>
        <source>ОТКРОЙ ПОРТ!</source>
        <translation>OPEN THE PORT!</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>t = %1 с</source>
        <translation>t = %1 s</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Остановить/продолжить график; данные собираются и на паузе</source>
        <translation>Pause or resume the plot; data is still collected while paused</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Забыть все собранные точки</source>
        <translation>Forget all collected points</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Номер отсчёта</source>
        <translation>Sample number</translation>
    </message>
    <message>
        <source>Что откладывать по горизонтали</source>
        <translation>What the horizontal axis shows</translation>
    </message>
    <message>
        <source>Сколько последних точек каждой кривой хранить и показывать</source>
        <translation>How many of the latest points of each curve to keep and show</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Масштаб по вертикали по данным; снимите, чтобы задать границы</source>
        <translation>Vertical scale from the data; untick to set the bounds</translation>
    </message>
    <message>
        <source>Нижняя граница по вертикали</source>
        <translation>Lower vertical bound</translation>
    </message>
    <message>
        <source>Верхняя граница по вертикали</source>
        <translation>Upper vertical bound</translation>
    </message>
    <message>
        <source>Сохранить собранные точки в файл CSV</source>
        <translation>Save the collected points to a CSV file</translation>
    </message>
    <message>
        <source>Сохранить картинку графика в файл PNG</source>
        <translation>Save the plot&apos;s picture to a PNG file</translation>
    </message>
    <message>
        <source>Щелчок по подписи кривой скрывает или показывает её</source>
        <translation>Click a curve&apos;s label to hide or show it</translation>
    </message>
    <message>
        <source>Ось X:</source>
        <translation>X axis:</translation>
    </message>
    <message>
        <source>Точек:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>PortAccessController</name>
    <message>
        <source>Запустите программу от имени администратора или выберите порт вручную</source>
        <translation>Run the program as an administrator or choose the port by hand</translation>
    </message>
    <message>
        <source>Выбери порт!</source>
        <translation>Choose a port!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
</context>
<context>
    <name>PortFactory</name>
    <message>
        <source>порт не выбран</source>
        <translation>no port chosen</translation>
    </message>
    <message>
        <source>порты в сети не поддерживаются</source>
        <translation>ports on the network are not supported</translation>
    </message>
</context>
<context>
    <name>PortWriter</name>
    <message>
        <source>очередь передачи заполнена (%1 МиБ)</source>
        <translation>the send queue is full (%1 MiB)</translation>
    </message>
    <message>
        <source>порт закрыт</source>
        <translation>port closed</translation>
    </message>
    <message>
        <source>ошибка записи в порт</source>
        <translation>write error on the port</translation>
    </message>
    <message>
        <source>устройство не принимает данные</source>
        <translation>the device takes no data</translation>
    </message>
    <message>
        <source>программа закрыта</source>
        <translation>the program was closed</translation>
    </message>
</context>
<context>
    <name>PosixSerialPort</name>
    <message>
        <source>устройство не принимает %1</source>
        <translation>the device does not take %1</translation>
    </message>
</context>
<context>
    <name>ProtocolTransfer</name>
    <message>
        <source>устройство не отвечает %1 с</source>
        <translation>the device has not answered for %1 s</translation>
    </message>
    <message>
        <source>порт закрыт</source>
        <translation>port closed</translation>
    </message>
    <message>
        <source>этот протокол здесь не предлагается</source>
        <translation>this protocol is not offered here</translation>
    </message>
    <message>
        <source>нет программы %1: установите пакет lrzsz</source>
        <translation>the program %1 is missing: install the lrzsz package</translation>
    </message>
    <message>
        <source>передача уже идёт</source>
        <translation>a transfer is already running</translation>
    </message>
    <message>
        <source>%1: отправка файла %2, %3 байт</source>
        <translation>%1: sending the file %2, %3 bytes</translation>
    </message>
    <message>
        <source>в файл %1</source>
        <translation>into the file %1</translation>
    </message>
    <message>
        <source>в папку %1</source>
        <translation>into the folder %1</translation>
    </message>
    <message>
        <source>%1: приём %2</source>
        <translation>%1: receiving %2</translation>
    </message>
    <message>
        <source>Порт не открыт</source>
        <translation>The port is not open</translation>
    </message>
    <message>
        <source>очередь передачи заполнена</source>
        <translation>the send queue is full</translation>
    </message>
    <message>
        <source>вывод в порт прерван</source>
        <translation>output to the port was cut off</translation>
    </message>
    <message>
        <source>%1: передача отменена</source>
        <translation>%1: transfer cancelled</translation>
    </message>
    <message>
        <source>%1: передача не удалась: %2</source>
        <translation>%1: transfer failed: %2</translation>
    </message>
    <message>
        <source>%1: файл %2 отправлен, %3 байт</source>
        <translation>%1: file %2 sent, %3 bytes</translation>
    </message>
    <message>
        <source>%1: принят файл %2</source>
        <translation>%1: received the file %2</translation>
    </message>
    <message>
        <source>%1: файлов не принято</source>
        <translation>%1: no file received</translation>
    </message>
    <message>
        <source>%1: принято в %2: %3</source>
        <translation>%1: received into %2: %3</translation>
    </message>
    <message>
        <source>программа %1 завершилась с кодом %2</source>
        <translation>the program %1 ended with code %2</translation>
    </message>
</context>
<context>
    <name>ResponseTimesController</name>
    <message>
        <source>Команд: %1, отправлено: %2, без ответа: %3</source>
        <translation>Commands: %1, sent: %2, unanswered: %3</translation>
    </message>
</context>
<context>
    <name>ResponseTimesModel</name>
    <message>
        <source>(остальные команды)</source>
        <translation>(other commands)</translation>
    </message>
    <message>
        <source>Распределение времён: от %1 до %2 мс, %3 столбиков</source>
        <translation>Distribution of the times: %1 to %2 ms, %3 bars</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Отправлено</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Без ответа</source>
        <translation>Unanswered</translation>
    </message>
    <message>
        <source>Мин, мс</source>
        <translation>Min, ms</translation>
    </message>
    <message>
        <source>Медиана, мс</source>
        <translation>Median, ms</translation>
    </message>
    <message>
        <source>90%, мс</source>
        <translation>90%, ms</translation>
    </message>
    <message>
        <source>Макс, мс</source>
        <translation>Max, ms</translation>
    </message>
    <message>
        <source>Распределение</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Команда, как она была набрана (с хвостом)</source>
        <translation>The command as typed (with its tail)</translation>
    </message>
    <message>
        <source>Сколько раз команда отправлена</source>
        <translation>How many times the command was sent</translation>
    </message>
    <message>
        <source>Сколько раз ответ не пришёл за время ожидания или до следующей команды</source>
        <translation>How many times no answer came within the wait or before the next command</translation>
    </message>
    <message>
        <source>Самое короткое время ответа</source>
        <translation>The shortest answer time</translation>
    </message>
    <message>
        <source>Половина ответов пришла не позже этого времени</source>
        <translation>Half of the answers came within this time</translation>
    </message>
    <message>
        <source>90 из 100 ответов пришли не позже этого времени</source>
        <translation>90 answers in 100 came within this time</translation>
    </message>
    <message>
        <source>Самое долгое время ответа</source>
        <translation>The longest answer time</translation>
    </message>
    <message>
        <source>Гистограмма времён ответа: от самого короткого до самого долгого</source>
        <translation>Histogram of the answer times, from the shortest to the longest</translation>
    </message>
</context>
<context>
    <name>ResponseTimesWindow</name>
    <message>
        <source>Время ответа</source>
        <translation>Answer times</translation>
    </message>
    <message>
        <source>Время до:</source>
        <translation>Time to:</translation>
    </message>
    <message>
        <source>&amp;первого байта</source>
        <translation>&amp;first byte</translation>
    </message>
    <message>
        <source>От отправки команды до первого принятого байта ответа</source>
        <translation>From sending the command to the first byte of its answer</translation>
    </message>
    <message>
        <source>&amp;конца ответа</source>
        <translation>&amp;end of answer</translation>
    </message>
    <message>
        <source>От отправки команды до конца пакета ответа (по правилам разделения пакетов)</source>
        <translation>From sending the command to the end of the answer&apos;s packet (by the packet separation rules)</translation>
    </message>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Команда без ответа дольше этого времени считается оставшейся без ответа</source>
        <translation>A command without an answer for longer than this counts as unanswered</translation>
    </message>
    <message>
        <source>&amp;Ждать ответа:</source>
        <translation>&amp;Wait for answer:</translation>
    </message>
    <message>
        <source>Времена ответа по каждой команде; щелчок по заголовку сортирует, Ctrl+C копирует</source>
        <translation>The answer times of each command; click a header to sort, Ctrl+C copies</translation>
    </message>
    <message>
        <source>Всего команд, отправок и оставшихся без ответа</source>
        <translation>Commands, sends and unanswered in all</translation>
    </message>
    <message>
        <source>К&amp;опировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Скопировать выделенные строки (или всю таблицу) как текст с табуляциями (Ctrl+C)</source>
        <translation>Copy the selected rows (or the whole table) as tab-separated text (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Сбросить</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Забыть все времена и начать счёт заново</source>
        <translation>Forget all times and start counting again</translation>
    </message>
</context>
<context>
    <name>Rfc2217Client</name>
    <message>
        <source>включение %1</source>
        <translation>turning on %1</translation>
    </message>
    <message>
        <source>выключение %1</source>
        <translation>turning off %1</translation>
    </message>
    <message>
        <source>состояния BREAK</source>
        <translation>the BREAK state</translation>
    </message>
</context>
<context>
    <name>SendModeController</name>
    <message>
        <source>Все команды отправлены</source>
        <translation>All commands sent</translation>
    </message>
</context>
<context>
    <name>SendNotices</name>
    <message>
        <source>Break %1 мс</source>
        <translation>Break %1 ms</translation>
    </message>
    <message>
        <source>Пауза %1 мс</source>
        <translation>Pause %1 ms</translation>
    </message>
    <message>
        <source>Не выполнено: %1 — строка «%2»: %3</source>
        <translation>Not done: %1 — line &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Не отправлено %1 из %2 байт строки «%3»: %4</source>
        <translation>Not sent: %1 of %2 bytes of the line &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>Не отправлено %1 из %2 байт строки «%3», не выполнено: %4: %5</source>
        <translation>Not sent: %1 of %2 bytes of the line &quot;%3&quot;, not done: %4: %5</translation>
    </message>
    <message>
        <source>символ с кодом %1</source>
        <translation>the character with code %1</translation>
    </message>
    <message>
        <source>Не отправлено: %1 в позиции %2 строки «%3» — не шестнадцатеричная цифра</source>
        <translation>Not sent: %1 at position %2 of the line &quot;%3&quot; is not a hex digit</translation>
    </message>
    <message>
        <source>порт этого не поддерживает</source>
        <translation>the port does not support it</translation>
    </message>
    <message>
        <source>ошибка порта</source>
        <translation>port error</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>подключить/отключить порт</source>
        <translation>connect/disconnect the port</translation>
    </message>
    <message>
        <source>очистить лог</source>
        <translation>clear the log</translation>
    </message>
    <message>
        <source>запись лога в файл</source>
        <translation>log to a file</translation>
    </message>
    <message>
        <source>пауза/продолжение лога</source>
        <translation>pause/resume the log</translation>
    </message>
    <message>
        <source>файл команд</source>
        <translation>command file</translation>
    </message>
    <message>
        <source>редактор макросов</source>
        <translation>macro editor</translation>
    </message>
    <message>
        <source>найти в логе</source>
        <translation>find in the log</translation>
    </message>
    <message>
        <source>линия DTR</source>
        <translation>DTR line</translation>
    </message>
    <message>
        <source>линия RTS</source>
        <translation>RTS line</translation>
    </message>
    <message>
        <source>сигнал Break</source>
        <translation>a break</translation>
    </message>
    <message>
        <source>кодировка линии</source>
        <translation>line encoding</translation>
    </message>
</context>
<context>
    <name>TFormEditHelpCmd</name>
    <message>
        <source>Редактор макроса</source>
        <translation>Macro editor</translation>
    </message>
    <message>
        <source>Имя команды</source>
        <translation>Command name</translation>
    </message>
    <message>
        <source>Имя макроса, надпись его кнопки в режиме &quot;Имя&quot;; Enter — к команде</source>
        <translation>The macro&apos;s name, its button&apos;s caption in &quot;Name&quot; mode; Enter goes to the command</translation>
    </message>
    <message>
        <source>Командная строка</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>Команда, которую отправляет кнопка макроса; Enter — к описанию</source>
        <translation>The command the macro&apos;s button sends; Enter goes to the description</translation>
    </message>
    <message>
        <source>Описание команды</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Строка описания, видна справа от кнопок, когда указатель на макросе; Enter — следующая строка (в последней — закрыть), Backspace в пустой — предыдущая</source>
        <translation>A description line, shown right of the buttons while the pointer is on the macro; Enter goes to the next line (closes on the last), Backspace on an empty one to the previous</translation>
    </message>
</context>
<context>
    <name>TInfo</name>
    <message>
        <source>Терминал для работы с COM-портом</source>
        <translation>A terminal for serial ports</translation>
    </message>
    <message>
        <source>Сделано командой Quorvane для тех, кто каждый день разговаривает с платами, модемами и датчиками по последовательной линии.</source>
        <translation>Made by the Quorvane team for everyone who talks to boards, modems and sensors over a serial line every day.</translation>
    </message>
    <message>
        <source>Новые версии, исходные тексты и описание программы — на странице проекта Quorvane.</source>
        <translation>New versions, the sources and the manual are on the Quorvane project page.</translation>
    </message>
    <message>
        <source>Нашли ошибку или придумали, как сделать удобнее? Напишите в обсуждениях на странице проекта: ответим.</source>
        <translation>Found a bug or thought of a better way? Write in the discussions on the project page: we answer.</translation>
    </message>
    <message>
        <source>Программа бесплатна и останется бесплатной. Если она сберегла вам время, лучшая благодарность — подробный рассказ об ошибке или новая идея.</source>
        <translation>The program is free and will stay free. If it saved you time, the best thanks is a detailed bug report or a new idea.</translation>
    </message>
    <message>
        <source>Клавиши: %1</source>
        <translation>Keys: %1</translation>
    </message>
</context>
<context>
    <name>TcpPort</name>
    <message>
        <source>сервер закрыл соединение сразу после подключения</source>
        <translation>the server closed the connection right after connecting</translation>
    </message>
    <message>
        <source>неверный адрес: нужно ИМЯ:ПОРТ или rfc2217://ИМЯ:ПОРТ</source>
        <translation>wrong address: HOST:PORT or rfc2217://HOST:PORT is needed</translation>
    </message>
    <message>
        <source>узел %1 не найден</source>
        <translation>host %1 not found</translation>
    </message>
    <message>
        <source>сервер не ответил на согласование порта (RFC 2217)</source>
        <translation>the server did not answer the port negotiation (RFC 2217)</translation>
    </message>
    <message>
        <source>сервер портов не принимает %1</source>
        <translation>the port server does not take %1</translation>
    </message>
    <message>
        <source>сервер не поддерживает управление портом (RFC 2217)</source>
        <translation>the server does not support port control (RFC 2217)</translation>
    </message>
    <message>
        <source>соединение TCP без RFC 2217 передаёт только байты, без линий порта</source>
        <translation>a TCP connection without RFC 2217 carries only bytes, not the port&apos;s lines</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Проблема с файлом конфигурации, он будет перезаписан</source>
        <translation>Problem with the configuration file; it will be written anew</translation>
    </message>
    <message>
        <source>Файлы программы: %1</source>
        <translation>Program files: %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>«set» стоит перед первым шагом</source>
        <translation>&quot;set&quot; goes before the first step</translation>
    </message>
    <message>
        <source>режим «ascii» или «hex»</source>
        <translation>the mode is &quot;ascii&quot; or &quot;hex&quot;</translation>
    </message>
    <message>
        <source>время ожидания: миллисекунды от 0 до 3600000</source>
        <translation>timeout: milliseconds from 0 to 3600000</translation>
    </message>
    <message>
        <source>«set» знает mode, tail и timeout</source>
        <translation>&quot;set&quot; knows mode, tail and timeout</translation>
    </message>
    <message>
        <source>у шага уже есть «expect»</source>
        <translation>the step has an &quot;expect&quot; already</translation>
    </message>
    <message>
        <source>после «expect %1» ничего не пишется</source>
        <translation>nothing goes after &quot;expect %1&quot;</translation>
    </message>
    <message>
        <source>ожидаются пары шестнадцатеричных цифр или ??, через пробел</source>
        <translation>expected pairs of hex digits or ??, separated by spaces</translation>
    </message>
    <message>
        <source>ожидание: any, contains, equals, regex, hex или nothing</source>
        <translation>expect: any, contains, equals, regex, hex or nothing</translation>
    </message>
    <message>
        <source>после «expect %1» нужен текст</source>
        <translation>&quot;expect %1&quot; needs a text</translation>
    </message>
    <message>
        <source>регулярное выражение с ошибкой</source>
        <translation>a faulty regular expression</translation>
    </message>
    <message>
        <source>%1: миллисекунды от 0 до 3600000</source>
        <translation>%1: milliseconds from 0 to 3600000</translation>
    </message>
    <message>
        <source>непонятная строка «%1»</source>
        <translation>unknown line &quot;%1&quot;</translation>
    </message>
    <message>
        <source>строка 1: нет заголовка «%1»</source>
        <translation>line 1: no header &quot;%1&quot;</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>строка %1: шаг без «send»</source>
        <translation>line %1: a step without &quot;send&quot;</translation>
    </message>
    <message>
        <source>в файле нет ни одного шага («send»)</source>
        <translation>the file has no step (&quot;send&quot;)</translation>
    </message>
</context>
<context>
    <name>TestReport</name>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 (круг %2)</source>
        <translation>%1 (round %2)</translation>
    </message>
    <message>
        <source>: ожидалось %1, ответа нет</source>
        <translation>: expected %1, no answer</translation>
    </message>
    <message>
        <source>: ожидалось %1, ответ «%2»</source>
        <translation>: expected %1, answer &quot;%2&quot;</translation>
    </message>
    <message>
        <source>, ожидалось %1</source>
        <translation>, expected %1</translation>
    </message>
    <message>
        <source>Пройдено %1 из %2, не пройдено %3, время %4 с</source>
        <translation>Passed %1 of %2, failed %3, time %4 s</translation>
    </message>
    <message>
        <source>; прервано: %1</source>
        <translation>; stopped: %1</translation>
    </message>
</context>
<context>
    <name>TestRunCommand</name>
    <message>
        <source>%1: нет такого файла</source>
        <translation>%1: no such file</translation>
    </message>
</context>
<context>
    <name>TestRunWindow</name>
    <message>
        <source>Прогон теста</source>
        <translation>Test run</translation>
    </message>
    <message>
        <source>Файл теста, шаги которого ниже</source>
        <translation>The test file whose steps are below</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Ожидание</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Отклик, мс</source>
        <translation>First byte, ms</translation>
    </message>
    <message>
        <source>Конец, мс</source>
        <translation>End, ms</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Шаги файла по порядку; после прогона у каждого итог, время ответа и сам ответ</source>
        <translation>The file&apos;s steps in order; after a run each has its verdict, answer time and the answer</translation>
    </message>
    <message>
        <source>Остановиться на &amp;первой ошибке</source>
        <translation>Stop at the &amp;first failure</translation>
    </message>
    <message>
        <source>Прогон заканчивается на первом шаге с итогом FAIL или TIMEOUT</source>
        <translation>The run ends at the first step that ends FAIL or TIMEOUT</translation>
    </message>
    <message>
        <source>до остановки</source>
        <translation>until stopped</translation>
    </message>
    <message>
        <source>Сколько раз пройти все шаги; 0 — до нажатия «Стоп»</source>
        <translation>How many times to run all the steps; 0 runs until &quot;Stop&quot;</translation>
    </message>
    <message>
        <source>&amp;Повторов:</source>
        <translation>&amp;Repeats:</translation>
    </message>
    <message>
        <source>&amp;Старт</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Отправить команды шаг за шагом и проверить ответы</source>
        <translation>Send the commands step by step and check the answers</translation>
    </message>
    <message>
        <source>С&amp;топ</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Прервать прогон; шаг, что ждёт ответа, остаётся без итога</source>
        <translation>Stop the run; the step waiting for an answer is left without a verdict</translation>
    </message>
    <message>
        <source>Пройдено шагов из всех повторов</source>
        <translation>Steps done of all the repeats</translation>
    </message>
    <message>
        <source>Итог прогона: пройдено, не пройдено, общее время</source>
        <translation>The run&apos;s result: passed, failed, total time</translation>
    </message>
</context>
<context>
    <name>TestRunner</name>
    <message>
        <source>строка %1: команда не отправлена</source>
        <translation>line %1: the command was not sent</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Открыть выбранный порт или закрыть открытый</source>
        <translation>Open the chosen port, or close the open one</translation>
    </message>
    <message>
        <source>Временнй интервал разделения пакетов, мс</source>
        <translation>Packet separation time, ms</translation>
    </message>
    <message>
        <source>Фильтр сообщений</source>
        <translation>Message filter</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Размер шрифта лога, от 2 до 100: меняется стрелками слева</source>
        <translation>The log&apos;s font size, 2 to 100: the arrows on the left change it</translation>
    </message>
    <message>
        <source>Очистить окно лога</source>
        <translation>Clear the log window</translation>
    </message>
    <message>
        <source>Запись лога в файл: первое нажатие создаёт файл LOG_… в рабочей папке, следующие приостанавливают и продолжают запись в него</source>
        <translation>Log to a file: the first press creates a LOG_… file in the working folder, the next ones pause and resume writing to it</translation>
    </message>
    <message>
        <source>Остановить/продолжить вывод лога</source>
        <translation>Pause/resume the log view</translation>
    </message>
    <message>
        <source>Цвет окна лога</source>
        <translation>The log window&apos;s colours</translation>
    </message>
    <message>
        <source>Режим &quot;монитор-диалог&quot;</source>
        <translation>&quot;Monitor-dialogue&quot; layout</translation>
    </message>
    <message>
        <source>О программе и список клавиш</source>
        <translation>About the program, and the keys</translation>
    </message>
</context>
<context>
    <name>TransferTools</name>
    <message>
        <source>Без протокола</source>
        <translation>No protocol</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>--run: нужен порт, --port NAME</source>
        <translation>--run: a port is needed, --port NAME</translation>
    </message>
    <message>
        <source>--repeat: ожидается целое число от 0</source>
        <translation>--repeat: a whole number from 0 is expected</translation>
    </message>
    <message>
        <source>--baud: ожидается целое положительное число бод</source>
        <translation>--baud: a positive whole number of baud is expected</translation>
    </message>
    <message>
        <source>--separation: ожидается число миллисекунд от 0 до 100000</source>
        <translation>--separation: a number of milliseconds from 0 to 100000 is expected</translation>
    </message>
    <message>
        <source>Папка для файлов программы недоступна: %1</source>
        <translation>The folder for the program&apos;s files cannot be used: %1</translation>
    </message>
    <message>
        <source>Папка для файлов программы недоступна: %1 (%2)</source>
        <translation>The folder for the program&apos;s files cannot be used: %1 (%2)</translation>
    </message>
</context>
</TS>
