#include "serial/OpenFailureText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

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
      {"settings read back different",
       {Step::Settings, "/dev/pts/3", 0, "", ""},
       "\nУстройство: /dev/pts/3\n"
       "Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты)."},
      {"settings refused by the driver; its errno is no advice about groups or other programs",
       {Step::Settings, "/dev/ttyUSB0", EBUSY, "Device or resource busy", ""},
       "\nУстройство: /dev/ttyUSB0\n"
       "Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты).\n"
       "Причина: Device or resource busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(openFailureText(c.failure), kHead + c.below);
  }
}

}  // namespace
