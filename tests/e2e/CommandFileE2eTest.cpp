// A command file sent to a real pseudo-terminal: the virtual device answers
// each line, and the after-answer mode walks a three-line file one command
// per answer, ending with the notice or going round with CiklSend; the
// periodic mode sends about once per period, counted over seconds;
// "Команда из файла" steps through the file; the macro panel returns when
// the file view closes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "receive/ReceiveController.h"
#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "support/VirtualDevice.h"
#include "ui/LogWindow.h"

namespace {

const QString kAllSent = QStringLiteral("Все команды отправлены");

class CommandFileE2eTest : public E2eHarness {
 protected:
  void connectAndLoad(const std::string& devicePath, const std::string& commands) {
    start();
    // The answer is one packet however the pty hands it over.
    terminal->receive().setRxIdleTimeoutMs(20);
    connectTo(devicePath);
    ASSERT_TRUE(terminal->link().PortOpen());
    std::ofstream(dir.file("commands.txt"), std::ios::binary) << commands;
    notifier.fileToChoose = QString::fromStdString(dir.file("commands.txt"));
    form().macroPanel().commandFile.ButtonReadFile->click();
    ASSERT_EQ(form().macroPanel().commandFile.ButtonReadFile->text(), "Макросы");
  }
  // The sent commands in the order the log shows them (answers left out).
  QStringList sentInLog() const {
    QStringList sent;
    for (const QString& line : terminal->form().logViews().MainWindow->toPlainText().split('\n'))
      if (line.startsWith('C')) sent << line.trimmed();
    return sent;
  }
};

TEST_F(CommandFileE2eTest, AfterAnswerWalksTheFileOneCommandPerAnswerAndStopsWithTheNotice) {
  VirtualDevice device({{}, "answer", "OK"});
  connectAndLoad(device.path(), "C1\r\nC2\r\nC3\r\n");
  form().logPanel().sendMode.RBAfterAns->click();
  form().macroPanel().commandFile.SendStart->click();

  ASSERT_TRUE(waitUntil([&] { return notifier.messages.contains(kAllSent); }, 10000))
      << "log:\n"
      << sentInLog().join(' ').toStdString();
  // Nothing follows the notice while the device stays quiet.
  waitUntil([] { return false; }, 300);
  EXPECT_EQ(device.received(), 9);
  EXPECT_EQ(sentInLog(), (QStringList{"C1", "C2", "C3"}));
  EXPECT_EQ(terminal->form().logViews().MainWindow->toPlainText().count("OK"), 3);
  EXPECT_EQ(notifier.messages, QStringList{kAllSent});
}

TEST_F(CommandFileE2eTest, AfterAnswerWithCiklSendGoesRoundAgain) {
  VirtualDevice device({{}, "answer", "OK"});
  connectAndLoad(device.path(), "C1\nC2\nC3\n");
  form().logPanel().sendMode.RBAfterAns->click();
  form().logPanel().sendMode.CiklSend->setChecked(true);
  form().macroPanel().commandFile.SendStart->click();

  ASSERT_TRUE(waitUntil([&] { return sentInLog().size() >= 7; }, 10000));
  form().logPanel().sendMode.RBManual->click();  // ends the chain: answers no longer send
  waitUntil([] { return false; }, 200);
  EXPECT_EQ(sentInLog().mid(0, 7), (QStringList{"C1", "C2", "C3", "C1", "C2", "C3", "C1"}));
  EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(CommandFileE2eTest, PeriodicSendingKeepsAboutOnePerPeriodOverSeconds) {
  VirtualDevice device({{}, "silent", {}});
  std::string commands;
  for (int i = 100; i < 300; ++i)
    commands.append("C").append(std::to_string(i)).append("\n");  // 5 bytes on the wire each
  connectAndLoad(device.path(), commands);
  form().logPanel().sendMode.PeriodTX->setText("100");
  form().logPanel().sendMode.RBPeriod->click();
  ASSERT_TRUE(waitUntil([&] { return device.received() >= 5; }, 5000));
  const long first = device.received();
  constexpr int kRunMs = 3000;
  waitUntil([] { return false; }, kRunMs);
  const long sends = (device.received() - first) / 5;
  RecordProperty("sends", static_cast<int>(sends));
  // More than the period passes between sends, and a tick comes about
  // every millisecond: a few percent fewer than 30, never more.
  EXPECT_GE(sends, 18) << "far fewer sends than periods";
  EXPECT_LE(sends, 31) << "more sends than periods";
  form().logPanel().sendMode.RBManual->click();
}

TEST_F(CommandFileE2eTest, CommandFromFileStepsThroughTheFileAndTheMacrosComeBack) {
  PtyPair device;
  connectAndLoad(device.slavePath(), "C1\nC2\nC3\n");
  ASSERT_EQ(form().macroPanel().commandFile.OldCmdList->count(), 3);
  for (const char* expected : {"C1\r", "C2\r", "C3\r"}) {
    form().macroPanel().commandFile.SendStart->click();
    EXPECT_EQ(device.receive(3, 5000), expected);
  }
  form().macroPanel().commandFile.SendStart->click();
  EXPECT_EQ(notifier.messages, QStringList{kAllSent});
  form().macroPanel().commandFile.SendStart->click();
  EXPECT_EQ(device.receive(3, 5000), "C1\r");

  form().macroPanel().commandFile.ButtonReadFile->click();
  EXPECT_EQ(form().macroPanel().commandFile.ButtonReadFile->text(), "Файл команд");
  EXPECT_TRUE(form().macroPanel().commandFile.OldCmdList->isHidden());
  EXPECT_FALSE(form().macroPanel().macros.CBLists->isHidden());
  EXPECT_FALSE(form().macroPanel().macros.MacroButtons[0]->isHidden());
  EXPECT_FALSE(form().macroPanel().macros.EditAllCmd->isHidden());
  EXPECT_TRUE(form().macroPanel().commandFile.SendStart->isHidden());

  // The console line is the source again.
  form().consoleRow().MainStrCmd->setText("LINE");
  form().consoleRow().ButtonSend->click();
  EXPECT_EQ(device.receive(5, 5000), "LINE\r");
  EXPECT_TRUE(notifier.errors.isEmpty());
}

}  // namespace
