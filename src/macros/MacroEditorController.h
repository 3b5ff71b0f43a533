#pragma once
// MacroEditorController: the in-place macro editor of the macro panel.
// EditAllCmd ("Редактор" / "Выйти из редактора", its state in editorTag())
// lays the 48 fields over the buttons, ListNameEDT over the chooser, and
// shows "Очистить", "Сохранить" and the notice StaticText1 in place of the
// log status line and the command-file button. Every change of a macro
// field goes to the store at once (SaveEditTextCmd); the store reaches
// "CmdConfig" only through SaveCmdConfig: on leaving the editor and on
// "Сохранить". A failed save (also one refused because the file start-up
// could not read cannot be kept aside) shows the error box with the
// system's text and leaves both the old file and the store as they are, so
// the user can save again; leaving the editor then keeps the editor's
// header (SaveF stays at hand) while the buttons are already back. A double
// click on a field opens the full macro editor for that slot
// (ShowWindowEdtHelp) and, when it closes, stores the description its twelve
// lines hold; while it is open it says so (fullEditorOpen), so that nothing
// else writes into the display lines the editor follows.
// Terminal builds it and runs wireMacroEdits at the start-up step that wires
// the macro buttons.

#include <QObject>

class CommandFileController;
class FullEditorController;
class MacroFile;
class MacroPanelController;
class MacroStore;
class LogFileController;
class Notifier;
class QWidget;
class TFormEditHelpCmd;
struct MacroControls;

class MacroEditorController : public QObject {
  Q_OBJECT
 public:
  // What the editor puts aside while it is open, asked of the owners.
  struct Neighbours {
    LogFileController& logFile;           // its status line, under the hint
    CommandFileController& commandFiles;  // "Файл команд", under "Очистить"
  };

  // `window` is where its error boxes open.
  MacroEditorController(MacroControls& controls, QWidget& window, const Neighbours& neighbours,
                        MacroStore& store, MacroPanelController& panel, TFormEditHelpCmd& fullEditor,
                        FullEditorController& fullEditorController, MacroFile& file, Notifier& notifier);

  void EditAllCmdClick();
  void SaveFClick();
  // WriteListCmd, then the whole store to "CmdConfig"; false (after the
  // error box) when the file could not be written.
  bool SaveCmdConfig();
  // Field k (1..48) changed, typed or set by the program.
  void SaveEditTextCmd(int k);
  // Field k (1..48) double-clicked: the full editor for slot k.
  void ShowWindowEdtHelp(int k);

  // 0 with the editor off, 1 with it on.
  int editorTag() const { return m_editorTag; }
  // The slot whose field changed or was double-clicked last (1..48).
  int EditSlot() const { return m_editSlot; }

  // Start-up: the 48 fields start reporting changes and double clicks.
  void wireMacroEdits();

 signals:
  // The full macro editor opens (true) or has closed (false).
  void fullEditorOpen(bool open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void enterEditor();
  void leaveEditor();

  MacroControls& m_controls;
  QWidget& m_window;
  Neighbours m_neighbours;
  MacroStore& m_store;
  MacroPanelController& m_panel;
  TFormEditHelpCmd& m_fullEditor;
  FullEditorController& m_fullEditorController;
  MacroFile& m_file;
  Notifier& m_notifier;
  int m_editorTag = 0;
  int m_editSlot = 1;
};
