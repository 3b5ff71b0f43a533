// The answer times in the whole program against the virtual device's
// script over a pty: commands typed in the console are timed to the first
// byte and to the end of the answer, one row per command; a command with no
// answer counts once its wait is out; the table sorts, copies and resets.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "support/E2eHarness.h"
#include "support/VirtualDevice.h"
#include "timing/ResponseTimesController.h"
#include "timing/ResponseTimesModel.h"
#include "timing/ResponseTimesWindow.h"

namespace {

class ResponseTimesE2eTest : public E2eHarness {
 protected:
  void SetUp() override {
    device.addReply("AT\r", 30, "OK\r\n");
    device.addReply("ATI\r", 0, "Modem\r\n");
    start();
    connectTo(device.path());
    ASSERT_TRUE(terminal->link().PortOpen());
    form().responses().BTResponses->click();
    ASSERT_NE(window(), nullptr);
    window()->AnswerWait->setValue(300);
  }

  ResponseTimesWindow* window() { return terminal->responses().window(); }
  QAbstractItemModel* table() { return window()->Table->model(); }
  QString cell(int row, int column) { return table()->index(row, column).data().toString(); }
  // The row of the table that shows `command`; -1 when none does.
  int rowOf(const QString& command) {
    for (int r = 0; r < table()->rowCount(); ++r)
      if (cell(r, ResponseTimesModel::kCommand) == command) return r;
    return -1;
  }
  void typeAndSend(const QString& line) {
    form().consoleRow().MainStrCmd->setText(line);
    form().consoleRow().ButtonSend->click();
  }
  // Sends `line` and waits until the table counts it answered or unanswered.
  void exchange(const QString& line, int times) {
    for (int i = 0; i < times; ++i) {
      const long long before = handled(line);
      typeAndSend(line);
      ASSERT_TRUE(waitUntil([&] { return handled(line) > before; }, 5000)) << line.toStdString();
    }
  }
  // How often `line` was answered to its end or left unanswered so far.
  long long handled(const QString& line) {
    for (const ResponseTimes::Row& r : terminal->responses().times().rows())
      if (QString::fromLatin1(r.command) == line) return r.unanswered + r.answerEnd.count();
    return 0;
  }
  // Waits for the table to catch up with the times (it is brought up to
  // date a moment after a change).
  bool tableShows(int rows, const QString& summary) {
    return waitUntil([&] { return table()->rowCount() == rows && window()->Summary->text() == summary; });
  }

  VirtualDevice device{{"", "script", ""}};
};

TEST_F(ResponseTimesE2eTest, TimesEachCommandAndCountsTheUnanswered) {
  exchange("AT", 3);
  exchange("ATI", 2);
  exchange("ATZ", 1);  // the script does not answer it
  ASSERT_TRUE(tableShows(3, "Команд: 3, отправлено: 6, без ответа: 1"));

  const int at = rowOf("AT");
  const int ati = rowOf("ATI");
  const int atz = rowOf("ATZ");
  ASSERT_GE(at, 0);
  EXPECT_EQ(cell(at, ResponseTimesModel::kSent), "3");
  EXPECT_EQ(cell(at, ResponseTimesModel::kUnanswered), "0");
  // The device waits 30 ms before it answers AT: no time can be shorter.
  EXPECT_GE(cell(at, ResponseTimesModel::kShortest).toDouble(), 30.0);
  EXPECT_FALSE(
      table()->index(at, ResponseTimesModel::kHistogram).data(ResponseTimesModel::kHistogramRole).isNull());
  EXPECT_EQ(cell(ati, ResponseTimesModel::kSent), "2");
  EXPECT_EQ(cell(atz, ResponseTimesModel::kUnanswered), "1");
  EXPECT_EQ(cell(atz, ResponseTimesModel::kMedian), "");

  // To the end of the answer is never shorter than to its first byte.
  const double firstByte = cell(at, ResponseTimesModel::kShortest).toDouble();
  window()->ToAnswerEnd->click();
  EXPECT_GE(cell(at, ResponseTimesModel::kShortest).toDouble(), firstByte);

  // Sorted by the median going up: the unanswered ATZ (no median), the
  // quick ATI, then AT.
  window()->Table->sortByColumn(ResponseTimesModel::kMedian, Qt::AscendingOrder);
  EXPECT_EQ(cell(0, ResponseTimesModel::kCommand), "ATZ");
  EXPECT_EQ(cell(1, ResponseTimesModel::kCommand), "ATI");
  EXPECT_EQ(cell(2, ResponseTimesModel::kCommand), "AT");

  // Nothing selected: the whole table, in the order shown, under its headers.
  window()->BTCopy->click();
  const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(copied.size(), 4);
  EXPECT_EQ(copied[0], "Команда\tОтправлено\tБез ответа\tМин, мс\tМедиана, мс\t90%, мс\tМакс, мс");
  EXPECT_TRUE(copied[1].startsWith("ATZ\t1\t1\t")) << copied[1].toStdString();
  EXPECT_TRUE(copied[3].startsWith("AT\t3\t0\t")) << copied[3].toStdString();
  // One row selected: that row alone, by Ctrl+C in the table too.
  window()->Table->selectRow(1);
  QTest::keySequence(window()->Table, QKeySequence::Copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts).size(), 2);

  window()->BTReset->click();
  EXPECT_EQ(table()->rowCount(), 0);
  EXPECT_EQ(window()->Summary->text(), "Команд: 0, отправлено: 0, без ответа: 0");
  exchange("AT", 1);
  EXPECT_TRUE(tableShows(1, "Команд: 1, отправлено: 1, без ответа: 0"));
}

}  // namespace
