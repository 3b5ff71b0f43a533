// The command file view through the real window: the dialog (recorded, and
// once the real one) and the controls of both views, a clicked command, the
// walk through the file by "Команда из файла", after each answer and by the
// period tick, to the end of the list and round again, a file closed or
// replaced during a run, the send on connection, and files that are large,
// odd or cannot be read.
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <vector>

#include "assist/HousekeepingController.h"
#include "platform/DialogNotifier.h"
#include "receive/ReceiveController.h"
#include "sending/CommandFileController.h"
#include "sending/ConsoleController.h"
#include "sending/SendModeController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"

namespace {

const QString kAllSent = QStringLiteral("Все команды отправлены");

class CommandFileViewTest : public TerminalHarness {
 protected:
  // Writes `bytes` to `name` in the test's folder and chooses it in the dialog.
  QString fileWith(const std::string& name, const std::string& bytes) {
    // Creating the parent folders first lets names with a subfolder, such as
    // "scripts/commands.txt" or "elsewhere/cmds.txt", be written in one call.
    std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
    // Binary mode writes the bytes exactly as given, so "\r\n" endings and NUL bytes reach the
    // file unchanged, which the odd-file cases rely on.
    std::ofstream(dir.file(name), std::ios::binary) << bytes;
    return QString::fromStdString(dir.file(name));
  }
  // Sets the path the recorded dialog will hand back, then clicks the file button. The label check
  // is a precondition: the button must be in its closed-view state, because with a view already
  // open the same click closes it instead of opening the dialog.
  void open(const QString& path) {
    notifier.fileToChoose = path;
    ASSERT_EQ(form().macroPanel().commandFile.ButtonReadFile->text(), "Файл команд");
    form().macroPanel().commandFile.ButtonReadFile->click();
  }
  void openCommands(const std::string& bytes) { open(fileWith("scripts/commands.txt", bytes)); }
  // Collects the row texts in order so a test can compare the whole list with one QStringList,
  // empty rows included.
  QStringList items() const {
    QStringList shown;
    for (int i = 0; i < terminal->form().macroPanel().commandFile.OldCmdList->count(); ++i)
      shown << terminal->form().macroPanel().commandFile.OldCmdList->item(i)->text();
    return shown;
  }
  // isVisibleTo the form rather than isVisible, so a widget counts as shown by its own and its
  // parents' visibility even when the window itself was never shown.
  bool shown(QWidget* w) { return w->isVisibleTo(&form()); }
  // What the command file view shows, and the list's controls it hides.
  std::vector<QWidget*> fileView() {
    TForm1& f = form();
    return {f.macroPanel().commandFile.OldCmdList, f.macroPanel().macros.STListName,
            f.macroPanel().commandFile.SendStart, f.logPanel().sendMode.CiklSend};
  }
  // The macro list's own controls; a test expects them hidden exactly when fileView is shown, and
  // the other way round.
  std::vector<QWidget*> listControls() {
    const MacroControls& m = form().macroPanel().macros;
    return {m.CBLists, m.ListInc, m.ListDec, m.EditAllCmd, m.RBName, m.RbData};
  }
  // Each failure names the widget by its object name, since the loop checks several widgets with
  // one expectation.
  void expectShown(const std::vector<QWidget*>& widgets, bool visible) {
    for (QWidget* w : widgets) EXPECT_EQ(shown(w), visible) << w->objectName().toStdString();
  }
  // Moves the fake clock first and then calls the period handler directly, so each step of a
  // periodic run happens exactly when the test says, with no real timer involved.
  void periodTickAfter(int ms) {
    clock.advanceMs(ms);
    terminal->sendModes().TimerPeriodTimer();
  }
  // Feeds one "OK" reply to the fake port and runs two one-millisecond ticks; the after-answer
  // tests count one sent command for each call of this helper.
  void answer() {
    port.deliver("OK\r\n");
    tickAfter(1);
    tickAfter(1);
  }
  // What went out since the last call.
  std::string sent() {
    std::string out = port.written;
    // Clearing makes every check see only the bytes written since the previous one, so "" means
    // nothing went out in between.
    port.written.clear();
    return out;
  }
  const SendScheduler& scheduler() { return terminal->sendModes().scheduler(); }
};

TEST_F(CommandFileViewTest, OpeningShowsTheFileAndClosingGivesTheMacrosBack) {
  start();
  TForm1& f = form();
  const QString hint = f.macroPanel().macros.STListName->toolTip();
  const int width = f.macroPanel().macros.STListName->width();
  const QString path = fileWith("scripts/modem.txt", "AT\r\nATI\r\n\r\nAT+CSQ");
  open(path);

  // The dialog was started once, from an empty start path, because no file had been chosen before.
  EXPECT_EQ(notifier.openFileStarts, QStringList{QString()});
  EXPECT_EQ(f.macroPanel().commandFile.ButtonReadFile->text(), "Макросы");
  // The blank third line stays as an empty row, the last line counts as a command without a line
  // ending, and the "\r\n" endings are stripped.
  EXPECT_EQ(items(), (QStringList{"AT", "ATI", "", "AT+CSQ"}));
  EXPECT_EQ(f.macroPanel().macros.STListName->text(), path);
  EXPECT_TRUE(f.macroPanel().macros.STListName->toolTip().isEmpty());
  // The name line is widened in the file view; the width saved before opening must come back after
  // closing.
  EXPECT_EQ(f.macroPanel().macros.STListName->width(), 552);
  EXPECT_TRUE(f.macroPanel().commandFile.OldCmdList->isEnabled());
  expectShown(fileView(), true);
  expectShown(listControls(), false);
  EXPECT_TRUE(scheduler().commandFileLoaded());
  EXPECT_FALSE(terminal->console().HistoryShown());
  EXPECT_EQ(QDir::currentPath().toStdString(), dir.path()) << "the working directory stays";
  QTest::mouseDClick(f.macroPanel().macros.STListName, Qt::LeftButton);
  EXPECT_TRUE(shown(f.macroPanel().macros.STListName)) << "a double click keeps the path on show";
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_TRUE(notifier.errors.isEmpty());

  // The same button, now labelled for the macros, closes the view.
  f.macroPanel().commandFile.ButtonReadFile->click();
  EXPECT_EQ(f.macroPanel().commandFile.ButtonReadFile->text(), "Файл команд");
  EXPECT_EQ(f.macroPanel().macros.STListName->text(), f.macroPanel().macros.CBLists->currentText())
      << "the macro list's name is back";
  EXPECT_EQ(f.macroPanel().macros.STListName->toolTip(), hint);
  EXPECT_EQ(f.macroPanel().macros.STListName->width(), width);
  // Closing empties the list as well as hiding it.
  EXPECT_EQ(f.macroPanel().commandFile.OldCmdList->count(), 0);
  expectShown(fileView(), false);
  expectShown(listControls(), true);
  EXPECT_FALSE(scheduler().commandFileLoaded());
  EXPECT_TRUE(terminal->console().HistoryShown());

  // With no file to choose, the recorded dialog behaves as cancelled.
  notifier.fileToChoose.clear();
  f.macroPanel().commandFile.ButtonReadFile->click();
  EXPECT_EQ(notifier.openFileStarts.last(), path) << "the dialog starts at the file chosen last";
  EXPECT_EQ(f.macroPanel().commandFile.ButtonReadFile->text(), "Файл команд") << "cancelled: nothing changes";
  EXPECT_TRUE(shown(f.macroPanel().macros.CBLists));
  EXPECT_FALSE(scheduler().commandFileLoaded());
}

TEST_F(CommandFileViewTest, TheWiderNameLineFollowsTheWindowWhileAFileIsShown) {
  start();
  form().show();
  openCommands("AT\n");
  // Growing the window by 70 pixels moves the name line's width by the same 70, from 552 to 622.
  form().resize(form().width() + 70, form().height());
  EXPECT_EQ(form().macroPanel().macros.STListName->width(), 622)
      << "up to 20 pixels short of the moved file button";
  form().macroPanel().commandFile.ButtonReadFile->click();
  EXPECT_EQ(form().macroPanel().macros.STListName->width(), 289 + 70)
      << "the macro view's name line, as wide as the chooser";
  EXPECT_EQ(form().macroPanel().macros.STListName->width(), form().macroPanel().macros.CBLists->width());
}

TEST_F(CommandFileViewTest, TheModeDecidesSendStartAndCiklSendWhenTheViewOpens) {
  start();
  // One row per send mode: the mode's radio button as a member pointer into SendModeBox, and
  // whether SendStart and CiklSend are enabled once the file view opens.
  struct Case {
    QRadioButton* SendModeBox::*mode;
    bool sendStart;
    bool ciklSend;
  };
  // Only selection mode disables SendStart, and CiklSend is enabled only in the after-answer and
  // periodic modes.
  const Case cases[] = {{&SendModeBox::RBManual, true, false},
                        {&SendModeBox::RBSel, false, false},
                        {&SendModeBox::RBAfterAns, true, true},
                        {&SendModeBox::RBPeriod, true, true}};
  const QString path = fileWith("a.txt", "AT\n");
  for (const Case& c : cases) {
    (form().logPanel().sendMode.*c.mode)->click();
    open(path);
    EXPECT_EQ(form().macroPanel().commandFile.SendStart->isEnabled(), c.sendStart)
        << (form().logPanel().sendMode.*c.mode)->objectName().toStdString();
    EXPECT_EQ(form().logPanel().sendMode.CiklSend->isEnabled(), c.ciklSend)
        << (form().logPanel().sendMode.*c.mode)->objectName().toStdString();
    // Closes the view so that the next open() finds the button in its closed-view state.
    form().macroPanel().commandFile.ButtonReadFile->click();
  }
}

TEST_F(CommandFileViewTest, AClickedCommandFillsTheConsoleLineOrGoesOutOnSelection) {
  startConnected();
  openCommands("AT\nATI\nATZ\n");
  QListWidget* list = form().macroPanel().commandFile.OldCmdList;
  // Clicks the centre of the row's rectangle in the viewport, where a real mouse click lands,
  // instead of setting the current row from code.
  const auto click = [&](int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  };

  click(1);
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "ATI");
  EXPECT_EQ(sent(), "") << "in manual mode a click sends nothing";
  EXPECT_EQ(form().focusWidget(), form().consoleRow().MainStrCmd);

