#pragma once
// ShortcutKeys: the keys of ui/Shortcuts put on the main window. Each key
// that clicks a control is a window-wide shortcut that clicks it while it
// is shown and enabled, and its key is added to the control's tooltip;
// called once by TForm1's constructor, after every region is built and
// before any owner takes its controls' hints. The list of all keys for the
// about window comes from here too.

#include <QString>

class QWidget;

namespace shortcuts {

struct Shortcut;

// The key as the user reads it ("Ctrl+Shift+D").
QString keyText(const Shortcut& row);
// A hint with the key after it: "Очистить окно лога (F6)".
QString withKey(const QString& hint, const Shortcut& row);
// "F5 — подключить/отключить порт; F6 — …": every key of the table.
QString keyList();
void install(QWidget& window);

}  // namespace shortcuts
