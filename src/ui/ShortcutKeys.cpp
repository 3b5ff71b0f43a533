#include "ui/ShortcutKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>

#include "ui/Shortcuts.h"

namespace shortcuts {

QString keyText(const Shortcut& row) {
  return QKeySequence(QString::fromLatin1(row.keys)).toString(QKeySequence::NativeText);
}

QString withKey(const QString& hint, const Shortcut& row) {
  return hint + QStringLiteral(" (") + keyText(row) + QLatin1Char(')');
}

QString keyList() {
  QStringList parts;
  for (const Shortcut& row : kTable)
    parts << keyText(row) + QStringLiteral(" — ") + QCoreApplication::translate("Shortcuts", row.action);
  return parts.join(QStringLiteral("; "));
}

void install(QWidget& window) {
  for (const Shortcut& row : kTable) {
    if (!row.clicks) continue;
    auto* control = window.findChild<QAbstractButton*>(QString::fromLatin1(row.control));
    Q_ASSERT(control);
    if (!control) continue;
    control->setToolTip(withKey(control->toolTip(), row));
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(row.keys)), &window);
    key->setContext(Qt::WindowShortcut);
    // Exactly a click: a control the window does not show, or its owner
    // has disabled, cannot be clicked, so its key does nothing either.
    QObject::connect(key, &QShortcut::activated, control, [control, &window] {
      if (control->isVisibleTo(&window) && control->isEnabled()) control->click();
    });
  }
}

}  // namespace shortcuts
