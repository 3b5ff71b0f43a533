#pragma once
// MacroPanelController: the macro panel of the main window shows list
// CurrentList of the MacroStore on Button1..48 (MacroButtons) and
// Edit1..48 (MacroEdits), in name mode (RBName: names in bold, commands as
// tooltips) or command mode (RbData: commands, names as tooltips). It pages
// through the 100 lists (ListInc, ListDec), lets the user choose one in
// CBLists or see its name large in STListName, empties a list (DelList), and
// turns a macro click into a send (send mode "При выборе") or into the
// console line (every other mode).
//
// Invariants: CurrentList stays within 1..100 and moves only by paging and
// the chooser; ListDec is off exactly at list 1 and ListInc exactly at 100;
// a list whose name is empty is shown, and kept, as "[n]". Nothing here
// writes the file: the editor's save does. Terminal builds it, runs
// ReadListCmd and wireMacroButtons at their start-up steps, then the paging
// rule. The editor and the command files set their flags through the hooks.
// It owns the macro controls (ui/MacroPanel); the console line and the send
// mode are asked of their owners.

#include <QObject>
#include <QString>
#include <string>

class ConsoleController;
class MacroStore;
class SendModeController;
class TransmitController;
struct MacroControls;

class MacroPanelController : public QObject {
 public:
  MacroPanelController(MacroControls& controls, MacroStore& store, TransmitController& transmit,
                       ConsoleController& console, const SendModeController& sendModes);

  // Shows list n (every caller passes CurrentList, after updating it).
  void ReadListCmd(int n);
  // The list-name field and the 48 edits back into the current list.
  void WriteListCmd();
  // Slot k (1..48).
  void ButtonCmdClick(int k);
  void ListIncClick();
  void ListDecClick();
  void DelListClick();
  void RBNameClick();
  void RbDataClick();
  // The chooser's item at `index` (zero-based); none chosen changes nothing.
  void CBListsClick(int index);
  void CBListsDblClick();
  void STListNameDblClick();

  void applyPagingRule();
  // Start-up: the macro buttons start answering clicks.
  void wireMacroButtons();

  // The editor on: paging first keeps the edits of the list being left.
  void setEditorOn(bool on) { m_editorOn = on; }
  bool editorOn() const { return m_editorOn; }
  // A command file on show (its path in `path`) takes the large name
  // display, and the list chooser, the paging and mode buttons and
  // "Редактор" give way to it; when it closes, they come back and the
  // display gets the name of the list on show.
  void setCommandFileLoaded(bool loaded, const QString& path = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setEditLimit(int length);

  MacroControls& m_controls;
  MacroStore& m_store;
  TransmitController& m_transmit;
  ConsoleController& m_console;
  const SendModeController& m_sendModes;
  // The hint STListName has in the macro view, given back on closing a file.
  QString m_nameHint;
  bool m_editorOn = false;
  bool m_commandFileLoaded = false;
};
