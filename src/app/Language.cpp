#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <string>

#include "core/Translate.h"

namespace {

// The translators installed last, removed before new ones go in.
QPointer<QTranslator>& programTranslator() {
  static QPointer<QTranslator> translator;
  return translator;
}

QPointer<QTranslator>& toolkitTranslator() {
  static QPointer<QTranslator> translator;
  return translator;
}

std::string translatedText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

void removeTranslator(QPointer<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

// Loads and installs; false (and nothing installed) when the file is missing.
bool install(QPointer<QTranslator>& slot, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  slot = translator;
  return true;
}

}  // namespace

bool useLanguage(Language language) {
  removeTranslator(programTranslator());
  removeTranslator(toolkitTranslator());
  const QString code = QString::fromLatin1(languageCode(language));
  const bool toolkit =
      install(toolkitTranslator(), "qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (language == Language::Russian) {
    setTextTranslator(nullptr);
    return toolkit;
  }
  // The toolkit's texts are English already: its English file may hold none.
  const bool loaded = install(programTranslator(), "quorvane_" + code, ":/i18n");
  setTextTranslator(&translatedText);
  return loaded;
}
