#pragma once
// LanguageChoice: which language the program speaks. The command line's
// --lang comes first, then the language kept in Quorvane.ini
// ([General] language), then the system's locale: Russian for a locale
// that names Russian (ru, ru_RU.UTF-8, ...), English for any other, an
// unset or "C" one included. The locale is read as the C library does:
// LC_ALL, else LC_MESSAGES, else LANG, the first that is set and not empty.

#include <optional>
#include <string>
#include <string_view>

enum class Language { Russian, English };

// "ru" or "en"; nullopt for any other word.
std::optional<Language> languageNamed(std::string_view word);
// "ru" or "en".
std::string_view languageCode(Language language);

struct LocaleVariables {
  std::string all;       // LC_ALL
  std::string messages;  // LC_MESSAGES
  std::string lang;      // LANG
};

// `commandLine` and `stored` may be nullopt (not given, or "system").
Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> stored,
                        const LocaleVariables& locale);
