#pragma once
// ShotLanguage: the picture tools' leading "--lang ru|en", which asks for
// the pictures in that language. Taken off the arguments when present, so
// a tool reads the rest as it would without it.

#include <optional>
#include <string_view>

#include "app/LanguageChoice.h"

inline std::optional<Language> takeLanguageOption(int& argc, char**& argv) {
  if (argc < 3 || std::string_view(argv[1]) != "--lang") return std::nullopt;
  const std::optional<Language> language = languageNamed(argv[2]);
  argv[2] = argv[0];
  argv += 2;
  argc -= 2;
  return language;
}
