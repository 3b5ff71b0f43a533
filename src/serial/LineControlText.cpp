/*
 * Builds the notices and hints for line settings and signals from translated sentences. Each
 * optional line (device, address, reason) is appended only when its value is non-empty, so an
 * empty reason leaves just the headline.
 */
#include "serial/LineControlText.h"

#include "core/Translate.h"

namespace {

std::string withReason(std::string text, std::string_view reason) {
  // An empty reason returns the text unchanged; otherwise the reason goes on its own line.
  if (!reason.empty()) text += "\n" + fillIn(translateText("LineControlText", "Причина: %1"), {reason});
  return text;
}

}  // namespace

std::string lineSettingsRefusedText(std::string_view path, std::string_view reason) {
  std::string text =
      translateText("LineControlText", "Устройство не приняло новые настройки линии, остались прежние.");
  if (!path.empty()) text += "\n" + fillIn(translateText("LineControlText", "Устройство: %1"), {path});
  return withReason(std::move(text), reason);
}

std::string lineUnsupportedHint(std::string_view what, std::string_view reason) {
  // Two templates are used so that an empty reason leaves no trailing colon.
  return reason.empty()
             ? fillIn(translateText("LineControlText", "Этот порт не поддерживает %1"), {what})
             : fillIn(translateText("LineControlText", "Этот порт не поддерживает %1: %2"), {what, reason});
}

std::string lineRequestFailedText(std::string_view action, std::string_view reason) {
  return withReason(fillIn(translateText("LineControlText", "Не удалось %1."), {action}), reason);
}

std::string lineAnswerRefusedText(std::string_view address, std::string_view reason) {
  std::string text =
      translateText("LineControlText", "Сервер портов ответил на запрос не тем, о чём его просили.");
  if (!address.empty()) text += "\n" + fillIn(translateText("LineControlText", "Адрес: %1"), {address});
  return withReason(std::move(text), reason);
}
