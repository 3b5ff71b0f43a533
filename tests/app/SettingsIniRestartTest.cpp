// What the record has no room for, across a restart of the whole program:
// the whole port name and the window's place, kept in Quorvane.ini beside
// ConfigTerminal, and what a missing or damaged Quorvane.ini gives.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <filesystem>
#include <fstream>
#include <string>

#include "receive/LogView.h"
#include "support/ConfigTerminalImage.h"
#include "support/EventPump.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"

namespace {

using namespace configterminal;

// Writes the bytes in binary mode, so newlines are not translated. The temporary stream closes at
// the end of the statement, before start() reads the file.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A record that names `port` (at most five characters).
std::string recordNaming(const std::string& port) {
  // soundFile gives a whole, valid ConfigTerminal record; putText at offset 0 overwrites its port
  // field.
  std::string f = soundFile();
  putText(f, 0, port);
  return f;
}

std::string iniNaming(const std::string& port, const std::string& window = "") {
  // The version=1 line under [General] is what makes the file readable. window, when given, is a
  // whole [Window] section appended after [Port].
  return "[General]\nversion=1\n[Port]\nname=" + port + "\n" + window;
}

QRect screenArea() {
  // A refused stored place is checked for centring against this available area, not the full
  // screen geometry.
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The line bar's settings as a program that was never told otherwise saves them.
const std::string kLineDefaults =
    "\n[Line]\nparity=none\nflowControl=none\ndtr=false\nrts=false\nbreakMs=250\nencoding=windows-1251\n";
// And the journal's, then the log's.
const std::string kJournalDefaults =
    "\n[Journal]\nenabled=true\nfolder=journal\nlimitMiB=1024\n\n[Log]\nstampsSincePrevious=false\n"
    "\n[Responses]\nanswerWaitMs=1000\n";

using SettingsIniRestartTest = TerminalHarness;

TEST_F(SettingsIniRestartTest, APortNameLongerThanFiveCharactersComesBackWhole) {
  start();
  form().topBar().port.ComPort->setCurrentText("/tmp/ttyDemo");
  ASSERT_TRUE(terminal->FormClose());
  // The record cuts /tmp/ttyDemo to its first five characters, /tmp/, while the ini keeps the
  // whole name. At the restart /tmp/ still begins the whole name, so the whole name is shown.
  EXPECT_EQ(getText(readFile("ConfigTerminal"), 0), "/tmp/") << "the record keeps its five characters";
  // The ini is written in a fixed order: [General], [Port], then the line bar, journal, log and
  // responses defaults. There is no [Window] section here, because show() was never called.
  EXPECT_EQ(readFile("Quorvane.ini"),
            "[General]\n"
            "version=1\n"
            "\n"
            "[Port]\n"
            "name=/tmp/ttyDemo\n" +
                kLineDefaults + kJournalDefaults)
      << "a window never shown leaves no place";

  // Resetting the terminal and calling start() again stands for a restart of the whole program;
  // both files are read from disk again.
  terminal.reset();
  start();
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "/tmp/ttyDemo");
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(SettingsIniRestartTest, ANetworkNameIsKeptInTheIniAndTheRecordKeepsItsLocalPort) {
  writeFile("ConfigTerminal", recordNaming("USB0"));
  start();
  form().topBar().port.ComPort->setCurrentText("rfc2217://lab-rack.local:7001");
  ASSERT_TRUE(terminal->FormClose());
  // A network name is never put into the record: its port field keeps the USB0 written before
  // start().
  EXPECT_EQ(getText(readFile("ConfigTerminal"), 0), "USB0") << "the record's name stays a local port";
  EXPECT_NE(readFile("Quorvane.ini").find("name=rfc2217://lab-rack.local:7001\n"), std::string::npos);

  terminal.reset();
  start();
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "rfc2217://lab-rack.local:7001");
  // A local port chosen again goes into the record as before.
  form().topBar().port.ComPort->setCurrentText("ACM3");
  ASSERT_TRUE(terminal->FormClose());
  // ACM3 fits the five-character field, so the record takes it again.
  EXPECT_EQ(getText(readFile("ConfigTerminal"), 0), "ACM3");
  EXPECT_TRUE(notifier.errors.isEmpty());
}

// The record's text must be the whole name, or five characters that begin it. COM1 against COM12
// shows that a shorter record only beginning the name does not count. The network cases show that
// a local port in the record does not override a network name in the ini.
TEST_F(SettingsIniRestartTest, TheWholeNameStandsOnlyWhileTheRecordStillBeginsIt) {
  const struct {
    const char* what;
    std::string record;
    std::string whole;
    QString shown;
  } cases[] = {
      {"the record's five characters begin it", "/dev/", "/dev/ttyUSB0", "/dev/ttyUSB0"},
      {"Cyrillic, one byte each in the record", "/tmp/", "/tmp/порт", "/tmp/порт"},
      {"beyond what the record's code page holds", "/tmp/", "/tmp/串口", "/tmp/串口"},
      {"another port stored since", "COM3", "/tmp/ttyDemo", "COM3"},
      {"a four-character name from an older save", "COM1", "COM12", "COM1"},
      {"a port on the network, the record keeping a local one", "USB0", "rfc2217://bridge:7000",
       "rfc2217://bridge:7000"},
      {"raw TCP by address", "ACM0", "[fe80::1]:4001", "[fe80::1]:4001"},
  };
  // Each case writes both files fresh and resets the terminal at its end, so no case sees
  // another's state.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("ConfigTerminal", recordNaming(c.record));
    writeFile("Quorvane.ini", iniNaming(c.whole));
    start();
    EXPECT_EQ(form().topBar().port.ComPort->currentText(), c.shown);
    terminal.reset();
  }
}

