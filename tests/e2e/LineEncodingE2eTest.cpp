// The line's text encoding over a real pseudo-terminal: typed text reaches
// the device in the chosen encoding, and UTF-8 from the device shows in the
// log window and the log file whole, however the writes cut it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <string>

#include "receive/LogFileController.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "support/E2eHarness.h"
#include "support/FileContents.h"
#include "support/PtyPair.h"
#include "ui/LineBar.h"
#include "ui/LogWindow.h"

namespace {

class LineEncodingE2eTest : public E2eHarness {
 protected:
  void connectDevice(PtyPair& device, LineEncoding encoding) {
    start();
    terminal->logView().setLineEncoding(encoding);
    connectTo(device.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
    terminal->receive().setRxIdleTimeoutMs(50);
    form().topBar().log.StartLog->click();
    ASSERT_TRUE(terminal->logFile().LogFileActive());
  }
  bool logged(int n) { return form().logPanel().stats.LRead->text() == QStringLiteral("Read: %1").arg(n); }
  std::string logFile() const { return readFile(dir.file(terminal->logFile().LogFileName())); }
  QString shown() { return form().logViews().MainWindow->toPlainText(); }
};

TEST_F(LineEncodingE2eTest, TypedTextReachesTheDeviceInTheChosenEncoding) {
  const struct {
    const char* name;
    LineEncoding encoding;
    QString tail;
    QString line;
    std::string bytes;
  } cases[] = {
      {"UTF-8 Cyrillic and an emoji", LineEncoding::Utf8, "$0D", QStringLiteral("Привет 😀"),
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80\r"},
      {"UTF-8 in the tail, escapes still bytes", LineEncoding::Utf8, QStringLiteral("ё$FF"), "a",
       "a\xD1\x91\xFF"},
      {"Windows-1251 as ever", LineEncoding::Cp1251, "$0D", QStringLiteral("Привет №"),
       "\xCF\xF0\xE8\xE2\xE5\xF2 \xB9\r"},
  };
  PtyPair device;
  connectDevice(device, LineEncoding::Cp1251);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    terminal->logView().setLineEncoding(c.encoding);
    form().consoleRow().AddStrCmd->setText(c.tail);
    form().consoleRow().MainStrCmd->setText(c.line);
    QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return);
    EXPECT_EQ(device.receive(c.bytes.size(), 5000), c.bytes);
    // The log shows the line as typed.
    EXPECT_TRUE(shown().contains(c.line)) << shown().toStdString();
  }
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(LineEncodingE2eTest, Utf8SplitAcrossTwoWritesShowsWholeInTheWindowAndTheFile) {
  PtyPair device;
  connectDevice(device, LineEncoding::Utf8);
  const std::string emoji = "\xF0\x9F\x98\x80";
  // The first write ends half-way through the emoji; the gap ends its packet.
  device.send("Пр" + emoji.substr(0, 2));
  ASSERT_TRUE(waitUntil([&] { return logged(1); }));
  device.send(emoji.substr(2) + "ет\xFF\r\n");
  ASSERT_TRUE(waitUntil([&] { return logged(2); }));

  EXPECT_EQ(shown(), QStringLiteral("Пр\n😀ет\uFFFD"));
  EXPECT_EQ(logFile(), "Пр\r\n" + emoji + "ет\xEF\xBF\xBD\r\r\n");
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(LineEncodingE2eTest, SwitchingWhileConnectedSpellsTheWindowAgainAndReadsWhatComesNext) {
  PtyPair device;
  connectDevice(device, LineEncoding::Cp1251);
  device.send("Привет\r\n");
  ASSERT_TRUE(waitUntil([&] { return logged(1); }));
  // Read as Windows-1251, each UTF-8 byte is a character of its own.
  EXPECT_EQ(shown().size(), 12);

  // The line bar's button, as the user would switch.
  QPushButton* button = terminal->form().lineBar().BTEncoding;
  EXPECT_EQ(button->text(), "1251");
  button->click();
  EXPECT_EQ(button->text(), "UTF-8");
  ASSERT_TRUE(waitUntil([&] { return shown() == QStringLiteral("Привет"); })) << shown().toStdString();
  device.send("мир\r\n");
  ASSERT_TRUE(waitUntil([&] { return logged(2); }));
  EXPECT_EQ(shown(), QStringLiteral("Привет\nмир"));
  // The file keeps each entry as it was written when it came.
  EXPECT_EQ(logFile(), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\r\nмир\r\r\n");
}

}  // namespace
