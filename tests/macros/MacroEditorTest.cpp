// The in-place macro editor in the real window: what it shows and hides,
// edits in both modes reaching "CmdConfig" on leaving and on "Сохранить"
// (never before), the list name, "Очистить", and a save onto a failing disk.
#include <QComboBox>
#include <QRadioButton>

#include <filesystem>
#include <fstream>

#include "macros/MacroEditorController.h"
#include "macros/MacroFile.h"
#include "macros/MacroStore.h"
#include "support/FileSizeLimit.h"
#include "support/MacroEditorFixture.h"

namespace {

using namespace cmdconfig;
namespace fs = std::filesystem;

class MacroEditorTest : public MacroEditorFixture {
 protected:
  // Every control the editor swaps, and whether it shows with the editor on.
  void expectEditorArrangement(bool on) {
    TForm1& f = form();
    const struct {
      const char* name;
      QWidget* control;
      bool visibleWhenOn;
    } rows[] = {
        {"CBLists", f.macroPanel().macros.CBLists, false},
        {"ListNameEDT", f.macroPanel().macros.ListNameEDT, true},
        {"DelList", f.macroPanel().macros.DelList, true},
        {"SaveF", f.macroPanel().macros.SaveF, true},
        {"StaticText1", f.macroPanel().macros.StaticText1, true},
        {"STLog", f.macroPanel().status.STLog, false},
        {"ButtonReadFile", f.macroPanel().commandFile.ButtonReadFile, false},
    };
    for (const auto& row : rows) EXPECT_EQ(!row.control->isHidden(), row.visibleWhenOn == on) << row.name;
    EXPECT_FALSE(f.macroPanel().macros.STListName->isVisibleTo(f.macroPanel().macros.MainPanel));
  }
  void expectGrid(bool fieldsShown) {
    for (int k = 1; k <= MacroStore::kSlots; ++k) {
      ASSERT_EQ(edit(k)->isHidden(), !fieldsShown) << k;
      ASSERT_EQ(button(k)->isHidden(), fieldsShown) << k;
    }
  }
};

TEST_F(MacroEditorTest, TheEditorButtonSwapsButtonsForFieldsAndTheHeader) {
  start();
  toggleEditor();
  EXPECT_EQ(terminal->macroEditor().editorTag(), 1);
  EXPECT_EQ(form().macroPanel().macros.EditAllCmd->text(), "Выйти из редактора");
  expectEditorArrangement(true);
  expectGrid(true);
  EXPECT_EQ(form().macroPanel().macros.ListNameEDT->text(), "Modem");
  EXPECT_EQ(edit(5)->text(), "signal");
  EXPECT_EQ(form().macroPanel().macros.StaticText1->text(),
            "Двойной клик по команде откроет окно полного редактирования макроса");
  EXPECT_TRUE(form().macroPanel().macros.ListInc->isEnabled()) << "paging stays usable in the editor";
  // "Сохранить" shares its place with the lower part of "<<<<<": a click there reaches it.
  EXPECT_EQ(
      form().macroPanel().macros.MainPanel->childAt(form().macroPanel().macros.SaveF->geometry().center()),
      form().macroPanel().macros.SaveF);

  toggleEditor();
  EXPECT_EQ(terminal->macroEditor().editorTag(), 0);
  EXPECT_EQ(form().macroPanel().macros.EditAllCmd->text(), "Редактор");
  expectEditorArrangement(false);
  expectGrid(false);
  EXPECT_TRUE(notifier.errors.isEmpty());
}

// Typing into field 3 in either mode reaches the file on leaving the editor
// or on "Сохранить", and not before.
struct SaveCase {
  const char* name;
  bool commandMode;
  bool saveButton;  // "Сохранить" with the editor still on; else leave it
};

class EditsReachTheFile : public MacroEditorTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(EditsReachTheFile, OnlyWhenSaved) {
  const SaveCase c = GetParam();
  start();
  if (c.commandMode) form().macroPanel().macros.RbData->click();
  const size_t at = c.commandMode ? commandAt(1, 3) : nameAt(1, 3);
  const std::string before = c.commandMode ? "AT+GMR" : "version";
  toggleEditor();
  edit(3)->clear();
  type(edit(3), "ATI4 ");
  edit(3)->insert("Ввод");  // as a paste would: the test keyboard is ASCII only
  EXPECT_EQ(fileText(at), before) << "a keystroke alone never writes the file";
  EXPECT_EQ(terminal->macroEditor().EditSlot(), 3);

