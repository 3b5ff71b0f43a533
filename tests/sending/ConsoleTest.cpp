// The console line, the tail field and their drop-down lists driven through
// the real widgets with the keyboard and the mouse, and the history file
// across a restart of the program.
#include <sys/resource.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/TerminalHarness.h"

namespace {

class ConsoleTest : public TerminalHarness {
 protected:
  // Focus moves only inside an active window.
  void showWindow() {
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
  // Row texts in order, so a whole list compares with one QStringList.
  static QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  void sendLines(const QStringList& lines) {
    for (const QString& line : lines) typeAndEnter(line);
  }
  QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(ConsoleTest, TailTemplateListHoldsTheNineTemplatesInOrder) {
  start();
  const QStringList expected = {
      "[SUM_8(0..n)]",  "[SUM_8(1..n)]",      "[SUM_8(2..n)]",      "[XOR_8 (0..n)]",     "[XOR_8 (1..n)]",
      "[XOR_8 (2..n)]", "[FF - SUM_8(0..n)]", "[FF - SUM_8(1..n)]", "[FF - SUM_8(2..n)]",
  };
  QStringList items;
  for (int i = 0; i < form().consoleRow().LBTail->count(); ++i)
    items << form().consoleRow().LBTail->item(i)->text();
  EXPECT_EQ(items, expected);
}

TEST_F(ConsoleTest, ConsoleKeysSendKeepOrClearTheLine) {
  enum class Key { Enter, CtrlEnter, Escape, Button };
  struct Case {
    const char* what;
    bool connected;
    Key key;
    std::string written;
    bool errorWindow;
    QString lineAfter;
  };
  // Enter sends and clears the line; Ctrl+Enter and the button send and keep it; Esc clears it
  // without sending. With the port closed nothing goes out, the error window opens and the line is
  // kept, except with Esc, which still clears it.
  const Case cases[] = {
      {"Enter, port open", true, Key::Enter, "AT\r", false, ""},
      {"Ctrl+Enter, port open", true, Key::CtrlEnter, "AT\r", false, "AT"},
      {"button, port open", true, Key::Button, "AT\r", false, "AT"},
      {"Esc, port open", true, Key::Escape, "", false, ""},
      {"Enter, port closed", false, Key::Enter, "", true, "AT"},
      {"Ctrl+Enter, port closed", false, Key::CtrlEnter, "", true, "AT"},
      {"button, port closed", false, Key::Button, "", true, "AT"},
      {"Esc, port closed", false, Key::Escape, "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    terminal.reset();
    // Each case starts afresh: the settings the previous start wrote go.
    std::filesystem::remove("ConfigTerminal");
    // A fresh fake port drops the bytes and state of the previous case; kDevice is listed again as
    // an existing path.
    port = FakeSerialPort{};
    port.existingPaths = {kDevice};
    notifier.clear();
    c.connected ? startConnected() : start();
    form().consoleRow().MainStrCmd->setText("AT");
    switch (c.key) {
      case Key::Enter:
        QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return);
        break;
      case Key::CtrlEnter:
        QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return, Qt::ControlModifier);
        break;
      case Key::Escape:
        QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Escape);
        break;
      case Key::Button:
        form().consoleRow().ButtonSend->click();
        break;
    }
    EXPECT_EQ(port.written, c.written);
    EXPECT_EQ(notifier.modalWindows, c.errorWindow ? QStringList({"TOpenPortError"}) : QStringList());
    EXPECT_EQ(form().consoleRow().MainStrCmd->text(), c.lineAfter);
  }
}

TEST_F(ConsoleTest, HistoryListOpensNewestFirstAndCopiesTheChosenLine) {
  startConnected();
  showWindow();
  // "two" is sent twice but listed once, at the top: two, three, one.
  sendLines({"one", "two", "three", "two"});
  form().consoleRow().MainStrCmd->setText("draft");
  form().consoleRow().MainStrCmd->setFocus();

  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Down);
  QListWidget* list = form().consoleRow().FastOldCmd;
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(focused(), list);
  EXPECT_EQ(items(list), QStringList({"two", "three", "one"}));
  // Opening the list chooses no row.
  EXPECT_TRUE(list->selectedItems().isEmpty());

  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(list->isVisible()) << "Enter with nothing chosen keeps the list open";
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "draft");

  // Row 1 is "three", the middle entry of the newest-first list.
  list->setCurrentRow(1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "three");
  EXPECT_EQ(focused(), form().consoleRow().MainStrCmd);
  EXPECT_EQ(port.written, "one\rtwo\rthree\rtwo\r") << "choosing copies, it does not send";
}

