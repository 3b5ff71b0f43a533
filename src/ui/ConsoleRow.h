#pragma once
// ConsoleRow: the console line and what belongs to it, owned by sending/:
// MainStrCmd and the tail AddStrCmd with the "+" between them, the arrow
// glyphs Str1 and Str2 that open their drop-downs, the history drop-down
// FastOldCmd and the template list LBTail (hidden), and ButtonSend,
// "Отправить". The controls live on the macro panel, which builds them at
// their places in its stacking and focus order through the three steps
// below; they connect nothing.

#include <QString>

class ClickableLabel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

struct ConsoleRow {
  QLineEdit* MainStrCmd = nullptr;
  ClickableLabel* Str1 = nullptr;
  QLabel* LPlus = nullptr;
  QLineEdit* AddStrCmd = nullptr;
  ClickableLabel* Str2 = nullptr;
  QListWidget* FastOldCmd = nullptr;
  QListWidget* LBTail = nullptr;
  QPushButton* ButtonSend = nullptr;
};

// The two fields, the "+" and the arrows, first on the panel.
void buildConsoleFields(QWidget& panel, ConsoleRow& row);
// "Отправить", after the list and file buttons.
void buildSendButton(QWidget& panel, ConsoleRow& row);
// The drop-downs, made last so they open over the grid; then the arrows are
// raised over the fields' right ends.
void buildConsoleDropDowns(QWidget& panel, ConsoleRow& row);
