#include "serial/LineControlText.h"

namespace {

std::string withReason(std::string text, std::string_view reason) {
  if (!reason.empty()) (text += "\nПричина: ") += reason;
  return text;
}

}  // namespace

std::string lineSettingsRefusedText(std::string_view path, std::string_view reason) {
  std::string text = "Устройство не приняло новые настройки линии, остались прежние.";
  if (!path.empty()) (text += "\nУстройство: ") += path;
  return withReason(std::move(text), reason);
}

std::string lineUnsupportedHint(std::string_view what, std::string_view reason) {
  std::string text = "Этот порт не поддерживает ";
  text += what;
  if (!reason.empty()) (text += ": ") += reason;
  return text;
}

std::string lineRequestFailedText(std::string_view action, std::string_view reason) {
  return withReason("Не удалось " + std::string(action) + ".", reason);
}

std::string lineAnswerRefusedText(std::string_view address, std::string_view reason) {
  std::string text = "Сервер портов ответил на запрос не тем, о чём его просили.";
  if (!address.empty()) (text += "\nАдрес: ") += address;
  return withReason(std::move(text), reason);
}
