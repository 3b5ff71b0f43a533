/*
 * openFailureText turns a PortFailure (the step that failed, the device or address, an errno, the
 * system's reason text and the device's group) into the message shown to the user: a fixed
 * heading, then a line naming the device, or for a network name the address, then the reason, then
 * advice picked by errno and step. Advice on groups names the device's own group, but falls back
 * to a general hint when no group or the root group is known. A failure while applying settings
 * gives its own sentence and no errno advice, and an empty reason adds no reason line.
 */
#include "serial/OpenFailureText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Every expected message starts with this heading, so each case only lists what follows it.
const std::string kHead = "Что-то не открывается порт.";

TEST(OpenFailureText, SaysWhichDeviceWhyAndWhatToDo) {
  using Step = PortFailure::Step;
  struct Case {
    const char* what;
    PortFailure failure;
    std::string below;  // the lines after the program's two sentences
  };
  const Case cases[] = {
      {"missing device",
       {Step::Open, "/dev/ttyUSB0", ENOENT, "No such file or directory", ""},
       "\nУстройство: /dev/ttyUSB0\nПричина: No such file or directory"},
      {"permission, the device's group named",
       {Step::Open, "/dev/ttyUSB0", EACCES, "Permission denied", "dialout"},
       "\nУстройство: /dev/ttyUSB0\nПричина: Permission denied\n"
       "Нет прав на доступ к устройству. Нужно состоять в группе dialout, которой оно принадлежит: "
       "sudo usermod -aG dialout $USER, затем выйти из системы и войти снова."},
      {"permission refused with EPERM, another group",
       {Step::Open, "/dev/ttyACM1", EPERM, "Operation not permitted", "uucp"},
       "\nУстройство: /dev/ttyACM1\nПричина: Operation not permitted\n"
       "Нет прав на доступ к устройству. Нужно состоять в группе uucp, которой оно принадлежит: "
       "sudo usermod -aG uucp $USER, затем выйти из системы и войти снова."},
      {"permission, no group may use the device",
       {Step::Open, "/tmp/ttyDemo", EACCES, "Permission denied", ""},
       "\nУстройство: /tmp/ttyDemo\nПричина: Permission denied\n"
       "Нет прав на доступ к устройству. Нужно состоять в группе, которой оно принадлежит (её покажет "
       "ls -l /tmp/ttyDemo; в Debian обычно dialout), например: sudo usermod -aG dialout $USER, затем "
       "выйти из системы и войти снова."},
      {"permission, a root-group device is not an invitation to join root",
       {Step::Open, "/dev/ttyS0", EACCES, "Permission denied", "root"},
       "\nУстройство: /dev/ttyS0\nПричина: Permission denied\n"
       "Нет прав на доступ к устройству. Нужно состоять в группе, которой оно принадлежит (её покажет "
       "ls -l /dev/ttyS0; в Debian обычно dialout), например: sudo usermod -aG dialout $USER, затем "
       "выйти из системы и войти снова."},
      {"busy",
       {Step::Open, "/dev/ttyUSB0", EBUSY, "Device or resource busy", ""},
       "\nУстройство: /dev/ttyUSB0\nПричина: Device or resource busy\n"
       "Порт занят другой программой: закройте её и подключитесь снова."},
      {"not a terminal",
       {Step::Open, "/dev/null", ENOTTY, "Inappropriate ioctl for device", ""},
       "\nУстройство: /dev/null\nПричина: Inappropriate ioctl for device\n"
       "Устройство не является последовательным портом."},
      {"a server that refuses the connection, named by its address",
       {Step::Open, "bridge:4001", ECONNREFUSED, "Connection refused", ""},
       "\nАдрес: bridge:4001\nПричина: Connection refused\n"
       "Сервер не принимает соединений на этом порту: проверьте адрес и что сервер портов запущен."},
      {"a server that does not answer",
       {Step::Open, "rfc2217://[::1]:2217", ETIMEDOUT, "Connection timed out", ""},
       "\nАдрес: rfc2217://[::1]:2217\nПричина: Connection timed out\n"
       "Сервер не ответил за 5 секунд: проверьте адрес, сеть и сетевой экран."},
      {"an unknown host",
       {Step::Open, "nohost.lab:4001", 0, "узел nohost.lab не найден", ""},
       "\nАдрес: nohost.lab:4001\nПричина: узел nohost.lab не найден"},
      {"a server that closes at once",
       {Step::Open, "10.0.0.7:23", ECONNRESET, "сервер закрыл соединение сразу после подключения", ""},
       "\nАдрес: 10.0.0.7:23\nПричина: сервер закрыл соединение сразу после подключения\n"
       "Порт может быть занят другим клиентом сервера."},
      {"a server that answers a setting with another value",
       {Step::Settings, "rfc2217://bridge:7000", 0, "сервер портов не принимает скорость 250000 бод", ""},
       "\nАдрес: rfc2217://bridge:7000\n"
       "Соединение установлено, но сервер не принял настройки линии (скорость, биты данных, стоповые биты, "
       "чётность, управление потоком).\nПричина: сервер портов не принимает скорость 250000 бод"},
      {"settings read back different",
       {Step::Settings, "/dev/pts/3", 0, "", ""},
       "\nУстройство: /dev/pts/3\n"
       "Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты, чётность, "
       "управление потоком)."},
      {"a setting read back different, in the port's own words",
       {Step::Settings, "/dev/pts/3", 0, "устройство не принимает контроль чётности", ""},
       "\nУстройство: /dev/pts/3\n"
       "Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты, чётность, "
       "управление потоком).\n"
       "Причина: устройство не принимает контроль чётности"},
      {"settings refused by the driver; its errno is no advice about groups or other programs",
       {Step::Settings, "/dev/ttyUSB0", EBUSY, "Device or resource busy", ""},
       "\nУстройство: /dev/ttyUSB0\n"
       "Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты, чётность, "
       "управление потоком).\n"
       "Причина: Device or resource busy"},
  };
  for (const Case& c : cases) {
    // Names the failing case in the output, since all cases share one EXPECT.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(openFailureText(c.failure), kHead + c.below);
  }
}

}  // namespace
