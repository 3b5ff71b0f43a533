#include "serial/OpenFailureText.h"

#include <cerrno>

#include "core/Translate.h"
#include "platform/PortPath.h"

namespace {

// How to get the right to open the device: join the group named on the
// node. Joining "root" would hand out far more than a port, so a device of
// that group (or one whose group cannot be told) gets the usual advice.
std::string permissionAdvice(const PortFailure& failure) {
  if (!failure.group.empty() && failure.group != "root")
    return fillIn(
        translateText("OpenFailureText",
                      "Нет прав на доступ к устройству. Нужно состоять в группе %1, которой оно "
                      "принадлежит: sudo usermod -aG %1 $USER, затем выйти из системы и войти снова."),
        {failure.group});
  return fillIn(
      translateText("OpenFailureText",
                    "Нет прав на доступ к устройству. Нужно состоять в группе, которой оно принадлежит "
                    "(её покажет ls -l %1; в Debian обычно dialout), например: sudo usermod -aG "
                    "dialout $USER, затем выйти из системы и войти снова."),
      {failure.path});
}

// What to do about a device that could not be opened; empty when there is
// nothing to add to the system's reason.
std::string openAdvice(const PortFailure& failure) {
  switch (failure.error) {
    case EACCES:
    case EPERM:
      return permissionAdvice(failure);
    case EBUSY:
      return translateText("OpenFailureText",
                           "Порт занят другой программой: закройте её и подключитесь снова.");
    case ENOTTY:
      return translateText("OpenFailureText", "Устройство не является последовательным портом.");
    default:
      return {};
  }
}

// What to do about a serial server that could not be reached; empty when
// the reason says it all.
std::string connectAdvice(const PortFailure& failure) {
  switch (failure.error) {
    case ECONNREFUSED:
      return translateText(
          "OpenFailureText",
          "Сервер не принимает соединений на этом порту: проверьте адрес и что сервер портов запущен.");
    case ETIMEDOUT:
      return translateText("OpenFailureText",
                           "Сервер не ответил за 5 секунд: проверьте адрес, сеть и сетевой экран.");
    case ECONNRESET:
      return translateText("OpenFailureText", "Порт может быть занят другим клиентом сервера.");
    case EHOSTUNREACH:
    case ENETUNREACH:
      return translateText("OpenFailureText", "Сервер недоступен: проверьте сеть.");
    default:
      return {};
  }
}

}  // namespace

std::string openFailureText(const PortFailure& failure) {
  std::string text = translateText("OpenFailureText", "Что-то не открывается порт.");
  const auto line = [&text](const std::string& more) {
    if (!more.empty()) text += "\n" + more;
  };
  const bool network = portKind(failure.path) != PortKind::LocalDevice;
  if (!failure.path.empty())
    line(fillIn(network ? translateText("OpenFailureText", "Адрес: %1")
                        : translateText("OpenFailureText", "Устройство: %1"),
                {failure.path}));
  if (failure.step == PortFailure::Step::Settings)
    line(network
             ? translateText("OpenFailureText",
                             "Соединение установлено, но сервер не принял настройки линии (скорость, биты "
                             "данных, стоповые биты, чётность, управление потоком).")
             : translateText("OpenFailureText",
                             "Устройство открылось, но не приняло настройки линии (скорость, биты данных, "
                             "стоповые биты, чётность, управление потоком)."));
  if (!failure.text.empty()) line(fillIn(translateText("OpenFailureText", "Причина: %1"), {failure.text}));
  if (failure.step == PortFailure::Step::Open) line(network ? connectAdvice(failure) : openAdvice(failure));
  return text;
}