  // In selection mode a click sends the clicked command itself and leaves the text typed in the
  // console line alone.
  form().logPanel().sendMode.RBSel->click();
  form().consoleRow().MainStrCmd->setText("typed");
  click(2);
  EXPECT_EQ(sent(), "ATZ\r");
  EXPECT_EQ(form().consoleRow().MainStrCmd->text(), "typed");
  EXPECT_TRUE(list->isEnabled());
  // Row 0 is made current and the list takes the focus, so Return acts on that row.
  list->setCurrentRow(0);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(sent(), "AT\r") << "Enter on a command is a click";
  EXPECT_EQ(scheduler().nextFileCommand(), 0u) << "clicks never move the walk through the file";
}

TEST_F(CommandFileViewTest, CommandFromFileStepsThroughTheFileInManualMode) {
  startConnected();
  openCommands("A1\r\nA2\r\nA3\r\nA4\r\n");
  ASSERT_TRUE(form().macroPanel().commandFile.SendStart->isEnabled());
  // Each click sends the next line ending in "\r"; the file's own "\r\n" is not sent.
  for (const char* expected : {"A1\r", "A2\r", "A3\r", "A4\r"}) {
    form().macroPanel().commandFile.SendStart->click();
    EXPECT_EQ(sent(), expected);
  }
  EXPECT_TRUE(notifier.messages.isEmpty());
  // The fifth click finds the list at its end: nothing goes out and the end notice appears once.
  form().macroPanel().commandFile.SendStart->click();
  EXPECT_EQ(sent(), "");
  EXPECT_EQ(notifier.messages, QStringList{kAllSent});
  form().macroPanel().commandFile.SendStart->click();
  EXPECT_EQ(sent(), "A1\r") << "the sixth click starts again";

  // With the port closed the step still moves on, past the refused command.
  form().topBar().port.BTConnect->click();
  ASSERT_FALSE(terminal->link().PortOpen());
  notifier.clear();
  // The click raises the open-port error window and still advances the walk. After the restart
  // sent A1 the next index was 1; the refused A2 moves it on to 2.
  form().macroPanel().commandFile.SendStart->click();
  EXPECT_EQ(notifier.modalWindows, QStringList{"TOpenPortError"});
  EXPECT_EQ(scheduler().nextFileCommand(), 2u);
}