  if (c.saveButton)
    form().macroPanel().macros.SaveF->click();
  else
    toggleEditor();
  EXPECT_EQ(fileText(at), "ATI4 \xC2\xE2\xEE\xE4") << "Windows-1251 in the file";
  EXPECT_EQ(fileText(c.commandMode ? nameAt(1, 3) : commandAt(1, 3)), c.commandMode ? "version" : "AT+GMR");
  EXPECT_TRUE(form().macroPanel().macros.SaveF->isEnabled());
  if (!c.saveButton) {
    EXPECT_EQ(button(3)->text(), "ATI4 Ввод");
    EXPECT_EQ(button(3)->font().bold(), !c.commandMode);
  }
  EXPECT_TRUE(notifier.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EditsReachTheFile,
                         ::testing::Values(SaveCase{"NameOnLeaving", false, false},
                                           SaveCase{"NameOnSave", false, true},
                                           SaveCase{"CommandOnLeaving", true, false},
                                           SaveCase{"CommandOnSave", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroEditorTest, SwitchingModesWhileEditingKeepsWhatWasTyped) {
  start();
  toggleEditor();
  form().macroPanel().macros.RbData->click();
  type(edit(7), "AT+CGSN");
  form().macroPanel().macros.RBName->click();
  EXPECT_EQ(edit(7)->text(), "");
  type(edit(7), "IMEI");
  form().macroPanel().macros.RbData->click();
  EXPECT_EQ(edit(7)->text(), "AT+CGSN");
  toggleEditor();
  EXPECT_EQ(fileText(commandAt(1, 7)), "AT+CGSN");
  EXPECT_EQ(fileText(nameAt(1, 7)), "IMEI");
}

TEST_F(MacroEditorTest, EditsOnTwoListsSurvivePagingButNotARestartWithoutSaving) {
  start();
  toggleEditor();
  type(edit(1), "one");
  form().macroPanel().macros.ListInc->click();
  form().macroPanel().macros.ListNameEDT->setText("Second");
  type(edit(2), "two");
  form().macroPanel().macros.ListDec->click();
  EXPECT_EQ(edit(1)->text(), "one");
  form().macroPanel().macros.ListInc->click();
  EXPECT_EQ(edit(2)->text(), "two");
  EXPECT_EQ(form().macroPanel().macros.ListNameEDT->text(), "Second");

  restart();
  EXPECT_EQ(terminal->macros().GetCmdName(1, 1), "");
  EXPECT_EQ(terminal->macros().GetCmdName(2, 2), "");
  EXPECT_EQ(terminal->macros().GetListName(2), "List 2");
}

TEST_F(MacroEditorTest, TheListNameReachesTheStoreOnlyWhenTheFieldsAreTakenIn) {
  start();
  toggleEditor();
  form().macroPanel().macros.ListNameEDT->clear();
  type(form().macroPanel().macros.ListNameEDT, "Bench PSU");
  EXPECT_EQ(terminal->macros().GetListName(1), "Modem") << "typing alone changes nothing";
  form().macroPanel().macros.SaveF->click();
  EXPECT_EQ(fileText(listNameAt(1)), "Bench PSU");

  type(form().macroPanel().macros.ListNameEDT, " 2");
  toggleEditor();
  EXPECT_EQ(fileText(listNameAt(1)), "Bench PSU 2");
  EXPECT_EQ(form().macroPanel().macros.CBLists->currentText(), "Bench PSU 2");
}

TEST_F(MacroEditorTest, AClearedListIsSavedWithItsNumberAsName) {
  start();
  toggleEditor();
  form().macroPanel().macros.DelList->click();
  toggleEditor();
  EXPECT_EQ(fileText(listNameAt(1)), "[1]");
  EXPECT_EQ(fileText(nameAt(1, 5)), "");
  EXPECT_EQ(fileText(commandAt(1, 5)), "");
  EXPECT_EQ(fileText(helpAt(1, 5, 1)), "");
}

// The file holds one character more than may be typed: showing such a text
// in a field must not cut it, typing must not lengthen it, and typing into a
// short text stops at the limit.
TEST_F(MacroEditorTest, TextsLongerThanTheTypingLimitSurviveTheEditor) {
  const std::string name51(51, 'n');
  const std::string command251(251, 'c');
  {
    std::string file = readFile("CmdConfig");
    putText(file, nameAt(1, 4), name51);
    putText(file, commandAt(1, 4), command251);
    std::ofstream("CmdConfig", std::ios::binary) << file;
  }
  start();
  toggleEditor();
  EXPECT_EQ(edit(4)->text().size(), 51);
  type(edit(4), "x");
  EXPECT_EQ(edit(4)->text().size(), 51) << "typing never lengthens a long text";
  type(edit(6), QString(60, 'y'));
  EXPECT_EQ(edit(6)->text().size(), 50);
  form().macroPanel().macros.RbData->click();
  EXPECT_EQ(edit(4)->text().size(), 251);
  toggleEditor();
  EXPECT_EQ(fileText(nameAt(1, 4)), name51);
  EXPECT_EQ(fileText(commandAt(1, 4)), command251);
  EXPECT_EQ(fileText(nameAt(1, 6)), std::string(50, 'y'));
}

// A save onto a full disk: the error box with the system's text, the old
// file intact, the edits still in memory, and a second try that works.
TEST_F(MacroEditorTest, AFailedSaveKeepsTheOldFileAndLetsTheUserRetry) {
  files = &fakeFiles;
  fakeFiles.files["CmdConfig"] = readFile("CmdConfig");
  start();
  const std::string before = fakeFiles.files["CmdConfig"];
  fakeFiles.fail(FakeFileStore::Step::Write, ENOSPC);

  toggleEditor();
  type(edit(9), "AT+COPS?");
  form().macroPanel().macros.SaveF->click();
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors[0].contains("No space left on device")) << notifier.errors[0].toStdString();
  EXPECT_EQ(fakeFiles.files["CmdConfig"], before);
  EXPECT_TRUE(form().macroPanel().macros.SaveF->isEnabled()) << "the user can try again";

  toggleEditor();
  EXPECT_EQ(notifier.errors.size(), 2);
  EXPECT_EQ(fakeFiles.files["CmdConfig"], before);
  EXPECT_EQ(terminal->macros().GetCmdName(1, 9), "AT+COPS?");
  EXPECT_EQ(button(9)->text(), "AT+COPS?") << "the buttons are back";
  EXPECT_FALSE(button(9)->isHidden());
  EXPECT_FALSE(form().macroPanel().macros.SaveF->isHidden()) << "the header keeps the save button at hand";
  EXPECT_TRUE(form().macroPanel().macros.CBLists->isHidden());

  fakeFiles.clearFailures();
  form().macroPanel().macros.SaveF->click();
  EXPECT_EQ(notifier.errors.size(), 2);
  EXPECT_EQ(fakeFiles.files["CmdConfig"].substr(nameAt(1, 9) + 1, 8), "AT+COPS?");
}

// The same on the real disk: the process may not write a file of more than
// 1 MB (a full disk as far as this save goes, even for root).
TEST_F(MacroEditorTest, ASaveThatTheDiskRefusesLeavesTheFileOnDiskWhole) {
  start();
  const std::string before = readFile("CmdConfig");
  toggleEditor();
  type(edit(9), "AT+COPS?");
  {
    FileSizeLimit full(1 << 20);
    form().macroPanel().macros.SaveF->click();
  }
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors[0].contains("CmdConfig")) << notifier.errors[0].toStdString();
  EXPECT_TRUE(readFile("CmdConfig") == before) << "the file on disk changed";
  EXPECT_EQ(terminal->macros().GetCmdName(1, 9), "AT+COPS?");
  form().macroPanel().macros.SaveF->click();
  EXPECT_EQ(notifier.errors.size(), 1);
  EXPECT_EQ(fileText(nameAt(1, 9)), "AT+COPS?");
}

// A "CmdConfig" that start-up could not read is still the user's, whatever
// it holds. Start-up goes on with the default lists; the first save keeps
// the file aside under its damaged name, byte for byte, and only then puts
// this run's lists in its place. Where it cannot be kept aside, the save is
// refused and the edits stay in memory for another try.
struct UnreadCase {
  const char* name;
  FakeFileStore::Step step;
  int error;
  const char* shown;
};

class UnreadMacroFile : public MacroEditorTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(UnreadMacroFile, IsKeptAsideByTheFirstSaveAndNeverWrittenOver) {
  const UnreadCase& c = GetParam();
  files = &fakeFiles;
  const std::string original = readFile("CmdConfig");
  fakeFiles.files["CmdConfig"] = original;
  fakeFiles.fail(c.step, c.error, "CmdConfig");
  start();
  EXPECT_EQ(notifier.errors, QStringList{c.shown});
  EXPECT_EQ(button(3)->text(), "") << "the default lists";

