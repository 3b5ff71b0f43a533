// Macro lists to and from text in the real window: the chooser's menu
// (opened from the keyboard) exports a list and imports it into another one
// after the confirmation, a declined import and a malformed file change
// nothing, and a file of all lists replaces the lists it names, also with
// the editor on.
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <fstream>
#include <string>

#include "support/MacroEditorFixture.h"
#include "ui/ConfirmDialog.h"

namespace {

using namespace cmdconfig;

// The helpers drive the real form through the keyboard and through `notifier`. Tests set
// notifier's fileToSave, fileToChoose and onModal before choosing a menu entry, because the
// entry's action runs inside choose().
class MacroTransferTest : public MacroEditorFixture {
 protected:
  // Opens the menu of `owner` with Shift+F10 and chooses `text`.
  void choose(QWidget* owner, const QString& text) {
    // Shift+F10 opens the context menu. It is then looked for among owner's direct children only,
    // so the menu must be parented to that field.
    QTest::keyClick(owner, Qt::Key_F10, Qt::ShiftModifier);
    const QList<QMenu*> menus = owner->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(menus.isEmpty()) << "no menu";
    // Children keep the order they were added in, so the last menu found is the one just opened.
    QMenu* menu = menus.back();
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == text) chosen = action;
    // Entries are matched by their exact text, and each chosen entry must also have a tooltip.
    ASSERT_NE(chosen, nullptr) << text.toStdString();
    EXPECT_FALSE(chosen->toolTip().isEmpty());
    // trigger() runs the entry's action at once. Closing and deleting the menu afterwards keeps
    // menus from piling up under the field between calls.
    chosen->trigger();
    menu->close();
    delete menu;
  }
  // The menu is opened on the combo box's line edit, so that edit is the owner searched for the
  // menu.
  QWidget* chooserField() { return form().macroPanel().macros.CBLists->lineEdit(); }
  // activated() takes a 0-based index while the tests count lists from 1: showList(4) emits
  // activated(3).
  void showList(int n) { form().macroPanel().macros.CBLists->activated(n - 1); }
  // The confirmation, answered by pressing `answer` ("Accept" or "Cancel");
  // the summary it showed goes to `summary`.
  void answerConfirmation(const char* answer, QString* summary) {
    // The handler is stored, not run. It runs when the form opens its next modal window, copies
    // the dialog's details text and presses the button named `answer`; string literals outlive
    // that call.
    notifier.onModal = [this, answer, summary] {
      auto* dialog = form().findChild<ConfirmDialog*>();
      ASSERT_NE(dialog, nullptr);
      *summary = dialog->Details->toPlainText();
      // findChild looks up the button by object name, so the dialog's buttons must be named
      // "Accept" and "Cancel".
      dialog->findChild<QPushButton*>(answer)->click();
    };
  }
};

