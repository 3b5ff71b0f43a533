#pragma once
// MacroTransferController: macro lists to and from text files
// (MacroListText), from the menu of the list chooser CBLists (right click,
// the menu key or Shift+F10 with the chooser focused) and of the list
// name field of the editor, below the field's own editing actions:
//   "Экспорт списка…"        the list on show, to a file chosen in the save dialog;
//   "Экспорт всех списков…"  all 100 lists;
//   "Импорт в список…"       a file chosen in the open dialog: a file of one
//                            list replaces the list on show, a file of more
//                            replaces the lists it names.
// An import reads and checks the whole file first: a malformed one is
// refused in the error box with its line number and nothing changes.
// Otherwise the summary of what would change (MacroListDiff) is shown in a
// ConfirmDialog, and only on the user's yes the lists are replaced, the
// panel shows the list again and the store is saved to "CmdConfig" as the
// editor saves it. The macro editor's edits reach the store first.
// Terminal builds it after the macro editor.

#include <QObject>
#include <QString>
#include <cstddef>
#include <vector>

class FileStore;
class MacroEditorController;
class MacroPanelController;
class MacroStore;
class Notifier;
class QMenu;
class QPoint;
class QWidget;
struct MacroControls;

class MacroTransferController : public QObject {
 public:
  // Files larger than this are not macro lists (all 100 lists, every field
  // full and every character escaped, stay below).
  static constexpr size_t kLargestFile = 64u << 20;

  MacroTransferController(MacroControls& controls, QWidget& window, MacroStore& store,
                          MacroPanelController& panel, MacroEditorController& editor, FileStore& files,
                          Notifier& notifier);

  void exportList();
  void exportAll();
  void importIntoList();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The three actions, added to `menu` after a separator when it has items.
  void addActions(QMenu& menu);
  // Shows the menu of `widget` at `pos` (its coordinates), below the
  // field's own editing actions when it is a text field.
  void showMenu(QWidget* widget, const QPoint& pos);
  void exportLists(const std::vector<int>& lists, const QString& suggested);

  MacroControls& m_controls;
  QWidget& m_window;
  MacroStore& m_store;
  MacroPanelController& m_panel;
  MacroEditorController& m_editor;
  FileStore& m_files;
  Notifier& m_notifier;
  QString m_lastFile;
};
