// The macro panel in the real window: paging and the chooser over all 100
// lists, the two display modes, what a macro click does in each send mode,
// emptying a list, and the large name display.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <fstream>
#include <string>

#include "macros/MacroPanelController.h"
#include "support/CmdConfigImage.h"
#include "support/TerminalHarness.h"
#include "ui/TypedLengthLimit.h"

namespace {

using namespace cmdconfig;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MacroPanelTest : public TerminalHarness {
 protected:
  // List 1 holds a modem's macros, list 12 one more; the rest are defaults.
  void SetUp() override {
    // Written to the working directory before any test calls start(), so the terminal starts with
    // these lists.
    std::string file = soundFile();
    putText(file, listNameAt(1), "Modem");
    putText(file, nameAt(1, 9), "signal");
    putText(file, commandAt(1, 9), "AT+CSQ");
    putText(file, nameAt(1, 48), "reset");
    putText(file, commandAt(1, 48), "ATZ");
    // Slot 2 of list 1 has a name but no command.
    putText(file, nameAt(1, 2), "no command");
    putText(file, nameAt(12, 1), "twelve");
    std::ofstream("CmdConfig", std::ios::binary) << file;
  }

  void choose(int index) {
    form().macroPanel().macros.CBLists->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. So
    // choose emits it to act like a pick in the chooser.
    emit form().macroPanel().macros.CBLists->activated(index);
  }
  // What the panel shows for list n; fails the test where it is not.
  void expectShowing(int n) {
    // Only list 1 was renamed; every other list keeps its default name "List n".
    const QString name = n == 1 ? "Modem" : QString("List %1").arg(n);
    ASSERT_EQ(terminal->macros().GetCurrentList(), n);
    EXPECT_EQ(form().macroPanel().macros.CBLists->currentIndex(), n - 1);
    EXPECT_EQ(form().macroPanel().macros.CBLists->currentText(), name);
    EXPECT_EQ(form().macroPanel().macros.STListName->text(), name);
    // Paging back is disabled on list 1 and paging forward on list 100.
    EXPECT_EQ(form().macroPanel().macros.ListDec->isEnabled(), n != 1) << "list " << n;
    EXPECT_EQ(form().macroPanel().macros.ListInc->isEnabled(), n != 100) << "list " << n;
  }
};

TEST_F(MacroPanelTest, PagingAndTheChooserKeepThePagingRuleOverAllLists) {
  start();
  ASSERT_EQ(form().macroPanel().macros.CBLists->count(), 100);
  expectShowing(1);
  for (int n = 2; n <= 100; ++n) {
    form().macroPanel().macros.ListInc->click();
    ASSERT_NO_FATAL_FAILURE(expectShowing(n));
  }
  // Calling the handler directly at list 100 must not step past the end, even though the button is
  // disabled.
  terminal->macroPanel().ListIncClick();
  expectShowing(100);
  for (int n = 99; n >= 1; --n) {
    form().macroPanel().macros.ListDec->click();
    ASSERT_NO_FATAL_FAILURE(expectShowing(n));
  }
  terminal->macroPanel().ListDecClick();
  expectShowing(1);

  // Indexes count from 0: index 49 shows list 50, and index 0 shows list 1.
  for (int index : {49, 99, 0, 98, 1}) {
    choose(index);
    ASSERT_NO_FATAL_FAILURE(expectShowing(index + 1));
  }
  // After index 1 (list 2), an index of -1 leaves list 2 shown.
  terminal->macroPanel().CBListsClick(-1);
  expectShowing(2);
  // The arrow keys choose as well.
  QTest::keyClick(form().macroPanel().macros.CBLists, Qt::Key_Up);
  expectShowing(1);
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[0]->text(), "") << "list 2 has no macros";
}

