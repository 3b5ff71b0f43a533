#pragma once
// MacroHelpController: the description of a macro in the twelve display
// lines STH1..STH12 (HelpLabels). Moving the pointer over a macro button
// (ButtonCmdHelp) or, with the editor on, over a macro field (EditCmdHelp),
// and a field taking the focus (ShowHelpAsFocus) show the twelve lines of
// that slot of the current list; an empty line shows blank. ClearHelp
// blanks them for the hover help of the other controls. The lines keep what
// they show until one of these writes them again.
// Terminal builds it and runs wireMacroControls at the start-up step that
// wires the macro buttons. The lines are the macro controls' (ui/MacroPanel);
// the hover help writes its topics through showLines.

#include <QObject>
#include <QStringList>

class MacroStore;
struct MacroControls;

class MacroHelpController : public QObject {
 public:
  MacroHelpController(MacroControls& controls, const MacroStore& store);

  void ButtonCmdHelp(int k);
  void EditCmdHelp(int k);
  void ShowHelpAsFocus(int k);
  void ClearHelp();
  // Writes the lines from the first, one text each.
  void showLines(const QStringList& lines);

  // Start-up: pointer moves over the 48 buttons and fields, and the focus
  // entering a field, start showing descriptions.
  void wireMacroControls();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showDescription(int k);

  MacroControls& m_controls;
  const MacroStore& m_store;
};
