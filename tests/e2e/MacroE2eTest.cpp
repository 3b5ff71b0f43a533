// A macro from the file on disk, clicked in the "При выборе" send mode,
// arrives at a real pseudo-terminal with the console's tail.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>

#include "support/CmdConfigImage.h"
#include "support/E2eHarness.h"
#include "support/PtyPair.h"

namespace {

using MacroE2eTest = E2eHarness;

TEST_F(MacroE2eTest, AMacroClickedOnChoiceArrivesAtTheDevice) {
  std::string file = cmdconfig::soundFile();
  cmdconfig::putText(file, cmdconfig::nameAt(1, 17), "ping");
  cmdconfig::putText(file, cmdconfig::commandAt(1, 17), "AT+PING");
  std::ofstream("CmdConfig", std::ios::binary) << file;

  PtyPair device;
  start();
  connectTo(device.slavePath());
  ASSERT_TRUE(terminal->link().PortOpen());
  form().logPanel().sendMode.RBSel->click();
  ASSERT_EQ(form().macroPanel().macros.MacroButtons[16]->text(), "ping");

  form().macroPanel().macros.MacroButtons[16]->click();
  EXPECT_EQ(device.receive(8, 5000), "AT+PING\r");
  EXPECT_TRUE(form().consoleRow().MainStrCmd->text().isEmpty()) << "the console line is left alone";
  EXPECT_TRUE(notifier.messages.isEmpty());
  EXPECT_TRUE(notifier.errors.isEmpty());
}

}  // namespace