// Text typed into the chooser's field never picks a list: neither when the
// field loses the focus nor on Enter, however closely it matches a name.
TEST_F(MacroPanelTest, TextTypedIntoTheChooserNeverChangesTheList) {
  start();
  form().show();
  form().activateWindow();
  // Focus changes take effect only in an active window, so the test waits for one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QLineEdit* field = form().macroPanel().macros.CBLists->lineEdit();

  struct Case {
    const char* typed;
    bool enter;  // else the focus leaves the field
  };
  // The cases: "l" and "list 7" start names, "List 12" matches a name exactly and "modem" matches
  // apart from case. The empty text matches nothing.
  for (const Case& c : {Case{"l", false}, Case{"l", true}, Case{"list 7", true}, Case{"List 12", false},
                        Case{"modem", true}, Case{"", true}}) {
    SCOPED_TRACE(std::string(c.typed) + (c.enter ? " + Enter" : " + focus out"));
    // Each round starts again from list 5 (index 4).
    choose(4);
    form().macroPanel().macros.CBLists->setFocus();
    // Selecting all and pressing Backspace empties the field before the text is typed.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, c.typed);
    // Moving the focus to the console line takes it away from the chooser's field.
    if (c.enter)
      QTest::keyClick(field, Qt::Key_Return);
    else
      form().consoleRow().MainStrCmd->setFocus();
    // In every case list 5 stays current in the store, the chooser and the large name.
    EXPECT_EQ(terminal->macros().GetCurrentList(), 5);
    EXPECT_EQ(form().macroPanel().macros.CBLists->currentIndex(), 4);
    EXPECT_EQ(form().macroPanel().macros.STListName->text(), "List 5");
    EXPECT_EQ(form().macroPanel().macros.MacroButtons[0]->text(), "");
  }

  // Choosing still works after typing.
  form().macroPanel().macros.CBLists->setFocus();
  // Down from list 5 chooses list 6.
  QTest::keyClick(form().macroPanel().macros.CBLists, Qt::Key_Down);
  expectShowing(6);
  choose(11);
  expectShowing(12);
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[0]->text(), "twelve");
}

TEST_F(MacroPanelTest, NameModeShowsNamesInBoldAndCommandModeShowsCommands) {
  start();
  // Index 8 is slot 9, whose name is "signal" and whose command is "AT+CSQ".
  QPushButton* button9 = form().macroPanel().macros.MacroButtons[8];
  QLineEdit* edit9 = form().macroPanel().macros.MacroEdits[8];
  // In each mode, the button and its edit show one field and their tooltip shows the other. The
  // edit accepts 50 typed bytes in name mode and 250 in command mode.
  const auto expectMode = [&](const QString& text, const QString& tip, bool bold, int maxLength) {
    EXPECT_EQ(button9->text(), text);
    EXPECT_EQ(edit9->text(), text);
    EXPECT_EQ(button9->toolTip(), tip);
    EXPECT_EQ(edit9->toolTip(), tip);
    EXPECT_EQ(button9->font().bold(), bold);
    EXPECT_EQ(edit9->font().bold(), bold);
    EXPECT_EQ(typedLengthLimit(edit9), maxLength);
  };
  expectMode("signal", "AT+CSQ", true, 50);
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[47]->text(), "reset");

  form().macroPanel().macros.RbData->click();
  expectMode("AT+CSQ", "signal", false, 250);
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[47]->text(), "ATZ");
  // Slot 2 has only a name, so its button is empty in command mode.
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[1]->text(), "") << "a macro without a command";

  form().macroPanel().macros.RBName->click();
  expectMode("signal", "AT+CSQ", true, 50);
}

// A macro click in each send mode: "При выборе" sends the command at once
// (whatever the button shows); every other mode puts it into the console.
struct ClickCase {
  const char* name;
  // Pointer to one of the send-mode radio buttons, applied to the form's SendModeBox to choose the
  // mode.
  QRadioButton* SendModeBox::*mode;
  int slot;
  bool sends;
  const char* consoleAfter;
};

class MacroClick : public MacroPanelTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MacroClick, SendsOrFillsTheConsoleLine) {
  const ClickCase& c = GetParam();
  startConnected();
  (form().logPanel().sendMode.*c.mode)->click();
  // Typed text in the console line shows whether the click replaces it.
  form().consoleRow().MainStrCmd->setText("typed before");
  // Only what the click itself sends is compared.
  port.written.clear();

  form().macroPanel().macros.MacroButtons[c.slot - 1]->click();
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), c.consoleAfter);
  // A sent command goes out followed by a carriage return.
  EXPECT_EQ(port.written, c.sends ? "AT+CSQ\r" : "");
  // Focus goes to the send button after a send, and to the console line when the line is filled.
  EXPECT_EQ(form().focusWidget(),
            c.sends ? static_cast<QWidget*>(form().consoleRow().ButtonSend) : form().consoleRow().MainStrCmd);
}

