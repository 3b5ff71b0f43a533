#pragma once
// Language: puts the program in a language. The source texts are Russian;
// English comes from the translation built from translations/quorvane_en.ts
// and embedded under :/i18n. The toolkit's own texts (the file dialog, the
// standard buttons) come from Qt's translations folder in the same
// language, and toolkit-free code translates through the hook of
// core/Translate.h, installed here. main() calls it before the windows are
// built; the tests build them without it and read Russian, and a test that
// wants English calls it too (and Russian again at its end).

#include "app/LanguageChoice.h"

// False when a translation could not be loaded (the texts it would give
// stay in Russian or in the toolkit's English).
bool useLanguage(Language language);
