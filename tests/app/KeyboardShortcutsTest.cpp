// The main window's keys (ui/Shortcuts): each pressed in the console line
// does what a click on its control does and leaves the line alone; none is
// a key the console line or the tail field uses; and every control of the
// window explains itself with a tooltip or a hover-help topic.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>

#include "receive/LogView.h"
#include "serial/SerialLink.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"
#include "ui/ShortcutKeys.h"
#include "ui/Shortcuts.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TInfo.h"

namespace {

using shortcuts::Shortcut;
using Event = FakeSerialPort::LineEvent;

class KeyboardShortcutsTest : public TerminalHarness {
 public:
  // For the cases below.
  TForm1& window() { return form(); }
  Terminal& program() { return *terminal; }
  FakeSerialPort& device() { return port; }
  RecordingNotifier& notices() { return notifier; }

 protected:
  void showWindow() {
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
  QLineEdit* console() { return form().consoleRow().MainStrCmd; }
  // Presses the row's key where the user types: in the console line.
  void press(const Shortcut& row) {
    const QKeyCombination key = QKeySequence(QString::fromLatin1(row.keys))[0];
    QTest::keyClick(console(), key.key(), key.keyboardModifiers());
  }
  void typeIntoConsole(const QString& text) {
    console()->setFocus();
    console()->setText(text);
    console()->setCursorPosition(2);
  }
};

struct KeyCase {
  const char* control;
  bool connected;                                      // pressed while connected to the fake device
  std::function<void(KeyboardShortcutsTest&)> before;  // what the window holds first
  std::function<void(KeyboardShortcutsTest&)> after;   // what the key must have done
};

const std::vector<KeyCase>& keyCases() {
  using F = KeyboardShortcutsTest;
  static const std::vector<KeyCase> cases = {
      {"BTConnect", false, [](F& f) { f.window().topBar().port.ComPort->setCurrentText("USB0"); },
       [](F& f) {
         EXPECT_TRUE(f.program().link().PortOpen());
         EXPECT_EQ(f.window().topBar().port.BTConnect->text(), "Disconnect");
       }},
      {"BTLog", false, [](F& f) { f.window().logViews().MainWindow->appendPlainText("AT\nOK"); },
       [](F& f) { EXPECT_TRUE(f.window().logViews().MainWindow->toPlainText().isEmpty()); }},
      {"StartLog", false, [](F&) {},
       [](F& f) {
         EXPECT_EQ(f.window().topBar().log.StartLog->text(), "Pause Log");
         EXPECT_TRUE(f.window().macroPanel().status.STLog->text().startsWith("Лог записывается в файл "));
       }},
      {"StartStop", false, [](F&) {},
       [](F& f) {
         EXPECT_EQ(f.window().topBar().log.StartStop->text(), ">");
         EXPECT_TRUE(f.window().logViews().SecondWindow->isVisible());
       }},
      {"ButtonReadFile", false,
       [](F& f) {
         QFile file("commands.txt");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("AT\r\nATI\r\n");
         file.close();
         f.notices().fileToChoose = QDir::current().absoluteFilePath("commands.txt");
       },
       [](F& f) {
         EXPECT_EQ(f.window().macroPanel().commandFile.ButtonReadFile->text(), "Макросы");
         EXPECT_EQ(f.window().macroPanel().commandFile.OldCmdList->count(), 2);
       }},
      {"EditAllCmd", false, [](F&) {},
       [](F& f) {
         EXPECT_EQ(f.window().macroPanel().macros.EditAllCmd->text(), "Выйти из редактора");
         EXPECT_TRUE(f.window().macroPanel().macros.MacroEdits[0]->isVisible());
       }},
      {"MainWindow", false, [](F&) {},
       [](F& f) { EXPECT_TRUE(f.window().logViews().MainWindow->findOpen()); }},
      {"BTDTR", true, [](F&) {},
       [](F& f) {
         EXPECT_TRUE(f.window().lineBar().BTDTR->isChecked());
         EXPECT_EQ(f.device().timeline, std::vector<Event>{Event::dtrSet(true)});
       }},
      {"BTRTS", true, [](F&) {},
       [](F& f) {
         EXPECT_TRUE(f.window().lineBar().BTRTS->isChecked());
         EXPECT_EQ(f.device().timeline, std::vector<Event>{Event::rtsSet(true)});
       }},
      {"BTBreak", true, [](F&) {},
       [](F& f) { EXPECT_EQ(f.device().timeline, std::vector<Event>{Event::breakSent(250)}); }},
      {"BTEncoding", false, [](F&) {},
       [](F& f) {
         EXPECT_EQ(f.program().logView().lineEncoding(), LineEncoding::Utf8);
         EXPECT_EQ(f.window().lineBar().BTEncoding->text(), "UTF-8");
       }},
  };
  return cases;
}

// Every key of the table, pressed in the console line with text in it, does
// what a click on its control does; the line keeps its text and its cursor.
TEST_F(KeyboardShortcutsTest, EachKeyDoesWhatItsControlsClickDoes) {
  for (const Shortcut& row : shortcuts::kTable) {
    SCOPED_TRACE(row.control);
    const auto found = std::find_if(keyCases().begin(), keyCases().end(), [&](const KeyCase& c) {
      return std::string_view(c.control) == row.control;
    });
    ASSERT_NE(found, keyCases().end()) << "a key without a case";
    if (found->connected)
      startConnected();
    else
      start();
    showWindow();
    port.timeline.clear();
    found->before(*this);
    typeIntoConsole("AT+GMR");
    press(row);
    found->after(*this);
    EXPECT_EQ(console()->text(), "AT+GMR");
    EXPECT_EQ(console()->cursorPosition(), 2);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
    terminal.reset();
    notifier.clear();
  }
}

// A key does no more than a click could: not on a control its owner has
// disabled, nor on one the window does not show.
TEST_F(KeyboardShortcutsTest, AKeyLeavesAControlThatCannotBeClickedAlone) {
  start();
  showWindow();
  typeIntoConsole("AT");
  ASSERT_FALSE(form().lineBar().BTDTR->isEnabled()) << "DTR waits for a connect";
  press(*shortcuts::forControl("BTDTR"));
  EXPECT_FALSE(form().lineBar().BTDTR->isChecked());
  EXPECT_TRUE(port.timeline.empty());

  form().topBar().view.MonDialog->click();  // the monitor layout hides the macro panel
  press(*shortcuts::forControl("EditAllCmd"));
  EXPECT_EQ(form().macroPanel().macros.EditAllCmd->text(), "Редактор");
  form().topBar().view.MonDialog->click();
  press(*shortcuts::forControl("EditAllCmd"));
  EXPECT_EQ(form().macroPanel().macros.EditAllCmd->text(), "Выйти из редактора");
}

// The keys the console line and the tail field handle themselves, and the
// editing keys of a text field, are never a shortcut of the window; a
// shortcut has Ctrl or is an F-key, so typing never reaches one.
TEST(ShortcutTableTest, NoKeyIsOneTheConsoleLineOrTheTailUses) {
  QList<QKeySequence> reserved;
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                  Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
    for (Qt::KeyboardModifiers mods : std::initializer_list<Qt::KeyboardModifiers>{
             Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier})
      reserved << QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
  for (QKeySequence::StandardKey standard : {QKeySequence::Copy,
                                             QKeySequence::Cut,
                                             QKeySequence::Paste,
                                             QKeySequence::Undo,
                                             QKeySequence::Redo,
                                             QKeySequence::SelectAll,
                                             QKeySequence::Deselect,
                                             QKeySequence::DeleteStartOfWord,
                                             QKeySequence::DeleteEndOfWord,
                                             QKeySequence::DeleteEndOfLine,
                                             QKeySequence::DeleteCompleteLine,
                                             QKeySequence::MoveToStartOfLine,
                                             QKeySequence::MoveToEndOfLine,
                                             QKeySequence::SelectStartOfLine,
                                             QKeySequence::SelectEndOfLine,
                                             QKeySequence::SelectNextWord,
                                             QKeySequence::SelectPreviousWord,
                                             QKeySequence::Backspace,
                                             QKeySequence::Delete,
                                             QKeySequence::InsertLineSeparator})
    reserved << QKeySequence::keyBindings(standard);
  reserved << QKeySequence(Qt::SHIFT | Qt::Key_F10);  // the list chooser's menu

  QList<QKeySequence> seen;
  for (const Shortcut& row : shortcuts::kTable) {
    SCOPED_TRACE(row.keys);
    const QKeySequence keys(QString::fromLatin1(row.keys));
    ASSERT_EQ(keys.count(), 1);
    EXPECT_FALSE(reserved.contains(keys));
    EXPECT_FALSE(seen.contains(keys)) << "two rows, one key";
    seen << keys;
    const QKeyCombination key = keys[0];
    const bool functionKey = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
    EXPECT_TRUE(functionKey || (key.keyboardModifiers() & Qt::ControlModifier)) << "a key that types";
  }
}

// Each key stands in its control's tooltip, and the about window lists them
// all.
TEST_F(KeyboardShortcutsTest, TheKeysStandInTheTooltipsAndTheAboutWindow) {
  start();
  const QString list = terminal->info().KeysText->toPlainText();
  for (const Shortcut& row : shortcuts::kTable) {
    SCOPED_TRACE(row.control);
    const QString key = shortcuts::keyText(row);
    EXPECT_TRUE(list.contains(key + " — " + QString::fromUtf8(row.action)));
    if (!row.clicks) continue;
    const auto* control = form().findChild<QAbstractButton*>(row.control);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->toolTip().endsWith(" (" + key + ")")) << control->toolTip().toStdString();
  }
  EXPECT_EQ(form().topBar().log.BTLog->toolTip(), "Очистить окно лога (F6)");
}

// Over every control of the window, shown now or in another mode, the
// pointer finds a tooltip (its own or, as the toolkit shows it, the one of
// the control it is part of) or a hover-help topic. Left out: the panels
// that only hold controls, the captions of other controls, and the macro
// buttons and fields, whose hint is the macro's own command or name.
TEST_F(KeyboardShortcutsTest, EveryControlHasATooltipOrAHelpTopic) {
  start();
  const QStringList containers = {"Panel1", "LogPanel",  "OutMode",  "InputMode",
                                  "PStats", "MainPanel", "LinePanel"};
  const QStringList captions = {"Label1", "LParity", "LFlowControl"};
  const QRegularExpression macroSlot("^(Button|Edit)[0-9]+$");
  const HoverTargets targets = form().hoverTargets();
  const auto explained = [&](const QWidget* w) {
    for (; w && w != &form(); w = w->parentWidget())
      if (!w->toolTip().isEmpty() ||
          std::find(targets.topics.begin(), targets.topics.end(), w) != targets.topics.end())
        return true;
    return false;
  };
  int checked = 0;
  for (QWidget* w : form().findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (w->window() != &form() || name.isEmpty() || name.startsWith("qt_")) continue;
    if (containers.contains(name) || captions.contains(name) || macroSlot.match(name).hasMatch()) continue;
    EXPECT_TRUE(explained(w)) << name.toStdString() << " explains nothing";
    ++checked;
  }
  EXPECT_GT(checked, 60) << "the walk saw the window's controls";

  // The full macro editor, opened from the window, explains its fields too.
  for (QLineEdit* field : terminal->fullEditor().findChildren<QLineEdit*>())
    EXPECT_FALSE(field->toolTip().isEmpty()) << field->objectName().toStdString();
}

}  // namespace
