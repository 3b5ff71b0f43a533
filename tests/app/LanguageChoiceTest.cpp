// Which language the program speaks: the command line over Quorvane.ini
// over the locale, and the locale read as the C library reads it.

#include "app/LanguageChoice.h"

#include <gtest/gtest.h>

namespace {

constexpr auto ru = Language::Russian;
constexpr auto en = Language::English;

// commandLine and stored stay empty optionals when that source says nothing. locale holds LC_ALL,
// LC_MESSAGES and LANG in that order, as the precedence cases show.
struct Case {
  const char* name;
  std::optional<Language> commandLine;
  std::optional<Language> stored;
  LocaleVariables locale;
  Language expected;
};

// The order is the command line, then the stored setting, then the first non-empty locale
// variable. Of the locales tried, ru, ru_RU and ru_UA give Russian; every other one, C and nothing
// set included, gives English.
TEST(LanguageChoiceTest, CommandLineThenSettingsThenLocale) {
  const Case cases[] = {
      {"russian locale", {}, {}, {"", "", "ru_RU.UTF-8"}, ru},
      {"bare ru", {}, {}, {"", "", "ru"}, ru},
      {"ukrainian locale of Russian", {}, {}, {"", "", "ru_UA.UTF-8"}, ru},
      {"english locale", {}, {}, {"", "", "en_GB.UTF-8"}, en},
      {"another language", {}, {}, {"", "", "de_DE.UTF-8"}, en},
      {"C locale", {}, {}, {"", "", "C"}, en},
      {"nothing set", {}, {}, {"", "", ""}, en},
      {"LC_MESSAGES over LANG", {}, {}, {"", "ru_RU.UTF-8", "en_US.UTF-8"}, ru},
      {"LC_ALL over both", {}, {}, {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, en},
      {"settings over locale", {}, en, {"", "", "ru_RU.UTF-8"}, en},
      {"settings say Russian", {}, ru, {"C", "", ""}, ru},
      {"command line over settings", ru, en, {"", "", "en_US.UTF-8"}, ru},
      {"command line over locale", en, {}, {"ru_RU.UTF-8", "", ""}, en},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chooseLanguage(c.commandLine, c.stored, c.locale), c.expected) << c.name;
}

TEST(LanguageChoiceTest, OnlyRuAndEnNameALanguage) {
  EXPECT_EQ(languageNamed("ru"), ru);
  EXPECT_EQ(languageNamed("en"), en);
  // languageNamed is exact and case-sensitive: RU, a full word, or a locale such as en_US names
  // nothing.
  for (const char* word : {"", "system", "RU", "de", "russian", "en_US"})
    EXPECT_EQ(languageNamed(word), std::nullopt) << word;
  // languageCode gives back the same two words that languageNamed accepts.
  EXPECT_EQ(languageCode(ru), "ru");
  EXPECT_EQ(languageCode(en), "en");
}

}  // namespace
