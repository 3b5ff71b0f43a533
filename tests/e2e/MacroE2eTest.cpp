// A macro from the file on disk, clicked in the "При выборе" send mode,
// arrives at a real pseudo-terminal with the console's tail.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <fstream>

#include "support/CmdConfigImage.h"
#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "transmit/PortWriter.h"
#include "ui/LogWindow.h"

namespace {

class MacroE2eTest : public E2eHarness {
 protected:
  // The first list's macro `number` (1..) holds `command` under `name` in
  // the file on disk; the program starts, connects to the device and sends
  // on choice.
  void connectWithMacro(PtyPair& device, int number, const std::string& name, const std::string& command) {
    std::string file = cmdconfig::soundFile();
    cmdconfig::putText(file, cmdconfig::nameAt(1, number), name);
    cmdconfig::putText(file, cmdconfig::commandAt(1, number), command);
    std::ofstream("CmdConfig", std::ios::binary) << file;
    start();
    connectTo(device.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
    form().logPanel().sendMode.RBSel->click();
  }
};

TEST_F(MacroE2eTest, AMacroClickedOnChoiceArrivesAtTheDevice) {
  PtyPair device;
  connectWithMacro(device, 17, "ping", "AT+PING");
  ASSERT_EQ(form().macroPanel().macros.MacroButtons[16]->text(), "ping");

  form().macroPanel().macros.MacroButtons[16]->click();
  EXPECT_EQ(device.receive(8, 5000), "AT+PING\r");
  EXPECT_TRUE(form().consoleRow().MainStrCmd->text().isEmpty()) << "the console line is left alone";
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_TRUE(notifier.errors.isEmpty());
}

// A macro that works the line, on a pseudo-terminal, which has no modem
// lines: its bytes arrive in order, the refusal is reported once, and the
// window runs on through the macro's wait.
TEST_F(MacroE2eTest, AMacroWithLineActionsSendsItsBytesOnAPtyAndSaysOnceThatTheLinesAreNotThere) {
  const std::string macro = "[DTR=0][RTS=1]AT[WAIT=500]+RST[RTS=0]";
  PtyPair device;
  connectWithMacro(device, 3, "reset", macro);

  int ticksInTheWait = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (terminal->portWriter().waitingFor() == PortWriter::Wait::Hold) ++ticksInTheWait;
  });
  ticker.start();
  form().macroPanel().macros.MacroButtons[2]->click();
  EXPECT_EQ(device.receive(2, 5000), "AT");
  EXPECT_FALSE(terminal->portWriter().idle()) << "the rest waits";
  ASSERT_TRUE(waitUntil([&] { return terminal->portWriter().idle(); }, 5000));
  ticker.stop();
  EXPECT_EQ(device.receive(5, 5000), "+RST\r");
  EXPECT_GT(ticksInTheWait, 5) << "the event loop ran during the wait";

  const QStringList log = form().logViews().MainWindow->toPlainText().split('\n');
  ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
  EXPECT_EQ(log[0], QString::fromStdString(macro));
  EXPECT_TRUE(log[1].startsWith("Не выполнено: DTR=0 — строка «" + QString::fromStdString(macro) +
                                "»: порт этого не поддерживает"))
      << log[1].toStdString();
  EXPECT_EQ(form().macroPanel().status.StaticText3->text(), "TX: 7 RX: 0");
}

}  // namespace
