#include "serial/OpenFailureText.h"

#include <cerrno>

namespace {

constexpr const char* kHead = "Что-то не открывается порт.";
constexpr const char* kRelogin = " $USER, затем выйти из системы и войти снова.";

// How to get the right to open the device: join the group named on the
// node. Joining "root" would hand out far more than a port, so a device of
// that group (or one whose group cannot be told) gets the usual advice.
std::string permissionAdvice(const PortFailure& failure) {
  if (!failure.group.empty() && failure.group != "root")
    return "Нет прав на доступ к устройству. Нужно состоять в группе " + failure.group +
           ", которой оно принадлежит: sudo usermod -aG " + failure.group + kRelogin;
  return "Нет прав на доступ к устройству. Нужно состоять в группе, которой оно принадлежит (её покажет ls "
         "-l " +
         failure.path + "; в Debian обычно dialout), например: sudo usermod -aG dialout" + kRelogin;
}

// What to do about a device that could not be opened; empty when there is
// nothing to add to the system's reason.
std::string openAdvice(const PortFailure& failure) {
  switch (failure.error) {
    case EACCES:
    case EPERM:
      return permissionAdvice(failure);
    case EBUSY:
      return "Порт занят другой программой: закройте её и подключитесь снова.";
    case ENOTTY:
      return "Устройство не является последовательным портом.";
    default:
      return {};
  }
}

}  // namespace

std::string openFailureText(const PortFailure& failure) {
  std::string text = kHead;
  const auto line = [&text](const std::string& more) {
    if (!more.empty()) text += "\n" + more;
  };
  if (!failure.path.empty()) line("Устройство: " + failure.path);
  if (failure.step == PortFailure::Step::Settings)
    line("Устройство открылось, но не приняло настройки линии (скорость, биты данных, стоповые биты).");
  if (!failure.text.empty()) line("Причина: " + failure.text);
  if (failure.step == PortFailure::Step::Open) line(openAdvice(failure));
  return text;
}
