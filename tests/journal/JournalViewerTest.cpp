// "Журнал…" opens a journal in a window of its own, spelt as the log would
// have spelt it with the look chosen there, and saves it as text or CSV.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/JournalExportCommand.h"
#include "journal/JournalController.h"
#include "journal/JournalViewWindow.h"
#include "journal/JournalViewer.h"
#include "platform/PosixFileStore.h"
#include "receive/ReceiveController.h"
#include "support/EventPump.h"
#include "support/TerminalHarness.h"
#include "ui/LogWindow.h"

namespace {

class JournalViewerTest : public TerminalHarness {
 protected:
  void SetUp() override {
    start();
    form().topBar().port.ComPort->setCurrentText("USB0");
    form().topBar().port.BTConnect->click();
    ASSERT_TRUE(terminal->link().PortOpen());
    terminal->receive().setRxIdleTimeoutMs(10);
    // Answers, one with letters of the second half of the code page, a
    // line sent between them, and bytes that are no text.
    arrive("OK\r\n", 20);
    form().consoleRow().AddStrCmd->clear();
    typeAndEnter("AT+GMR");
    arrive("\xC2\xE5\xF0\xF1\xE8\xFF: 1.2", 3);
    arrive(std::string("\x00\x1B\r", 3), 30);
    arrive("tail", 30);
    path = terminal->journal().currentPath();
  }

  void arrive(const std::string& bytes, int quietMs) {
    port.incoming = bytes;
    tickAfter(1);
    for (int i = 0; i < quietMs; ++i) tickAfter(1);
  }

  JournalViewer& viewer() { return terminal->journalViewer(); }
  JournalViewWindow& window() { return *viewer().window(); }
  QString shownInViewer() { return window().View->toPlainText(); }

  // Waits for the pass under way (and the look change before it) to end.
  bool settle() {
    runEventsUntil([] { return false; }, 2 * JournalViewer::kLookDelayMs);
    return runEventsUntil([&] { return !viewer().busy(); });
  }

  // The journal as the command line spells it, in UTF-8.
  std::string exported(const ExportLook& look) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    PosixFileStore store;
    EXPECT_EQ(exportJournal(store, {path, look}, out, stderr), 0);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
  }

  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::string path;
};

// Opened while it is still being written, the journal shows up to now, in
// the main log's look, and is spelt again whenever the look changes.
TEST_F(JournalViewerTest, TheWindowShowsTheJournalAsTheLogDidAndSpellsItAgainOnAChange) {
  notifier.fileToChoose = QString::fromStdString(path);
  form().journalView().BTJournal->click();
  ASSERT_NE(viewer().window(), nullptr);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().Separation->value(), 10);
  ASSERT_TRUE(settle());
  const LogWindow* log = form().logViews().MainWindow;
  EXPECT_EQ(shownInViewer().toStdString(), log->toPlainText().toStdString());
  ASSERT_EQ(window().View->blockCount(), log->blockCount());
  for (int i = 0; i < log->blockCount(); ++i) EXPECT_EQ(window().View->lineTone(i), log->lineTone(i)) << i;

  const struct {
    const char* what;
    std::function<void()> change;
    ExportLook look;
  } cases[] = {
      {"HEX", [&] { window().ViewHex->click(); }, {OutputMode::Hex, false, 10, {}, false}},
      {"stamps", [&] { window().ViewTime->click(); }, {OutputMode::Hex, true, 10, {}, false}},
      {"stamps since the entry before",
       [&] { window().ViewSince->click(); },
       {OutputMode::Hex, true, 10, {}, false, true}},
      {"the time of day again", [&] { window().ViewSince->click(); }, {OutputMode::Hex, true, 10, {}, false}},
      {"a longer separation",
       [&] { window().Separation->setValue(50); },
       {OutputMode::Hex, true, 50, {}, false}},
      {"a filter", [&] { window().ViewFilter->setText("4F"); }, {OutputMode::Hex, true, 50, "4F", false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ASSERT_TRUE(settle());
    std::string expected = exported(c.look);
    if (!expected.empty()) expected.pop_back();  // the file's last line end
    EXPECT_EQ(shownInViewer().toUtf8().toStdString(), expected);
  }
  EXPECT_EQ(window().Progress->value(), window().Progress->maximum());
}

// The saved file holds the whole journal in the window's look, in UTF-8,
// and takes the place of a file of that name.
TEST_F(JournalViewerTest, TheExportSavesTheWholeJournalAsTextOrCsv) {
  viewer().open(path);
  ASSERT_TRUE(settle());
  for (const bool csv : {false, true}) {
    SCOPED_TRACE(csv ? "CSV" : "text");
    const std::string out = std::filesystem::absolute("saved.out").string();
    std::ofstream(out) << std::string(100000, 'x');
    viewer().exportTo(out, csv);
    ASSERT_TRUE(settle());
    const std::string expected = exported({OutputMode::Ascii, false, 10, {}, csv});
    EXPECT_EQ(contents(out), expected);
    EXPECT_NE(expected.find("Версия"), std::string::npos);
    EXPECT_EQ(window().Status->text(), QString::fromStdString("Сохранено: " + out));
  }
  EXPECT_TRUE(notifier.errors.isEmpty()) << notifier.errors.join('\n').toStdString();
}

TEST_F(JournalViewerTest, AFileThatCannotBeShownSaysWhy) {
  std::ofstream("notes.txt") << "not a journal at all, just some words\n";
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"missing.qvj", "Нет такого файла: missing.qvj"},
      {"notes.txt", "Это не журнал обмена: notes.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    viewer().open(c.file);
    ASSERT_TRUE(settle());
    EXPECT_EQ(window().Status->text().toStdString(), c.says);
  }
}

}  // namespace