INSTANTIATE_TEST_SUITE_P(
    SendModes, MacroClick,
    ::testing::Values(ClickCase{"OnChoiceSends", &SendModeBox::RBSel, 9, true, "typed before"},
                      ClickCase{"ManualFillsTheLine", &SendModeBox::RBManual, 9, false, "AT+CSQ"},
                      ClickCase{"AfterAnswerFillsTheLine", &SendModeBox::RBAfterAns, 9, false, "AT+CSQ"},
                      ClickCase{"PeriodFillsTheLine", &SendModeBox::RBPeriod, 9, false, "AT+CSQ"},
                      ClickCase{"AnEmptyCommandEmptiesTheLine", &SendModeBox::RBManual, 2, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroPanelTest, AClickInCommandModeSendsTheSameCommand) {
  startConnected();
  form().macroPanel().macros.RbData->click();
  form().logPanel().sendMode.RBSel->click();
  port.written.clear();
  // Slot 48 shows its command here, and the same command is sent.
  form().macroPanel().macros.MacroButtons[47]->click();
  EXPECT_EQ(port.written, "ATZ\r");
}

TEST_F(MacroPanelTest, AnEmptiedListShowsAndKeepsItsNumberAsName) {
  start();
  const std::string fileBefore = readFile("CmdConfig");
  choose(11);
  ASSERT_EQ(form().macroPanel().macros.MacroButtons[0]->text(), "twelve");

  // Emptying list 12 changes the store only; the file is left until the editor saves.
  form().macroPanel().macros.DelList->click();
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[0]->text(), "");
  // The emptied list's name becomes its number in brackets, in the chooser, the large name and the
  // store alike.
  EXPECT_EQ(form().macroPanel().macros.CBLists->itemText(11), "[12]");
  EXPECT_EQ(form().macroPanel().macros.STListName->text(), "[12]");
  EXPECT_EQ(terminal->macros().GetListName(12), "[12]");
  EXPECT_EQ(terminal->macros().GetListName(1), "Modem") << "other lists keep theirs";
  EXPECT_TRUE(readFile("CmdConfig") == fileBefore) << "only the editor's save writes the file";
}

TEST_F(MacroPanelTest, PagingWithTheEditorOnKeepsTheEditsOfTheListLeft) {
  start();
  // With the editor on, the typed edits stay in the widgets until paging away commits them to list
  // 1.
  terminal->macroPanel().setEditorOn(true);
  form().macroPanel().macros.MacroEdits[0]->setText("edited");
  form().macroPanel().macros.ListNameEDT->setText("Renamed");
  form().macroPanel().macros.ListInc->click();
  EXPECT_EQ(terminal->macros().GetCmdName(1, 1), "edited");
  EXPECT_EQ(terminal->macros().GetListName(1), "Renamed");
  // In name mode, the edits change names only, so slot 9's command stays.
  EXPECT_EQ(terminal->macros().GetCmdData(1, 9), "AT+CSQ") << "name mode writes names only";
  // The chooser's item for list 1 takes the new name at once.
  EXPECT_EQ(form().macroPanel().macros.CBLists->itemText(0), "Renamed");
}

TEST_F(MacroPanelTest, DoubleClicksSwapTheChooserAndTheLargeNameUnlessACommandFileIsShown) {
  start();
  // Double-clicking the chooser's field hides the chooser and shows the large name.
  QTest::mouseDClick(form().macroPanel().macros.CBLists->lineEdit(), Qt::LeftButton);
  EXPECT_TRUE(form().macroPanel().macros.CBLists->isHidden());
  EXPECT_FALSE(form().macroPanel().macros.STListName->isHidden());
  EXPECT_EQ(form().macroPanel().macros.STListName->text(), "Modem");

  // While a command file is loaded, a double-click on the large name leaves it shown.
  terminal->macroPanel().setCommandFileLoaded(true);
  QTest::mouseDClick(form().macroPanel().macros.STListName, Qt::LeftButton);
  EXPECT_FALSE(form().macroPanel().macros.STListName->isHidden()) << "a command file keeps the display";

  terminal->macroPanel().setCommandFileLoaded(false);
  // Once no command file is loaded, the double-click swaps back.
  QTest::mouseDClick(form().macroPanel().macros.STListName, Qt::LeftButton);
  EXPECT_FALSE(form().macroPanel().macros.CBLists->isHidden());
  EXPECT_TRUE(form().macroPanel().macros.STListName->isHidden());
}

}  // namespace
