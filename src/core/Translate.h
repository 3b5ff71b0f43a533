#pragma once
// Translate: the texts the user reads, for code that links no toolkit. The
// source texts are Russian, written in the code as they are shown; the
// window's start-up (app/Language) installs a translator that looks each
// one up in the chosen language, and until it does, or where none is
// installed (the toolkit-free tests), every text is its own source.
//
//   translateText("OpenFailureText", "Порт %1 занят")   a text shown now
//   QV_TRANSLATE_NOOP("HelpTopics", "…")                  a text in a table,
//                                                         translated where shown
//
// lupdate reads both forms (translations/CMakeLists.txt gives it the names),
// so the context and the source must be string literals. A text built from
// pieces is one template with %1..%9 filled by fillIn, so the translator sees
// whole sentences and may put the pieces in another order.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#define QV_TRANSLATE_NOOP(context, source) source

using TextTranslator = std::string (*)(const char* context, const char* source);

inline TextTranslator& installedTextTranslator() {
  static TextTranslator translator = nullptr;
  return translator;
}

// nullptr: the source texts again.
inline void setTextTranslator(TextTranslator translator) {
  installedTextTranslator() = translator;
}

// The text in the chosen language, UTF-8.
inline std::string translateText(const char* context, const char* source) {
  const TextTranslator translator = installedTextTranslator();
  return translator ? translator(context, source) : std::string(source);
}

// The same for a text marked with QV_TRANSLATE_NOOP and passed on (lupdate
// reads only literals, so it does not look at these calls).
inline std::string translateMarked(const char* context, const char* source) {
  return translateText(context, source);
}

// `pattern` with %1..%9 replaced by the values in order, in one pass (a
// value that holds "%2" stays as it is); a number without a value, or any
// other "%", stays in the text.
inline std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size() + 16 * values.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < values.size()) {
        text += values.begin()[index];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}
