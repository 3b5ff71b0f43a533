// Macro descriptions in the real window: the twelve lines shown on hover and
// focus, and the full macro editor ("Редактор макроса") opened by a double
// click on a field: its fields, its Enter/Backspace walk, the tint of the
// field it works on, and the description's way through the file.
#include <QFocusEvent>
#include <QRadioButton>

#include "assist/HousekeepingController.h"
#include "macros/MacroEditorController.h"
#include "macros/MacroHelpController.h"
#include "macros/MacroStore.h"
#include "support/MacroEditorFixture.h"
#include "ui/Colors.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/WidgetColors.h"

namespace {

using namespace cmdconfig;

class MacroDescriptionTest : public MacroEditorFixture {
 protected:
  TFormEditHelpCmd& editor() { return terminal->fullEditor(); }
  QStringList signalLines() {
    QStringList lines{"Signal quality", "answers +CSQ: rssi,ber"};
    while (lines.size() < 11) lines << "";
    lines << QString::fromStdString(longLine());
    return lines;
  }
  static void press(QWidget* field, Qt::Key key) { QTest::keyClick(field, key); }
};

TEST_F(MacroDescriptionTest, HoverAndFocusShowTheMacrosLinesAndThePanelBlanksThem) {
  start();
  pointerOver(button(5));
  EXPECT_EQ(helpLines(), signalLines());
  pointerOver(button(3));
  EXPECT_EQ(helpLines(), QStringList(12, "")) << "a macro without a description";
  pointerOver(button(5));
  pointerOver(form().macroPanel().macros.HelpLabels[4]);
  EXPECT_EQ(helpLines(), signalLines()) << "the lines themselves leave them alone";
  pointerOver(form().macroPanel().macros.MainPanel);
  EXPECT_EQ(helpLines(), QStringList(12, ""));

  toggleEditor();
  pointerOver(edit(5));
  EXPECT_EQ(helpLines(), signalLines());
  terminal->macroHelp().ClearHelp();
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit(5), &focus);
  EXPECT_EQ(helpLines(), signalLines()) << "tabbing in, without the pointer";
}