TEST_F(ConsoleTest, HistoryListIsRefilledOnEveryOpening) {
  startConnected();
  showWindow();
  sendLines({"one"});
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Down);
  // A Down inside the list chooses a row, then Esc closes it without copying; the reopened list
  // must be rebuilt with "two" and have no chosen row.
  QTest::keyClick(form().consoleRow().FastOldCmd, Qt::Key_Down);
  QTest::keyClick(form().consoleRow().FastOldCmd, Qt::Key_Escape);
  sendLines({"two"});
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Down);
  EXPECT_EQ(items(form().consoleRow().FastOldCmd), QStringList({"two", "one"}));
  EXPECT_TRUE(form().consoleRow().FastOldCmd->selectedItems().isEmpty())
      << "an earlier choice does not linger";
}

TEST_F(ConsoleTest, ArrowKeysInTheHistoryListStartAtTheNewestLine) {
  startConnected();
  showWindow();
  sendLines({"old", "new"});
  QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Down);
  // With no current row, the first Down lands on row 0, the newest line.
  QTest::keyClick(form().consoleRow().FastOldCmd, Qt::Key_Down);
  QTest::keyClick(form().consoleRow().FastOldCmd, Qt::Key_Return);
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "new");
}

TEST_F(ConsoleTest, DropDownsCloseOnEscAndOnFocusLossWithoutChanges) {
  struct Case {
    const char* what;
    // Member pointers let one table cover both pairs of a drop-down list and the field it fills.
    QListWidget* ConsoleRow::*list;
    QLineEdit* ConsoleRow::*field;
    bool escape;  // otherwise the focus moves elsewhere
  };
  const Case cases[] = {
      {"history, Esc", &ConsoleRow::FastOldCmd, &ConsoleRow::MainStrCmd, true},
      {"history, focus lost", &ConsoleRow::FastOldCmd, &ConsoleRow::MainStrCmd, false},
      {"templates, Esc", &ConsoleRow::LBTail, &ConsoleRow::AddStrCmd, true},
      {"templates, focus lost", &ConsoleRow::LBTail, &ConsoleRow::AddStrCmd, false},
  };
  startConnected();
  showWindow();
  sendLines({"one"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QListWidget* list = form().consoleRow().*c.list;
    QLineEdit* field = form().consoleRow().*c.field;
    field->setText("kept");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    // A row is chosen before closing, so the case shows that closing drops the choice instead of
    // applying it.
    list->setCurrentRow(0);
    if (c.escape) {
      QTest::keyClick(list, Qt::Key_Escape);
      EXPECT_EQ(focused(), field);
    } else {
      // Moving the focus to another widget closes the list just as Esc does.
      form().topBar().log.FiltrLog->setFocus();
    }
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(field->text(), "kept");
  }
  // Only the one line sent before the cases went out; no way of closing a list sends anything.
  EXPECT_EQ(port.written, "one\r");
}

TEST_F(ConsoleTest, DoubleClickChoosesLikeEnter) {
  startConnected();
  showWindow();
  sendLines({"one", "two"});
  for (QLineEdit* field : {form().consoleRow().MainStrCmd, form().consoleRow().AddStrCmd}) {
    QListWidget* list =
        field == form().consoleRow().MainStrCmd ? form().consoleRow().FastOldCmd : form().consoleRow().LBTail;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down);
    ASSERT_TRUE(list->isVisible());
    // Row 1 is "one" in the history list (newest first: two, one) and "[SUM_8(1..n)]" in the
    // template list.
    const QRect row = list->visualItemRect(list->item(1));
    // A real double click is a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(field->text(), list->item(1)->text());
  }
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "one");
  EXPECT_EQ(form().consoleRow().AddStrCmd->text(), "[SUM_8(1..n)]");
  EXPECT_EQ(port.written, "one\rtwo\r");
}

