#pragma once
// FullEditorController: the behaviour of the full macro editor
// (TFormEditHelpCmd, "Редактор макроса") for one slot of the current list.
// FormActivate fills the window each time it opens: the macro's name and
// command from the store, the twelve description fields from the display
// lines STH1..STH12, which show that macro's description at that moment.
// From then on every change of the name or the command goes to the store at
// once, and every change of a description field is copied into its display
// line; the macro editor stores the twelve fields as the description when
// the window closes. Enter walks down the fields (and closes the window from
// the last line), Backspace in an empty field walks back up.
// Terminal builds it once; MacroEditorController opens the window.

#include <QObject>

class MacroStore;
class QLineEdit;
struct MacroControls;
class TFormEditHelpCmd;

class FullEditorController : public QObject {
 public:
  FullEditorController(TFormEditHelpCmd& window, MacroControls& controls, MacroStore& store);

  // Fills the window for slot `slot` (1..48) of the current list and puts
  // the focus on CmdName.
  void FormActivate(int slot);
  void CmdNameChange();
  void CmdDataChange();
  // Description line j (1..12) changed.
  void EditChange(int j);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The field order of the Enter and Backspace walk: CmdName, CmdData,
  // Edit1..Edit12.
  QLineEdit* field(int position) const;
  int positionOf(const QObject* watched) const;

  TFormEditHelpCmd& m_window;
  MacroControls& m_controls;
  MacroStore& m_store;
  int m_slot = 1;
};
