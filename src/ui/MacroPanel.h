#pragma once
// MacroPanel: builds MainPanel, the lower part of the main window: the
// console line MainStrCmd and the tail AddStrCmd with their arrow glyphs Str1
// and Str2, the list chooser CBLists and its hidden name fields, the display
// mode buttons, the list and file buttons, the 48 macro buttons with the 48
// hidden fields over them (MacroButtons, MacroEdits, numbered down the
// columns), the twelve description lines HelpLabels, the status lines and the
// three drop-down lists, hidden, made last so they open over the grid.
// Stores every control in its named member of the form and connects
// nothing. Called once by TForm1's constructor.

class TForm1;

void buildMacroPanel(TForm1& form);