// A stored place is used only when it lies within the 800 x 800 test screen. Otherwise the window
// takes the design size kClientWidth by kClientHeight, centred on the available area. Examples:
// left=5000 is off the screen, 959 by 900 is larger than 800 by 800, and a missing width and
// height also refuse.
TEST_F(SettingsIniRestartTest, TheWindowComesBackWhereItWasLeftOnlyWhenThatFitsAScreen) {
  // The test screen is one of 800 x 800.
  const struct {
    const char* what;
    std::string window;
    QRect placed;  // empty: centred at the design size
    bool maximized;
  } cases[] = {
      {"inside the screen", "[Window]\nleft=10\ntop=20\nwidth=700\nheight=500\n", {10, 20, 700, 500}, false},
      {"maximised",
       "[Window]\nleft=10\ntop=20\nwidth=700\nheight=500\nmaximized=true\n",
       {10, 20, 700, 500},
       true},
      {"on a monitor gone since", "[Window]\nleft=5000\ntop=20\nwidth=700\nheight=500\n", {}, false},
      {"larger than the screen", "[Window]\nleft=0\ntop=0\nwidth=959\nheight=900\n", {}, false},
      {"no size", "[Window]\nleft=10\ntop=20\n", {}, false},
      {"nothing stored", "", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("ConfigTerminal", soundFile());
    writeFile("Quorvane.ini", iniNaming("", c.window));
    start();
    // A default-constructed QRect is empty, so every case that leaves placed as {} expects the
    // centred outcome.
    if (c.placed.isEmpty()) {
      EXPECT_EQ(form().size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));
      EXPECT_EQ(form().geometry().center(), screenArea().center());
    } else {
      EXPECT_EQ(form().geometry(), c.placed);
    }
    // The maximised state follows the stored flag only; every refused place also leaves the window
    // unmaximised.
    EXPECT_EQ(form().windowState().testFlag(Qt::WindowMaximized), c.maximized);
    terminal.reset();
  }
}

