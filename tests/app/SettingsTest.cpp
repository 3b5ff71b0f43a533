// The settings file through the whole program: what a stored record puts on
// the controls (with the click handlers running as for a user's click), what
// a close writes back, and what becomes of a file that is missing, short,
// longer or all zeros.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "assist/AppearanceController.h"
#include "macros/MacroStore.h"
#include "receive/ReceiveController.h"
#include "sending/SendModeController.h"
#include "support/ConfigTerminalImage.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/WidgetColors.h"

namespace {

using namespace configterminal;

// Writes settings records into the working directory, starts the program through the harness, and
// then reads the values back off the widgets and controllers, or closes the program and compares
// the bytes it leaves on disk. storedFile builds one full record from zeros() with put8, put32 and
// putText at fixed offsets, and the tests change single bytes of it to pick a case. writeSettings
// has to run before start(), because the record is read during start-up. The harness's fake
// notifier and clock let the tests check the warnings, the errors and the time in the names of
// kept-aside files.
const QString kAutoConnectWarning =
    "При включенном режиме AutoConnect в некоторых драйверах COM-порта возможны глюки!";

// A file a user could have left: HEX with its tail, periodic sending, the
// command view of list 37, lime on black at size 14.
std::string storedFile() {
  // Every offset that is not set here stays zero, so a close that writes the controls back must
  // also reproduce the untouched bytes for the byte-for-byte comparison to hold.
  std::string f = zeros();
  // The port name fills bytes 0 to 5, ahead of the baud byte at 6. putText writes a length byte
  // first, as the expected "\x05COM12" in the five-character test shows.
  putText(f, 0, "ACM0");
  // Bytes 6 to 8 hold list indexes, not texts, and byte 9 is a flag. The first test reads them
  // back as 9600 baud, 8 bits, 2 stop bits and AutoConnect ticked.
  put8(f, 6, 3);  // 9600
  put8(f, 7, 3);  // 8
  put8(f, 8, 2);  // 2
  put8(f, 9, 1);
  // The value 50 comes back as the receive controller's idle timeout and as the "TimeRX: 50"
  // label. The filter text at 16 comes back as "OK". The first test expects both of these controls
  // to turn yellow.
  put32(f, 12, 50);
  putText(f, 16, "OK");
  // Font size 14, then the background and text colours, stored as plain 0x00RRGGBB values for
  // black and lime.
  put32(f, 268, 14);
  put32(f, 272, 0x00000000);
  put32(f, 276, 0x0000FF00);
  // These three bytes, with the period at 284 and the flag at 288, put the form into the state the
  // first test checks: time stamps on, periodic sending, HEX, a period of 250 and SendAsReconn
  // ticked.
  put8(f, 280, 1);
  put8(f, 281, 2);
  put8(f, 282, 4);
  put32(f, 284, 250);
  put8(f, 288, 1);
  // The main command and the tail each begin a text field. The tail's field at 540 follows the
  // main command's field at 289.
  putText(f, 289, "41 54 ");
  putText(f, 540, "0D 0A");
  // A 0 here selects the command view (RbData). Byte 792 holds the one-based list number, so list
  // 37 shows as combo index 36.
  put8(f, 791, 0);
  put32(f, 792, 37);
  return f;
}

// Truncates any existing file. The temporary stream is flushed and closed when the statement ends,
// so start() reads the complete file.
void writeSettings(const std::string& bytes) {
  std::ofstream("ConfigTerminal", std::ios::binary) << bytes;
}

// Converts a value in the stored colour format into the QColor the widgets should show, using the
// program's own conversion.
QColor colourOf(std::uint32_t stored) {
  return colors::fromStored(StoredColour{stored});
}

using SettingsTest = TerminalHarness;

// The stored values are applied through the same handlers a click would run, so side effects also
// show up: the AutoConnect warning and the start of the period timer.
TEST_F(SettingsTest, AStoredRecordComesBackOnEveryControl) {
  writeSettings(storedFile());
  start();
  TForm1& f = form();
  EXPECT_EQ(f.topBar().port.ComPort->currentText(), "ACM0");
  EXPECT_EQ(f.topBar().port.BaudRate->currentText(), "9600");
  EXPECT_EQ(f.topBar().port.ComBits->currentText(), "8");
  EXPECT_EQ(f.topBar().port.ComStopBits->currentText(), "2");
  EXPECT_TRUE(f.topBar().port.AutoConnect->isChecked());
  EXPECT_EQ(notifier.messages, QStringList{kAutoConnectWarning}) << "ticking it ran its handler";
  EXPECT_EQ(terminal->receive().RxIdleTimeoutMs(), 50);
  EXPECT_EQ(f.topBar().log.TimeOutAns->text(), "TimeRX: 50");
  EXPECT_EQ(backgroundColor(f.topBar().log.TimeOutAns), colors::yellow());
  EXPECT_EQ(f.topBar().log.FiltrLog->text(), "OK");
  EXPECT_EQ(backgroundColor(f.topBar().log.FiltrLog), colors::yellow());
  EXPECT_EQ(terminal->appearance().LogFontSize(), 14);
  EXPECT_EQ(f.logViews().MainWindow->font().pointSize(), 14);
  EXPECT_EQ(f.logViews().SecondWindow->font().pointSize(), 14);
  EXPECT_EQ(f.topBar().view.SriftText->text(), "14");
  EXPECT_TRUE(f.logPanel().output.VisTime->isChecked());
  EXPECT_TRUE(f.logPanel().sendMode.RBPeriod->isChecked());
  EXPECT_TRUE(terminal->sendModes().periodTimer()->isActive())
      << "the periodic mode's handler starts the timer";
  EXPECT_TRUE(f.logPanel().output.RBHEX->isChecked());
  // The tail is applied after the HEX button's handler has run. In the other order the field would
  // keep the tail that HEX's handler sets.
  EXPECT_EQ(f.consoleRow().AddStrCmd->text(), "0D 0A") << "the stored tail, not the one HEX's handler left";
  EXPECT_EQ(f.logPanel().sendMode.PeriodTX->text(), "250");
  EXPECT_TRUE(f.logPanel().sendMode.SendAsReconn->isChecked());
  EXPECT_EQ(f.consoleRow().MainStrCmd->text(), "41 54 ");
  EXPECT_TRUE(f.macroPanel().macros.RbData->isChecked());
  EXPECT_FALSE(f.macroPanel().macros.RBName->isChecked());
  EXPECT_EQ(terminal->macros().GetCurrentList(), 37);
  EXPECT_EQ(f.macroPanel().macros.CBLists->currentIndex(), 36);
  // Away from list 1 the back button is enabled, unlike in the all-zero test below.
  EXPECT_TRUE(f.macroPanel().macros.ListDec->isEnabled());
  EXPECT_TRUE(f.macroPanel().macros.ListInc->isEnabled());
  // Checks every text area that takes the stored colours, one at a time, with its object name in
  // the failure trace.
  for (QWidget* area : std::initializer_list<QWidget*>{
           f.consoleRow().MainStrCmd, f.consoleRow().FastOldCmd, f.consoleRow().AddStrCmd,
           f.macroPanel().commandFile.OldCmdList, f.consoleRow().LBTail, f.logViews().MainWindow}) {
    SCOPED_TRACE(area->objectName().toStdString());
    EXPECT_EQ(backgroundColor(area), QColor(0, 0, 0));
    EXPECT_EQ(textColor(area), QColor(0, 255, 0));
  }
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(SettingsTest, ACloseWritesTheControlsBackByteForByte) {
  std::string f = storedFile();
  // Clearing AutoConnect keeps the start from showing a message, so nothing stands between start()
  // and the close.
  put8(f, 9, 0);  // no warning to wait for
  writeSettings(f);
  start();
  ASSERT_TRUE(terminal->FormClose());
  // Identical bytes show that each field read at start-up is written back to the same offset at
  // close, unchanged fields included.
  EXPECT_TRUE(readFile("ConfigTerminal") == f);
}

TEST_F(SettingsTest, AFirstStartMakesAZeroFileAndTheCloseStoresTheDesignState) {
  // With no settings file, start-up writes a zero record of kFile bytes but does not apply it: the
  // controls keep their design values.
  start();
  EXPECT_TRUE(readFile("ConfigTerminal") == zeros());
  EXPECT_EQ(form().topBar().view.SriftText->text(), "8");
  for (QWidget* area : std::initializer_list<QWidget*>{
           form().logViews().MainWindow, form().consoleRow().MainStrCmd, form().consoleRow().AddStrCmd,
           form().consoleRow().FastOldCmd, form().consoleRow().LBTail, form().macroPanel().macros.CBLists}) {
    SCOPED_TRACE(area->objectName().toStdString());
    EXPECT_EQ(backgroundColor(area), colors::buttonFace()) << "the window's own colour until settings apply";
  }

  // An empty period field exercises the fallback that the close writes.
  form().logPanel().sendMode.PeriodTX->clear();
  ASSERT_TRUE(terminal->FormClose());
  const std::string saved = readFile("ConfigTerminal");
  ASSERT_EQ(saved.size(), kFile);
  EXPECT_EQ(getText(saved, 0), "USB0");
  EXPECT_EQ(saved[6], 0);
  // These are indexes: bits index 3 is the design value "8", while a zero byte reads back as the
  // first entry, "5", in the next test.
  EXPECT_EQ(saved[7], 3);
  EXPECT_EQ(saved[8], 0);
  EXPECT_EQ(get32(saved, 268), 8u);
  EXPECT_EQ(get32(saved, 272), 0xFF00000Fu) << "button face";
  EXPECT_EQ(get32(saved, 276), 0xFF000008u) << "window text";
  EXPECT_EQ(saved[281], 1);
  EXPECT_EQ(saved[282], 1);
  EXPECT_EQ(get32(saved, 284), 1000u) << "an empty period is stored as a second";
  EXPECT_EQ(getText(saved, 540), "$0D");
  EXPECT_EQ(saved[791], 1);
  EXPECT_EQ(get32(saved, 792), 1u);
}

TEST_F(SettingsTest, AnAllZeroFileIsAppliedWithTheFallbacks) {
  // A record of zeros is complete, so it is applied. Zero values that would leave the program
  // unusable fall back: font size 8, list 1, and the window's own colours instead of black text on
  // black.
  writeSettings(zeros());
  start();
  TForm1& f = form();
  EXPECT_TRUE(f.topBar().port.ComPort->currentText().isEmpty());
  EXPECT_EQ(f.topBar().port.BaudRate->currentText(), "1200");
  EXPECT_EQ(f.topBar().port.ComBits->currentText(), "5");
  EXPECT_EQ(f.topBar().port.ComStopBits->currentText(), "1");
  EXPECT_TRUE(f.logPanel().sendMode.RBManual->isChecked()) << "mode 0 selects nothing";
  EXPECT_TRUE(f.logPanel().output.RBASCII->isChecked());
  EXPECT_TRUE(f.consoleRow().AddStrCmd->text().isEmpty());
  EXPECT_EQ(f.logPanel().sendMode.PeriodTX->text(), "0");
  EXPECT_TRUE(f.macroPanel().macros.RbData->isChecked());
  EXPECT_EQ(terminal->macros().GetCurrentList(), 1);
  EXPECT_FALSE(f.macroPanel().macros.ListDec->isEnabled());
  EXPECT_EQ(f.topBar().view.SriftText->text(), "8");
  EXPECT_EQ(f.logViews().MainWindow->font().pointSize(), 8);
  EXPECT_EQ(backgroundColor(f.topBar().log.TimeOutAns), colors::buttonFace()) << "a separation time of 0";
  EXPECT_EQ(backgroundColor(f.consoleRow().MainStrCmd), colors::buttonFace()) << "not black on black";
  EXPECT_EQ(textColor(f.consoleRow().MainStrCmd), colors::windowText());
  EXPECT_TRUE(notifier.errors.isEmpty());
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(SettingsTest, AShortFileIsReportedStartUpGoesOnAndTheCloseKeepsItAside) {
  // The record is one byte short of its full length, which the error text gives as 796 bytes.
  const std::string damaged = storedFile().substr(0, 795);
  writeSettings(damaged);
  start();
  // A short record is rejected as a whole and reported once, and start-up carries on with the
  // design state.
  EXPECT_EQ(notifier.errors, QStringList{"ConfigTerminal: unexpected end of file (795 of 796 bytes)"});
  EXPECT_TRUE(notifier.messages.isEmpty()) << "nothing of it applied: no AutoConnect warning";
  EXPECT_TRUE(form().logPanel().sendMode.RBManual->isChecked());
  EXPECT_EQ(form().macroPanel().macros.MacroButtons[0]->font().bold(), true)
      << "the macro panel was still filled";
  EXPECT_EQ(form().topBar().view.SriftText->text(), "8") << "the font-size check still ran";

  // The minute set on the fake clock shows up in the name of the kept-aside copy, which proves the
  // close made the copy.
  clock.time.minute = 30;
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_TRUE(readFile("ConfigTerminal.damaged-20240305-143007") == damaged);
  // The damaged file is replaced by a full record, not patched.
  EXPECT_EQ(readFile("ConfigTerminal").size(), kFile);
}

TEST_F(SettingsTest, ALongerFileIsReadAndTheCloseEndsItAtTheRecord) {
  std::string f = storedFile();
  put8(f, 9, 0);
  // Bytes past the record are ignored on read, and the close writes back the record alone.
  writeSettings(f + "extra");
  start();
  EXPECT_EQ(terminal->macros().GetCurrentList(), 37);
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_TRUE(readFile("ConfigTerminal") == f);
  // There is no copy under the clock's unchanged time, so a longer file does not count as damaged.
  EXPECT_FALSE(std::filesystem::exists("ConfigTerminal.damaged-20240305-140307"));
}

TEST_F(SettingsTest, NoSelectedBaudRateIsStoredAs255AndComesBackAsNone) {
  start();
  // Index -1 (no selection) is stored as byte 255, and reading 255 back selects nothing again.
  form().topBar().port.BaudRate->setCurrentIndex(-1);
  ASSERT_TRUE(terminal->FormClose());
  const std::string saved = readFile("ConfigTerminal");
  EXPECT_EQ(static_cast<unsigned char>(saved[6]), 255);

  // Destroying the terminal before calling start() again makes the second start read the file that
  // the first close wrote.
  terminal.reset();
  start();
  EXPECT_EQ(form().topBar().port.BaudRate->currentIndex(), -1);
}

TEST_F(SettingsTest, AFiveCharacterPortNameComesBackWhole) {
  start();
  // Five characters plus the length byte fill bytes 0 to 5 exactly, which is the most the field
  // before the baud byte can hold.
  form().topBar().port.ComPort->setCurrentText("COM12");
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_EQ(readFile("ConfigTerminal").substr(0, 6),
            "\x05"
            "COM12");
  terminal.reset();
  start();
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "COM12");
}

TEST_F(SettingsTest, AfterARestartTheStoredColoursShowAndColorsStartsAtTheFirstScheme) {
  writeSettings(storedFile());
  start();
  ASSERT_EQ(backgroundColor(form().logViews().MainWindow), QColor(0, 0, 0));
  // After a restart, Colors begins at its first scheme instead of continuing from the stored pair.
  // The expected values are the system colours that the failure messages name.
  form().topBar().view.BTPalitra->click();
  EXPECT_EQ(backgroundColor(form().logViews().MainWindow), colourOf(0xFF00000B)) << "inactive border";
  EXPECT_EQ(textColor(form().logViews().MainWindow), colourOf(0xFF000008));
}

}  // namespace