TEST_F(MacroTransferTest, AListExportedFromTheChooserImportsIntoAnotherList) {
  start();
  notifier.fileToSave = QString::fromStdString(dir.file("modem.txt"));
  choose(chooserField(), "Экспорт списка…");
  const std::string text = readFile(dir.file("modem.txt"));
  // rfind from position 0 checks that the text starts with the header line.
  EXPECT_EQ(text.rfind("#!quorvane macros 1\n", 0), 0u) << text;
  // The block is matched as one piece, so the line order and the tabs between the fields are
  // checked as well.
  EXPECT_NE(text.find("[list 1: Modem]\n3\tversion\tAT+GMR\n5\tsignal\tAT+CSQ\n>1\tSignal quality\n"),
            std::string::npos)
      << text;

  showList(4);
  // A copy of the saved configuration before import, to show that the declined import wrote
  // nothing.
  const std::string before = readFile("CmdConfig");
  // The import reads back the file that was just exported.
  notifier.fileToChoose = notifier.fileToSave;
  QString summary;
  answerConfirmation("Cancel", &summary);
  choose(chooserField(), "Импорт в список…");
  // Only the confirmation opened; no error window came up.
  EXPECT_EQ(notifier.modalWindows, QStringList{"ConfirmDialog"});
  EXPECT_EQ(summary, "Список 4 «List 4» станет «Modem»:\n  добавятся макросы 3, 5");
  EXPECT_EQ(button(3)->text(), "");
  EXPECT_EQ(readFile("CmdConfig"), before);

  // This handler replaces the Cancel one, and the same `summary` is filled again.
  answerConfirmation("Accept", &summary);
  choose(chooserField(), "Импорт в список…");
  EXPECT_TRUE(notifier.errors.isEmpty()) << notifier.errors.join("\n").toStdString();
  EXPECT_EQ(button(3)->text(), "version");
  EXPECT_EQ(button(5)->text(), "signal");
  EXPECT_EQ(form().macroPanel().macros.CBLists->currentText(), "Modem");
  // The import also reached the saved configuration, including list 4's long help line, which
  // comes through whole.
  EXPECT_EQ(fileText(nameAt(4, 5)), "signal");
  EXPECT_EQ(fileText(helpAt(4, 5, 12)), longLine());
  // List 1, the source of the export, is unchanged.
  EXPECT_EQ(fileText(nameAt(1, 5)), "signal");
}

TEST_F(MacroTransferTest, AMalformedFileChangesNothingAndNamesItsLine) {
  start();
  std::ofstream(dir.file("bad.txt")) << "#!quorvane macros 1\n[list 1: X]\n3\tnew\tAT\n60\ta\tb\n";
  const std::string before = readFile("CmdConfig");
  notifier.fileToChoose = QString::fromStdString(dir.file("bad.txt"));
  choose(chooserField(), "Импорт в список…");
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors[0].contains("Строка 4: номер макроса должен быть от 1 до 48"))
      << notifier.errors[0].toStdString();
  // The error comes before any confirmation, so no modal window opened.
  EXPECT_TRUE(notifier.modalWindows.isEmpty());
  // List 1's macro 3 keeps its old name, although the file had a new macro 3 for list 1.
  EXPECT_EQ(button(3)->text(), "version");
  EXPECT_EQ(readFile("CmdConfig"), before);
}

TEST_F(MacroTransferTest, AFileOfAllListsReplacesTheListsItNamesWithTheEditorOn) {
  start();
  notifier.fileToSave = QString::fromStdString(dir.file("all.txt"));
  choose(chooserField(), "Экспорт всех списков…");

  // With the editor on, the typed changes below live only in the edit fields.
  toggleEditor();
  edit(3)->setText("changed");
  edit(7)->setText("added");
  // This time the menu is opened from the list-name field, so the import must be reachable from
  // there too.
  QWidget* nameField = form().macroPanel().macros.ListNameEDT;
  notifier.fileToChoose = notifier.fileToSave;
  QString summary;
  answerConfirmation("Accept", &summary);
  choose(nameField, "Импорт в список…");
  // The summary compares the file with the fields as edited: the changed macro 3 is to be changed
  // back, the added macro 7 removed, and it counts the lists left as they are.
  EXPECT_EQ(summary,
            "Список 1 «Modem»:\n  изменятся макросы 3\n  удалятся макросы 7\n"
            "Без изменений останутся списков: 99");
  // The import overwrites the edit fields and drops what was typed.
  EXPECT_EQ(edit(3)->text(), "version");
  EXPECT_EQ(edit(7)->text(), "");
  // The result is saved at once, while the editor is still on.
  EXPECT_EQ(fileText(nameAt(1, 3)), "version");
  // Turning the editor off shows buttons that match the import, not the discarded edits.
  toggleEditor();
  EXPECT_EQ(button(3)->text(), "version");
  EXPECT_EQ(button(7)->text(), "");
}

}  // namespace
