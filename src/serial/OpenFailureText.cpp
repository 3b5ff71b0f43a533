#include "serial/OpenFailureText.h"

#include <cerrno>

#include "platform/PortPath.h"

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

// What to do about a serial server that could not be reached; empty when
// the reason says it all.
std::string connectAdvice(const PortFailure& failure) {
  switch (failure.error) {
    case ECONNREFUSED:
      return "Сервер не принимает соединений на этом порту: проверьте адрес и что сервер портов запущен.";
    case ETIMEDOUT:
      return "Сервер не ответил за 5 секунд: проверьте адрес, сеть и сетевой экран.";
    case ECONNRESET:
      return "Порт может быть занят другим клиентом сервера.";
    case EHOSTUNREACH:
    case ENETUNREACH:
      return "Сервер недоступен: проверьте сеть.";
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
  const bool network = portKind(failure.path) != PortKind::LocalDevice;
  if (!failure.path.empty()) line((network ? "Адрес: " : "Устройство: ") + failure.path);
  if (failure.step == PortFailure::Step::Settings)
    line(std::string(network ? "Соединение установлено, но сервер не принял"
                             : "Устройство открылось, но не приняло") +
         " настройки линии (скорость, биты данных, стоповые биты, чётность, управление потоком).");
  if (!failure.text.empty()) line("Причина: " + failure.text);
  if (failure.step == PortFailure::Step::Open) line(network ? connectAdvice(failure) : openAdvice(failure));
  return text;
}