// Enter walks down CmdName, CmdData, Edit1..Edit12 and closes from Edit12;
// Backspace walks up only out of an empty field (macro 3 has no description).
// Backspace walks up only out of an empty field.
TEST_F(MacroDescriptionTest, EnterAndBackspaceWalkTheFullEditorsFields) {
  start();
  toggleEditor();
  TFormEditHelpCmd& e = editor();
  std::vector<QLineEdit*> order{e.CmdName, e.CmdData};
  for (QLineEdit* line : e.Edits) order.push_back(line);

  bool ran = false;
  notifier.onModal = [&] {
    ran = true;
    e.show();
    ASSERT_EQ(e.focusWidget(), e.CmdName) << "the focus starts on the name";
    for (size_t i = 1; i < order.size(); ++i) {
      press(order[i - 1], Qt::Key_Return);
      ASSERT_EQ(e.focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
    // Back up from the empty Edit12 to Edit1, then from Edit1 to CmdData.
    for (size_t i = order.size() - 1; i >= 2; --i) {
      ASSERT_TRUE(order[i]->text().isEmpty()) << i;
      press(order[i], Qt::Key_Backspace);
      ASSERT_EQ(e.focusWidget(), order[i - 1]) << order[i - 1]->objectName().toStdString();
    }
    press(e.CmdData, Qt::Key_End);
    press(e.CmdData, Qt::Key_Backspace);
    EXPECT_EQ(e.CmdData->text(), "AT+GM") << "a field with text only loses a character";
    EXPECT_EQ(e.focusWidget(), e.CmdData);
    e.CmdName->clear();
    e.CmdName->setFocus();
    press(e.CmdName, Qt::Key_Backspace);
    EXPECT_EQ(e.focusWidget(), e.CmdName) << "nothing above the name";

    e.Edits[11]->setFocus();
    press(e.Edits[11], Qt::Key_Return);
    EXPECT_FALSE(e.isVisible()) << "Enter in the last line closes the editor";
  };
  pointerOver(edit(3));
  doubleClick(edit(3));
  EXPECT_TRUE(ran);
  EXPECT_EQ(notifier.modalWindows, QStringList{"TFormEditHelpCmd"});
  EXPECT_EQ(terminal->macros().GetCmdData(1, 3), "AT+GM");
}

// Edit in the full editor, save, restart, hover: the new description, name
// and command are back; the field is tinted only while the editor is open.
TEST_F(MacroDescriptionTest, TheFullEditorsEditsGoThroughTheFile) {
  start();
  toggleEditor();
  TFormEditHelpCmd& e = editor();
  notifier.onModal = [&] {
    EXPECT_EQ(backgroundColor(edit(5)), colors::green());
    EXPECT_EQ(e.CmdName->text(), "signal");
    EXPECT_EQ(e.CmdData->text(), "AT+CSQ");
    for (int j = 0; j < 12; ++j) EXPECT_EQ(e.Edits[j]->text(), signalLines()[j]) << j + 1;
    e.CmdName->selectAll();
    type(e.CmdName, "RSSI");
    type(e.CmdData, ";+CREG?");
    e.Edits[2]->setFocus();
    type(e.Edits[2], "0..31, 99 = unknown");
    EXPECT_EQ(form().macroPanel().macros.HelpLabels[2]->text(), "0..31, 99 = unknown")
        << "the main window follows each keystroke";
    e.Edits[0]->clear();
  };
  pointerOver(edit(5));
  doubleClick(edit(5));
  EXPECT_EQ(terminal->macroEditor().EditSlot(), 5);
  EXPECT_EQ(edit(5)->text(), "RSSI") << "the panel shows the new name";
  EXPECT_EQ(backgroundColor(edit(5)), colors::windowBackground());
  toggleEditor();
  EXPECT_EQ(button(5)->text(), "RSSI");
  EXPECT_EQ(fileText(helpAt(1, 5, 3)), "0..31, 99 = unknown");

  restart();
  pointerOver(button(5));
  QStringList expected = signalLines();
  expected[0] = "";
  expected[2] = "0..31, 99 = unknown";
  EXPECT_EQ(helpLines(), expected);
  EXPECT_EQ(terminal->macros().GetCmdName(1, 5), "RSSI");
  EXPECT_EQ(terminal->macros().GetCmdData(1, 5), "AT+CSQ;+CREG?");
}

TEST_F(MacroDescriptionTest, ClosingTheFullEditorUntouchedKeepsEveryLineWhole) {
  start();
  toggleEditor();
  form().macroPanel().macros.RbData->click();
  pointerOver(edit(5));
  doubleClick(edit(5));
  EXPECT_EQ(edit(5)->text(), "AT+CSQ");
  toggleEditor();
  for (int j = 1; j <= 12; ++j)
    EXPECT_EQ(fileText(helpAt(1, 5, j)), signalLines()[j - 1].toStdString()) << "line " << j;
  EXPECT_EQ(fileText(nameAt(1, 5)), "signal");
}

// A hover-help countdown armed on the console line just before the double
// click would end while the full editor is open: it must not write its topic
// into the lines, nor into the macro's description.
TEST_F(MacroDescriptionTest, AHelpTopicDueWhileTheFullEditorIsOpenNeverBecomesTheDescription) {
  start();
  toggleEditor();
  pointer.position = {120, 340};
  pointerOver(form().consoleRow().MainStrCmd);
  terminal->housekeeping().CustomFunctionsTimer();
  notifier.onModal = [&] {
    clock.advanceMs(1000);
    terminal->housekeeping().CustomFunctionsTimer();
    EXPECT_EQ(helpLines(), signalLines()) << "no topic over the description being edited";
    type(editor().Edits[1], "; ber 99");
  };
  pointerOver(edit(5));
  doubleClick(edit(5));

  QStringList expected = signalLines();
  expected[1] += "; ber 99";
  EXPECT_EQ(helpLines(), expected);
  clock.advanceMs(1000);
  terminal->housekeeping().CustomFunctionsTimer();
  EXPECT_EQ(helpLines(), expected) << "the countdown is gone, not postponed";
  for (int j = 1; j <= 12; ++j)
    EXPECT_EQ(terminal->macros().GetCmdHelp(1, 5, j), expected[j - 1].toStdString()) << "line " << j;
}

// The display lines only follow the editor: whatever else writes them while
// it is open, the description stored is what the editor's lines hold.
TEST_F(MacroDescriptionTest, TheDescriptionStoredIsWhatTheFullEditorsLinesHold) {
  start();
  toggleEditor();
  notifier.onModal = [&] {
    type(editor().Edits[2], "0..31");
    terminal->macroHelp().ClearHelp();
  };
  pointerOver(edit(5));
  doubleClick(edit(5));
  QStringList expected = signalLines();
  expected[2] = "0..31";
  for (int j = 1; j <= 12; ++j)
    EXPECT_EQ(terminal->macros().GetCmdHelp(1, 5, j), expected[j - 1].toStdString()) << "line " << j;
}

TEST(FullEditorResize, FieldsKeepTheirRightMarginAtEveryWidth) {
  TFormEditHelpCmd e;
  e.show();
  for (int width : {484, 300, 384, 1000}) {
    e.resize(width, 397);
    QApplication::processEvents();
    const int expected = 361 + (e.width() - 384);
    EXPECT_EQ(e.CmdName->width(), expected) << width;
    EXPECT_EQ(e.CmdData->width(), expected) << width;
    for (QLineEdit* line : e.Edits) ASSERT_EQ(line->width(), expected) << width;
    EXPECT_EQ(e.Edits[11]->y(), 112 + 20 * 11);
  }
}

}  // namespace