TEST_F(ConsoleTest, TailFieldKeysAndTheTemplateList) {
  startConnected();
  showWindow();
  QLineEdit* tail = form().consoleRow().AddStrCmd;
  tail->setText("$0D$0A");
  tail->setFocus();

  // Enter in the tail field neither sends nor changes the tail.
  QTest::keyClick(tail, Qt::Key_Return);
  EXPECT_TRUE(port.written.empty()) << "Enter in the tail field sends nothing";
  EXPECT_EQ(tail->text(), "$0D$0A");

  QTest::keyClick(tail, Qt::Key_Down);
  QListWidget* list = form().consoleRow().LBTail;
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(focused(), list);
  EXPECT_EQ(list->count(), 9);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(list->isVisible()) << "Enter with nothing chosen keeps the list open";

  // Row 4 is "[XOR_8 (1..n)]".
  list->setCurrentRow(4);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(tail->text(), "[XOR_8 (1..n)]") << "a template replaces the whole tail";
  EXPECT_EQ(focused(), tail);

  // The sent bytes "12301" fit the template's name: the XOR of bytes 1 to n of "123" is 0x32 ^
  // 0x33 = 0x01, appended as the two digits "01" with nothing after them.
  typeAndEnter("123");
  EXPECT_EQ(port.written, "12301");

  // The list remembers the choice: reopened, Enter applies it again.
  tail->setText("$0D");
  tail->setFocus();
  QTest::keyClick(tail, Qt::Key_Down);
  ASSERT_TRUE(list->isVisible());
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(tail->text(), "[XOR_8 (1..n)]");

  // Esc in the tail field empties it.
  QTest::keyClick(tail, Qt::Key_Escape);
  EXPECT_TRUE(tail->text().isEmpty());
  typeAndEnter("AT");
  EXPECT_EQ(port.written, "12301AT") << "with the tail emptied the line goes out alone";
}

TEST_F(ConsoleTest, SelectingAnOutputModeResetsTheTailOnlyOnAChange) {
  start();
  struct Step {
    QRadioButton* OutputModeBox::*button;
    bool click;  // otherwise selected from code, as the settings file does
    QString tailBefore;
    QString tailAfter;
  };
  // Clicking the button that is already checked leaves the tail alone. A change to HEX empties the
  // tail, and a change to ASCII sets it to "$0D". A change made with setChecked from code resets
  // the tail in the same way.
  const Step steps[] = {
      {&OutputModeBox::RBASCII, true, "typed", "typed"},  // already selected
      {&OutputModeBox::RBHEX, true, "typed", ""},
      {&OutputModeBox::RBHEX, true, " 0D", " 0D"},  // already selected
      {&OutputModeBox::RBASCII, true, "x", "$0D"},
      {&OutputModeBox::RBASCII, true, "$0A", "$0A"},  // already selected
      {&OutputModeBox::RBHEX, false, "typed", ""},
      {&OutputModeBox::RBASCII, true, "x", "$0D"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tailBefore.toStdString());
    QRadioButton* button = form().logPanel().output.*s.button;
    form().consoleRow().AddStrCmd->setText(s.tailBefore);
    s.click ? button->click() : button->setChecked(true);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(form().consoleRow().AddStrCmd->text(), s.tailAfter);
  }
}

TEST_F(ConsoleTest, HistoryComesBackAfterARestartUnlessItsFileWasDeleted) {
  struct Case {
    bool deleteFile;
    QStringList shownAfterRestart;
  };
  for (const Case& c : {Case{false, {"beta", "alpha"}}, Case{true, {}}}) {
    SCOPED_TRACE(c.deleteFile ? "file deleted during the run" : "file kept");
    // Each case starts without a history file, so what shows after the restart comes from this run
    // alone.
    std::filesystem::remove("OldCmd");
    port = FakeSerialPort{};
    port.existingPaths = {kDevice};
    startConnected();
    sendLines({"alpha", "beta"});
    if (c.deleteFile) std::filesystem::remove("OldCmd");
    // FormClose returns true once closing has gone through, including the history save when its
    // file still exists.
    ASSERT_TRUE(terminal->FormClose());
    EXPECT_EQ(std::filesystem::exists("OldCmd"), !c.deleteFile) << "a deleted history is not recreated";
    terminal.reset();

    start();
    // The saved history is in the list at start, before the list is ever opened, and opening it
    // does not change it.
    EXPECT_EQ(items(form().consoleRow().FastOldCmd), c.shownAfterRestart);
    form().consoleRow().MainStrCmd->setFocus();
    QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Down);
    EXPECT_EQ(items(form().consoleRow().FastOldCmd), c.shownAfterRestart);
    terminal.reset();
  }
}

TEST_F(ConsoleTest, FailedHistorySaveKeepsTheWindowOpenAndTheNextCloseSavesOnceTheDiskHasRoom) {
  startConnected();
  typeAndEnter("kept");
  {
    // While this limit object lives, the history save fails, so FormClose returns false and the
    // window stays open with one error naming "OldCmd".
    FileSizeLimit full(100);
    EXPECT_FALSE(terminal->FormClose());
  }
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors.first().contains("OldCmd"));
  // Once the limit has ended, the next close saves and no second error appears.
  EXPECT_TRUE(terminal->FormClose());
  EXPECT_EQ(notifier.errors.size(), 1);
  // The first record is length byte 4 followed by "kept".
  EXPECT_EQ(readFile("OldCmd").substr(0, 5), std::string("\x04kept"));
}

}  // namespace
