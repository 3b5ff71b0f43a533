// The journal spelt out again shows what the log window showed, when the
// look is the one the window had all along.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>

#include "app/JournalExportCommand.h"
#include "journal/JournalController.h"
#include "platform/PosixFileStore.h"
#include "receive/ReceiveController.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

class JournalRerenderTest : public TerminalHarness {
 protected:
  // Scripted traffic: answers in pieces, some closer than the separation
  // time and some farther apart, a line sent in the middle of an answer,
  // bytes that are no text, a long burst.
  void script() {
    terminal->receive().setRxIdleTimeoutMs(10);
    port.incoming = "OK";
    tickAfter(1);
    port.incoming = "\r\n";
    tickAfter(4);
    tickAfter(20);
    port.incoming = "part";
    tickAfter(1);
    form().consoleRow().AddStrCmd->clear();
    typeAndEnter("AT+GMR");
    port.incoming = std::string("ial\x00\x1B\xFF\r", 8);
    tickAfter(3);
    tickAfter(30);
    port.incoming = std::string(1700, 'z');
    tickAfter(1);
    tickAfter(50);
    port.incoming = "\n";
    tickAfter(1);
    tickAfter(50);
    port.incoming = "tail";
    tickAfter(2);
    tickAfter(50);
  }
};

TEST_F(JournalRerenderTest, TheExportOfTheJournalIsTheLogWindowsText) {
  for (const bool hex : {false, true}) {
    SCOPED_TRACE(hex ? "HEX" : "ASCII");
    std::filesystem::remove_all("journal");
    start();
    if (hex) form().logPanel().output.RBHEX->click();
    form().topBar().port.ComPort->setCurrentText("USB0");
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    const std::string path = terminal->journal().currentPath();
    script();
    const QString shown = form().logViews().MainWindow->toPlainText();
    form().topBar().port.BTConnect->click();  // Disconnect: the journal is closed

    JournalExportRequest request{path, {hex ? OutputMode::Hex : OutputMode::Ascii, false, 10, {}, false}};
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    PosixFileStore files;
    ASSERT_EQ(exportJournal(files, request, out, stderr), 0);
    std::fclose(out);
    const QString exported = QString::fromUtf8(text, static_cast<qsizetype>(size));
    std::free(text);
    EXPECT_EQ(exported.toStdString(), (shown + "\n").toStdString());
    terminal.reset();
  }
}

}  // namespace
