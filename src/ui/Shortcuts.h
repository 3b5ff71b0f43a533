#pragma once
// Shortcuts: the main window's keyboard shortcuts, one table read by all
// who name them: the keys themselves (ui/ShortcutKeys), the tooltips of
// their controls, the about window's list and the tests. No toolkit here.
//
// Each row is a key for one control of the main window, named by its
// object name. A key that clicks its control does exactly what a click
// does, through the control's own click, so its owner's rules apply (a
// hidden or disabled control does nothing). Find in the log has no button:
// its row names the log view, and the log's owner answers the key itself.
// The keys stay clear of what the console line and the tail field handle
// (Enter, Escape, the arrows, Home/End and the editing keys with Ctrl):
// F5..F8 in the order of their buttons on the top bar, Ctrl+Shift with a
// letter for the rest.

#include <array>
#include <string_view>

#include "core/Translate.h"

namespace shortcuts {

struct Shortcut {
  const char* action;   // what the key does, as the about window lists it (translated where shown)
  const char* keys;     // in the toolkit's portable key-sequence text
  const char* control;  // the object name of the control it stands for
  bool clicks;          // true: the key clicks the control
};

inline constexpr std::array<Shortcut, 11> kTable{{
    {QV_TRANSLATE_NOOP("Shortcuts", "подключить/отключить порт"), "F5", "BTConnect", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "очистить лог"), "F6", "BTLog", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "запись лога в файл"), "F7", "StartLog", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "пауза/продолжение лога"), "F8", "StartStop", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "файл команд"), "Ctrl+Shift+O", "ButtonReadFile", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "редактор макросов"), "Ctrl+Shift+E", "EditAllCmd", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "найти в логе"), "Ctrl+F", "MainWindow", false},
    {QV_TRANSLATE_NOOP("Shortcuts", "линия DTR"), "Ctrl+Shift+D", "BTDTR", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "линия RTS"), "Ctrl+Shift+R", "BTRTS", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "сигнал Break"), "Ctrl+Shift+B", "BTBreak", true},
    {QV_TRANSLATE_NOOP("Shortcuts", "кодировка линии"), "Ctrl+Shift+U", "BTEncoding", true},
}};

// The row of a control, or nullptr when no key stands for it.
constexpr const Shortcut* forControl(std::string_view objectName) {
  for (const Shortcut& row : kTable)
    if (objectName == row.control) return &row;
  return nullptr;
}

}  // namespace shortcuts