TEST_F(SettingsIniRestartTest, TheCloseKeepsTheShownWindowsPlace) {
  start();
  form().show();
  form().setGeometry(30, 40, 640, 480);
  // The events are pumped until the requested geometry reads back, and only then is the window
  // closed, so the close saves that place.
  ASSERT_TRUE(runEventsUntil([&] { return form().geometry() == QRect(30, 40, 640, 480); }));
  ASSERT_TRUE(terminal->FormClose());
  const std::string ini = readFile("Quorvane.ini");
  // A shown window's close writes the [Window] section, including an explicit maximized=false.
  EXPECT_NE(ini.find("[Window]\nleft=30\ntop=40\nwidth=640\nheight=480\nmaximized=false\n"),
            std::string::npos)
      << ini;

  terminal.reset();
  start();
  EXPECT_EQ(form().geometry(), QRect(30, 40, 640, 480));
}

// A damaged ini is reported as exactly one error and applies nothing. The port stays the record's
// /tmp/ and the baud rate the record's 9600. At the close the damaged file is kept aside under a
// time-stamped name, and a sound file is written in its place.
TEST_F(SettingsIniRestartTest, ADamagedFileIsReportedLeftOutAndKeptAsideAtTheClose) {
  const struct {
    const char* what;
    std::string content;
    QString error;
  } cases[] = {
      {"not an INI file", "\x89PNG\r\n\x1A\n", "Quorvane.ini: line 1 is not a setting"},
      {"a version this program does not read", "[General]\nversion=2\n[Port]\nname=/tmp/ttyDemo\n",
       "Quorvane.ini: version 2, this program reads 1"},
      {"no version", "[Port]\nname=/tmp/ttyDemo\n", "Quorvane.ini: no version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Quorvane.ini and any kept-aside copies left by the previous case are removed, so readFile
    // sees only this case's files.
    for (const auto& e : std::filesystem::directory_iterator("."))
      if (e.path().filename().string().rfind("Quorvane.ini", 0) == 0) std::filesystem::remove(e.path());
    writeFile("ConfigTerminal", recordNaming("/tmp/"));
    writeFile("Quorvane.ini", c.content);
    notifier.clear();
    start();
    EXPECT_EQ(notifier.errors, QStringList{c.error});
    EXPECT_EQ(form().topBar().port.ComPort->currentText(), "/tmp/") << "nothing of it applied";
    EXPECT_EQ(form().topBar().port.BaudRate->currentText(), "9600") << "the record still applied";

    ASSERT_TRUE(terminal->FormClose());
    // The kept-aside copy holds the damaged bytes unchanged, under the name the harness's clock
    // gives.
    EXPECT_TRUE(readFile("Quorvane.ini.damaged-20240305-140307") == c.content);
    // The new file names /tmp/, the record's cut name, because nothing from the damaged ini was
    // applied.
    EXPECT_EQ(readFile("Quorvane.ini"),
              "[General]\nversion=1\n\n[Port]\nname=/tmp/\n" + kLineDefaults + kJournalDefaults);
    terminal.reset();
  }
}

TEST_F(SettingsIniRestartTest, AMissingFileIsNoErrorAndTheCloseMakesIt) {
  writeFile("ConfigTerminal", recordNaming("USB0"));
  start();
  EXPECT_TRUE(notifier.errors.isEmpty());
  EXPECT_EQ(form().topBar().port.ComPort->currentText(), "USB0");
  // A missing ini is neither an error nor created at start(); only FormClose writes it.
  EXPECT_FALSE(std::filesystem::exists("Quorvane.ini")) << "nothing written before the close";
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_EQ(readFile("Quorvane.ini"),
            "[General]\nversion=1\n\n[Port]\nname=USB0\n" + kLineDefaults + kJournalDefaults);
}

// stampsSincePrevious is set on the log view directly, without any control, and is saved under
// [Log].
TEST_F(SettingsIniRestartTest, StampsSinceTheEntryBeforeComeBackAfterARestart) {
  start();
  terminal->logView().setStampsSincePrevious(true);
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_NE(readFile("Quorvane.ini").find("[Log]\nstampsSincePrevious=true\n"), std::string::npos);
  terminal.reset();
  start();
  EXPECT_TRUE(terminal->logView().stampsSincePrevious());
}

TEST_F(SettingsIniRestartTest, TheLineEncodingComesBackAfterARestartAndAnUnknownWordFallsBack) {
  start();
  terminal->logView().setLineEncoding(LineEncoding::Utf8);
  ASSERT_TRUE(terminal->FormClose());
  EXPECT_NE(readFile("Quorvane.ini").find("\nencoding=utf-8\n"), std::string::npos);
  terminal.reset();
  start();
  EXPECT_EQ(terminal->logView().lineEncoding(), LineEncoding::Utf8);
  // The restored encoding also checks its menu action, not just the log view's state.
  EXPECT_TRUE(form().findChild<QAction*>("LineEncodingUtf8")->isChecked());
  terminal.reset();

  // An ini holding only [General] and [Line] is accepted. The unknown word koi8-r raises no error
  // and leaves Cp1251, the windows-1251 of kLineDefaults.
  writeFile("Quorvane.ini", "[General]\nversion=1\n[Line]\nencoding=koi8-r\n");
  start();
  EXPECT_TRUE(notifier.errors.isEmpty());
  EXPECT_EQ(terminal->logView().lineEncoding(), LineEncoding::Cp1251);
}

TEST_F(SettingsIniRestartTest, TheLineBarComesBackAfterARestartAndADamagedValueFallsBack) {
  start();
  LineBar& line = form().lineBar();
  // The ini stores words, not indices: parity index 4 is saved as space and flow-control index 2
  // as xon-xoff. On restart the boxes show their own text for these words.
  line.CBParity->setCurrentIndex(4);
  line.CBFlowControl->setCurrentIndex(2);
  line.BTDTR->setChecked(true);
  line.BTRTS->setChecked(true);
  line.BreakLength->setValue(1500);
  ASSERT_TRUE(terminal->FormClose());
  const std::string ini = readFile("Quorvane.ini");
  EXPECT_NE(ini.find("[Line]\nparity=space\nflowControl=xon-xoff\ndtr=true\nrts=true\nbreakMs=1500\n"),
            std::string::npos)
      << ini;
  terminal.reset();

  start();
  EXPECT_EQ(form().lineBar().CBParity->currentText(), "Пробел");
  EXPECT_EQ(form().lineBar().CBFlowControl->currentText(), "XON/XOFF");
  EXPECT_TRUE(form().lineBar().BTDTR->isChecked());
  EXPECT_TRUE(form().lineBar().BTRTS->isChecked());
  EXPECT_EQ(form().lineBar().BreakLength->value(), 1500);
  terminal.reset();

  // Each value damaged its own way: each falls back to what a new user has.
  const struct {
    const char* what;
    std::string line;
  } damaged[] = {
      {"words the program does not know",
       "parity=odd-ish\nflowControl=RTS/CTS\ndtr=1\nrts=yes\nbreakMs=fast\n"},
      {"out of range", "parity=\nflowControl= none\ndtr=\nrts=TRUE\nbreakMs=0\n"},
      {"too long a break", "breakMs=10001\n"},
      {"nothing stored", ""},
  };
  // Every damaged value falls back silently to index 0, unchecked DTR and RTS, and a 250 ms break.
  // That covers unknown words, wrong case, a leading space, a number for a flag, zero, and a break
  // of 10001 where 1500 is accepted.
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    writeFile("Quorvane.ini", "[General]\nversion=1\n[Line]\n" + c.line);
    start();
    EXPECT_TRUE(notifier.errors.isEmpty());
    EXPECT_EQ(form().lineBar().CBParity->currentIndex(), 0);
    EXPECT_EQ(form().lineBar().CBFlowControl->currentIndex(), 0);
    EXPECT_FALSE(form().lineBar().BTDTR->isChecked());
    EXPECT_FALSE(form().lineBar().BTRTS->isChecked());
    EXPECT_EQ(form().lineBar().BreakLength->value(), 250);
    terminal.reset();
  }
}

}  // namespace
