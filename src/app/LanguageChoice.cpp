/*
 * Converts language words and codes, and picks a language: command line, then stored setting, then
 * locale.
 */
#include "app/LanguageChoice.h"

std::optional<Language> languageNamed(std::string_view word) {
  if (word == "ru") return Language::Russian;
  if (word == "en") return Language::English;
  return std::nullopt;
}

std::string_view languageCode(Language language) {
  return language == Language::Russian ? "ru" : "en";
}

Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> stored,
                        const LocaleVariables& locale) {
  if (commandLine) return *commandLine;
  if (stored) return *stored;
  const std::string& name =
      !locale.all.empty() ? locale.all : (!locale.messages.empty() ? locale.messages : locale.lang);
  // rfind at position 0 is a prefix test: "ru_RU.UTF-8" gives Russian, while an empty or "C"
  // locale gives English.
  return name.rfind("ru", 0) == 0 ? Language::Russian : Language::English;
}
