// The test window in the whole program: "Файл команд" with a test file opens
// the window with the steps and leaves the command list alone; "Старт" runs
// them against the virtual device's script and marks each row with its
// verdict and answer, the progress bar counts the rounds' steps and the
// summary line ends the run; a file with a line not understood is told with
// its number and shows nothing.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <fstream>

#include "sending/TestRunController.h"
#include "sending/TestRunWindow.h"
#include "sending/TestRunner.h"
#include "support/E2eHarness.h"
#include "support/VirtualDevice.h"

namespace {

class TestRunWindowE2eTest : public E2eHarness {
 protected:
  void SetUp() override {
    device.addReply("AT\r", 0, "OK\r\n");
    device.addReply("ATI\r", 0, "ERROR\r\n");
    start();
    connectTo(device.path());
    ASSERT_TRUE(terminal->link().PortOpen());
  }

  void choose(const std::string& text) {
    std::ofstream(dir.file("steps.qvt"), std::ios::binary) << text;
    notifier.fileToChoose = QString::fromStdString(dir.file("steps.qvt"));
    form().macroPanel().commandFile.ButtonReadFile->click();
  }

  TestRunWindow& window() { return terminal->testRun().window(); }
  QString cell(int row, int column) { return window().Steps->item(row, column)->text(); }

  VirtualDevice device{{"", "script", ""}};
};

TEST_F(TestRunWindowE2eTest, RunsTheStepsAndMarksEachRow) {
  choose(
      "#!quorvane test\nset tail $0D\nname modem\nexpect contains OK\nsend AT\nexpect contains OK\nsend ATI\n"
      "timeout 200\nexpect contains OK\nsend AT+SILENT\n");
  ASSERT_TRUE(window().isVisible());
  EXPECT_EQ(form().macroPanel().commandFile.ButtonReadFile->text(), "Файл команд")
      << "no command list opened";
  ASSERT_EQ(window().Steps->rowCount(), 3);
  EXPECT_EQ(cell(0, TestRunWindow::kName), "modem");
  EXPECT_EQ(cell(1, TestRunWindow::kCommand), "ATI");
  EXPECT_EQ(cell(2, TestRunWindow::kExpect), "contains \"OK\"");

  window().Repeat->setValue(2);
  window().BTStart->click();
  EXPECT_FALSE(window().BTStart->isEnabled());
  ASSERT_TRUE(waitUntil([&] { return !terminal->testRun().runner().running(); }, 20000));
  EXPECT_EQ(cell(0, TestRunWindow::kVerdict), "PASS");
  EXPECT_EQ(cell(1, TestRunWindow::kVerdict), "FAIL");
  EXPECT_EQ(cell(1, TestRunWindow::kAnswer), "ERROR<0D><0A>");
  EXPECT_EQ(cell(2, TestRunWindow::kVerdict), "TIMEOUT");
  EXPECT_FALSE(cell(0, TestRunWindow::kFirstByte).isEmpty());
  EXPECT_EQ(window().Progress->maximum(), 6);
  EXPECT_EQ(window().Progress->value(), 6);
  EXPECT_TRUE(window().Summary->text().startsWith("Пройдено 2 из 6, не пройдено 4"))
      << window().Summary->text().toStdString();
  EXPECT_TRUE(window().BTStart->isEnabled());

  // Stopping at the first failure leaves the third step without a mark.
  window().Repeat->setValue(1);
  window().StopAtFailure->setChecked(true);
  window().BTStart->click();
  ASSERT_TRUE(waitUntil([&] { return !terminal->testRun().runner().running(); }, 20000));
  EXPECT_EQ(cell(1, TestRunWindow::kVerdict), "FAIL");
  EXPECT_EQ(cell(2, TestRunWindow::kVerdict), "");
  EXPECT_TRUE(window().Summary->text().startsWith("Пройдено 1 из 2"))
      << window().Summary->text().toStdString();
}

TEST_F(TestRunWindowE2eTest, AFileWithABadLineIsToldByItsNumberAndNothingIsShown) {
  choose("#!quorvane test\nsend AT\nexpect often\nsend AT\n");
  EXPECT_FALSE(window().isVisible());
  ASSERT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.errors[0].endsWith(
      "steps.qvt: строка 3: ожидание: any, contains, equals, regex, hex или nothing"))
      << notifier.errors[0].toStdString();
  EXPECT_EQ(device.received(), 0);
}

}  // namespace