TEST_F(CommandFileViewTest, AfterAnswerSendsOneCommandPerAnswerThenStopsOrGoesRound) {
  startConnected();
  form().logPanel().sendMode.RBAfterAns->click();
  openCommands("C1\nC2\nC3\n");
  form().macroPanel().commandFile.SendStart->click();
  EXPECT_EQ(sent(), "C1\r");
  // Each answer sends the next command of the file.
  answer();
  EXPECT_EQ(sent(), "C2\r");
  answer();
  EXPECT_EQ(sent(), "C3\r");
  // The answer to C3 finds no command left: nothing goes out and the end notice appears.
  answer();
  EXPECT_EQ(sent(), "");
  EXPECT_EQ(notifier.messages, QStringList{kAllSent});
  answer();
  EXPECT_EQ(sent(), "C1\r") << "an unsolicited answer starts again";

  // With CiklSend checked the end of the list wraps straight to the first command without a
  // notice. Answers send C2 and C3, and the answer to C3 sends C1 at once.
  form().logPanel().sendMode.CiklSend->setChecked(true);
  notifier.clear();
  answer();
  answer();
  EXPECT_EQ(sent(), "C2\rC3\r");
  answer();
  EXPECT_EQ(sent(), "C1\r") << "cyclic: the first answers the last at once";
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(CommandFileViewTest, AnswersWhileTheEndNoticeIsOpenStepOnButNeverStackANotice) {
  startConnected();
  form().logPanel().sendMode.RBAfterAns->click();
  openCommands("ONLY\n");
  form().macroPanel().commandFile.SendStart->click();
  ASSERT_EQ(sent(), "ONLY\r");
  // The receive ticks go on while the notice is open: the device keeps
  // talking, the first answer starts the list again, the next ends it again.
  int nested = 0;
  // Runs while the end notice is open. The nested counter lets only the outermost notice feed two
  // more answers: the first starts the list again and sends ONLY, the second reaches the end
  // again, which must not raise a second notice.
  notifier.onMessage = [&] {
    if (nested++ > 0) return;
    answer();
    answer();
  };
  answer();
  // Only the restarted ONLY went out while the notice was open.
  EXPECT_EQ(sent(), "ONLY\r");
  EXPECT_EQ(notifier.messages, QStringList{kAllSent}) << "one notice at a time";
  notifier.onMessage = nullptr;
  answer();
  EXPECT_EQ(sent(), "ONLY\r") << "after the notice the walk goes on as usual";
}

TEST_F(CommandFileViewTest, PeriodicRunEndsWithTheTimerStoppedAndCiklSendStartsItAgain) {
  startConnected();
  clock.time.hour = 12;
  // A 1000 ms period; every later tick moves the clock by 1001 ms, so each tick is past a full
  // period.
  form().logPanel().sendMode.PeriodTX->setText("1000");
  form().logPanel().sendMode.RBPeriod->click();
  openCommands("P1\nP2\nP3\n");
  // The tick at 0 ms sends P1 at once, and the next two ticks send P2 and P3.
  periodTickAfter(0);
  periodTickAfter(1001);
  periodTickAfter(1001);
  EXPECT_EQ(sent(), "P1\rP2\rP3\r");
  // The fourth tick finds the list at its end: nothing goes out, the period timer stops and one
  // notice appears.
  periodTickAfter(1001);
  EXPECT_EQ(sent(), "");
  EXPECT_FALSE(terminal->sendModes().periodTimer()->isActive());
  EXPECT_EQ(notifier.messages, QStringList{kAllSent});

  // Checking CiklSend after the run has finished starts the stopped timer again, with no new tick
  // from the test.
  form().logPanel().sendMode.CiklSend->setChecked(true);
  EXPECT_TRUE(terminal->sendModes().periodTimer()->isActive())
      << "cyclic sending starts the finished run again";
  periodTickAfter(1001);
  periodTickAfter(1001);
  periodTickAfter(1001);
  EXPECT_EQ(sent(), "P1\rP2\rP3\r");
  // In the cyclic run the tick after P3 is an empty period, and P1 goes out only on the tick after
  // that. The message count staying at 1 shows the wrap raised no notice.
  periodTickAfter(1001);
  EXPECT_EQ(sent(), "") << "one period passes after the last command";
  periodTickAfter(1001);
  EXPECT_EQ(sent(), "P1\r");
  EXPECT_TRUE(terminal->sendModes().periodTimer()->isActive());
  EXPECT_EQ(notifier.messages.size(), 1);
}

TEST_F(CommandFileViewTest, AFileClosedOrReplacedDuringAPeriodicRun) {
  startConnected();
  clock.time.hour = 12;
  form().logPanel().sendMode.PeriodTX->setText("100");
  form().logPanel().sendMode.RBPeriod->click();
  // The console line holds text so it can be told apart from file commands once the file is
  // closed.
  form().consoleRow().MainStrCmd->setText("LINE");
  openCommands("F1\nF2\nF3\n");
  periodTickAfter(0);
  EXPECT_EQ(sent(), "F1\r");

  form().macroPanel().commandFile.ButtonReadFile->click();  // closed: the run goes on with the console line
  periodTickAfter(101);
  EXPECT_EQ(sent(), "LINE\r");

  // A file opened during the run replaces the old one. The next tick sends its first command
  // instead of going on from index 1 of the old file.
  open(fileWith("other.txt", "G1\nG2\n"));
  periodTickAfter(101);
  EXPECT_EQ(sent(), "G1\r") << "a new file starts at its first command";
  EXPECT_EQ(form().macroPanel().commandFile.OldCmdList->count(), 2);
}

TEST_F(CommandFileViewTest, AConnectionWithSendAsReconnStartsALoadedFile) {
  start();
  // The option and the console text are set before the port opens, so the connection itself
  // decides what goes out first.
  form().logPanel().sendMode.SendAsReconn->setChecked(true);
  form().consoleRow().MainStrCmd->setText("HELLO");
  openCommands("FIRST\nSECOND\n");
  form().topBar().port.ComPort->setCurrentText("USB0");
  // Opening the port sends the loaded file's first command, not the console line.
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(sent(), "FIRST\r");

  // Disconnects, closes the file view and connects again, so the second connection has no file
  // loaded.
  form().topBar().port.BTConnect->click();
  form().macroPanel().commandFile.ButtonReadFile->click();
  form().topBar().port.BTConnect->click();
  ASSERT_TRUE(terminal->link().PortOpen());
  EXPECT_EQ(sent(), "HELLO\r") << "without a file the console line goes out";
}

TEST_F(CommandFileViewTest, LargeOddAndUnreadableFiles) {
  start();
  std::string numbered600;
  // The 600-line file uses "\r\n" endings and the 499-line file uses "\n", so both endings are
  // read as line breaks.
  for (int i = 1; i <= 600; ++i) numbered600.append("N").append(std::to_string(i)).append("\r\n");
  std::string numbered499;
  for (int i = 1; i <= 499; ++i) numbered499.append("N").append(std::to_string(i)).append("\n");
  // The folder and the FIFO are paths that exist but are not regular files, and each must produce
  // its own error text.
  std::filesystem::create_directory(dir.file("folder"));
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);

  struct Case {
    const char* what;
    QString path;
    int count;
    QString first;
    QStringList messages;
    QString error;  // the start of the error text
  };
  const QString large = QStringLiteral("Большой файл");
  // The 600-line file loads only 500 rows and raises the large-file notice. The single line of 10
  // << 20 = 10485760 bytes loads no command and raises the same notice. NUL bytes are kept, so the
  // first row is three NUL characters. Missing, folder and FIFO paths give one error each and an
  // empty list.
  const Case cases[] = {
      {"499", fileWith("499.txt", numbered499), 499, "N1", {}, {}},
      {"600", fileWith("600.txt", numbered600), 500, "N1", {large}, {}},
      {"Windows1251", fileWith("cp.txt", "\xcf\xf0\xe8\xe2\xe5\xf2\r\n"), 1, "Привет", {}, {}},
      {"Nul", fileWith("nul.txt", std::string("\0\0\0\nAT\n", 7)), 2, QString(3, QChar(0)), {}, {}},
      {"TenMegabytesOnOneLine", fileWith("huge.txt", std::string(10 << 20, 'x')), 0, {}, {large}, {}},
      {"Missing", QString::fromStdString(dir.file("gone.txt")), 0, {}, {}, "No such file"},
      {"Folder", QString::fromStdString(dir.file("folder")), 0, {}, {}, "Is a directory"},
      {"Fifo", QString::fromStdString(dir.file("fifo")), 0, {}, {}, "not a regular file"},
  };
  for (const Case& c : cases) {
    notifier.clear();
    open(c.path);
    // The view opens even when the file gives no command or cannot be read.
    EXPECT_EQ(form().macroPanel().commandFile.ButtonReadFile->text(), "Макросы")
        << c.what << ": the view is open whatever the file";
    EXPECT_EQ(form().macroPanel().commandFile.OldCmdList->count(), c.count) << c.what;
    // The scheduler holds as many commands as the list shows rows.
    EXPECT_EQ(scheduler().commands().size(), static_cast<size_t>(c.count)) << c.what;
    if (c.count > 0) {
      EXPECT_EQ(items().first(), c.first) << c.what;
    }
    EXPECT_EQ(notifier.messages, c.messages) << c.what;
    if (c.error.isEmpty()) {
      EXPECT_TRUE(notifier.errors.isEmpty()) << c.what;
    } else {
      ASSERT_EQ(notifier.errors.size(), 1) << c.what;
      // The error starts with the chosen path and ": ", and the system's reason follows somewhere
      // after it.
      EXPECT_TRUE(notifier.errors[0].startsWith(c.path + ": ")) << c.what;
      EXPECT_TRUE(notifier.errors[0].contains(c.error)) << c.what << ": " << notifier.errors[0].toStdString();
    }
    // Closes the view so that the next case opens the dialog again.
    form().macroPanel().commandFile.ButtonReadFile->click();
  }
}

TEST_F(CommandFileViewTest, TheRealDialogReportsTheChoiceAndLeavesTheWorkingDirectory) {
  start();
  const QString path = fileWith("elsewhere/cmds.txt", "AT\n");
  const QString before = QDir::currentPath();
  // The real DialogNotifier, not the recorded one, so a genuine QFileDialog opens.
  DialogNotifier dialogs;
  bool accepted = false;
  QTimer poll;
  // openFile runs the dialog modally and does not return until it closes, so a 10 ms timer looks
  // for the active modal QFileDialog from inside that loop; accepted keeps the timer from choosing
  // twice.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || accepted) return;
    accepted = true;
    dialog->selectFile(path);
    // Queued so that accept runs after this slot has returned, from the dialog's own event loop.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  poll.start(10);
  // The chosen path comes back unchanged, and the working directory is the same as before the
  // dialog.
  EXPECT_EQ(dialogs.openFile(&form(), path), path);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
