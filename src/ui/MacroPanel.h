#pragma once
// MacroPanel: MainPanel, the lower part of the main window, built with every
// control at its design geometry. Besides the console row (ui/ConsoleRow),
// its regions, one per owner:
//   MacroControls        the panel frame, the list chooser CBLists and its
//                        hidden name fields, the display mode buttons, the
//                        list buttons and "Редактор", the 48 macro buttons
//                        with the 48 hidden fields over them (MacroButtons,
//                        MacroEdits, numbered down the columns), the twelve
//                        description lines HelpLabels and the editor's hint
//                        StaticText1 (macros/);
//   CommandFileControls  "Файл команд", "Команда из файла" and the command
//                        list OldCmdList, hidden (sending/);
//   StatusLines          the log file's status STLog and the byte totals
//                        StaticText3 (receive/).
// buildMacroPanel() connects nothing. Called once by TForm1's constructor.

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
struct ConsoleRow;

struct MacroControls {
  static constexpr int kMacroCount = 48;
  static constexpr int kHelpLineCount = 12;

  QFrame* MainPanel = nullptr;
  QComboBox* CBLists = nullptr;
  QLabel* STListName = nullptr;
  QLineEdit* ListNameEDT = nullptr;
  QRadioButton* RBName = nullptr;
  QRadioButton* RbData = nullptr;
  QPushButton* SaveF = nullptr;
  QPushButton* ListDec = nullptr;
  QPushButton* ListInc = nullptr;
  QPushButton* DelList = nullptr;
  QPushButton* EditAllCmd = nullptr;
  std::array<QPushButton*, kMacroCount> MacroButtons{};
  std::array<QLineEdit*, kMacroCount> MacroEdits{};
  std::array<QLabel*, kHelpLineCount> HelpLabels{};
  QLabel* StaticText1 = nullptr;
};

struct CommandFileControls {
  QPushButton* ButtonReadFile = nullptr;
  QPushButton* SendStart = nullptr;
  QListWidget* OldCmdList = nullptr;
};

struct StatusLines {
  QLabel* STLog = nullptr;
  QLabel* StaticText3 = nullptr;
};

struct MacroPanel {
  MacroControls macros;
  CommandFileControls commandFile;
  StatusLines status;
};

MacroPanel buildMacroPanel(QWidget& form, ConsoleRow& console);