  // The folder refuses to put the file aside: nothing is written over it.
  fakeFiles.clearFailures();
  fakeFiles.fail(FakeFileStore::Step::Rename, EACCES, "CmdConfig");
  toggleEditor();
  type(edit(9), "AT+COPS?");
  toggleEditor();
  ASSERT_EQ(notifier.errors.size(), 2);
  EXPECT_EQ(notifier.errors[1], "CmdConfig: Permission denied");
  EXPECT_TRUE(fakeFiles.files["CmdConfig"] == original);
  EXPECT_EQ(terminal->macros().GetCmdName(1, 9), "AT+COPS?") << "the edits stay in memory";

  fakeFiles.clearFailures();
  form().macroPanel().macros.SaveF->click();
  EXPECT_EQ(notifier.errors.size(), 2);
  EXPECT_TRUE(fakeFiles.files["CmdConfig.damaged-20240305-140307"] == original);
  EXPECT_EQ(fakeFiles.files["CmdConfig"].substr(nameAt(1, 9) + 1, 8), "AT+COPS?");

  // Kept once: the next save replaces the file this run wrote.
  clock.time.minute = 59;
  form().macroPanel().macros.SaveF->click();
  EXPECT_EQ(fakeFiles.files.count("CmdConfig.damaged-20240305-145907"), 0u);
  EXPECT_TRUE(fakeFiles.files["CmdConfig.damaged-20240305-140307"] == original);
}

INSTANTIATE_TEST_SUITE_P(CmdConfig, UnreadMacroFile,
                         ::testing::Values(UnreadCase{"NoPermission", FakeFileStore::Step::Open, EACCES,
                                                      "CmdConfig: Permission denied"},
                                           UnreadCase{"ReadError", FakeFileStore::Step::Read, EIO,
                                                      "CmdConfig: Input/output error"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A "CmdConfig" that is a link into a folder whose file is not there (a
// shared drive not yet mounted): no save creates a file at its end or puts
// a file in the link's place. Once the file is back, a save keeps it aside
// beside itself and writes through the link.
TEST_F(MacroEditorTest, AMacroFileLinkedToNothingIsNeitherReplacedNorCreatedBySaves) {
  const std::string original = readFile("CmdConfig");
  fs::remove("CmdConfig");
  fs::create_directory("shared");
  fs::create_symlink("shared/CmdConfig", "CmdConfig");
  withMacroFile = false;
  start();
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors[0].contains("No such file or directory")) << notifier.errors[0].toStdString();

  toggleEditor();
  type(edit(9), "AT+COPS?");
  toggleEditor();
  ASSERT_EQ(notifier.errors.size(), 2) << "the save is refused";
  EXPECT_TRUE(notifier.errors[1].contains("CmdConfig")) << notifier.errors[1].toStdString();
  EXPECT_TRUE(fs::is_symlink("CmdConfig"));
  EXPECT_FALSE(fs::exists("shared/CmdConfig"));
  EXPECT_EQ(terminal->macros().GetCmdName(1, 9), "AT+COPS?");

  std::ofstream("shared/CmdConfig", std::ios::binary) << original;
  form().macroPanel().macros.SaveF->click();
  EXPECT_EQ(notifier.errors.size(), 2);
  EXPECT_TRUE(fs::is_symlink("CmdConfig"));
  EXPECT_TRUE(readFile("shared/CmdConfig.damaged-20240305-140307") == original);
  EXPECT_EQ(fileText(nameAt(1, 9)), "AT+COPS?");
}

}  // namespace
