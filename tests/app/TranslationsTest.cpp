// The program in English: the translation is complete (every text the
// sources mark has a finished English text, with the same placeholders, and
// nothing left over), and switching the language changes what the windows,
// the toolkit-free texts and the toolkit's own buttons say, and back.

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "app/Language.h"
#include "serial/OpenFailureText.h"
#include "support/ChildProcess.h"
#include "support/TerminalHarness.h"
#include "ui/ConsoleRow.h"

namespace {

const QString kTsFile = QStringLiteral(QV_SOURCE_DIR "/translations/quorvane_en.ts");

struct Message {
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty
};
using Messages = std::map<std::pair<QString, QString>, Message>;  // by context and source

// Each source and translation is filed under the most recent context <name> seen before it. A
// repeated pair of context and source keeps the last translation.
Messages readTs(const QString& path) {
  Messages messages;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  QString context;
  QString source;
  while (!xml.atEnd()) {
    // Only start tags matter here; readElementText consumes each element's text and its end tag.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      Message message;
      message.type = xml.attributes().value("type").toString();
      message.translation = xml.readElementText();
      messages[{context, source}] = message;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// Collects each % followed by one digit. For example, "%1 of %2 bytes" gives {%1, %2}. A repeated
// marker counts once, and "%10" counts as "%1".
std::set<QString> placeholders(const QString& text) {
  std::set<QString> found;
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1].isDigit()) found.insert(text.mid(i, 2));
  return found;
}

TEST(TranslationTest, EveryTextHasAFinishedEnglishTextWithTheSamePlaceholders) {
  const Messages messages = readTs(kTsFile);
  // Requiring more than 100 entries guards against a file that failed to parse and left the map
  // nearly empty.
  ASSERT_GT(messages.size(), 100u);
  for (const auto& [key, message] : messages) {
    const std::string where = (key.first + " | " + key.second).toStdString();
    // An empty type means the entry is finished; unfinished, vanished or obsolete entries fail.
    EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << ": " << where;
    EXPECT_FALSE(message.translation.trimmed().isEmpty()) << where;
    EXPECT_EQ(placeholders(message.translation), placeholders(key.second)) << where;
  }
}

// lupdate over the sources, as the build's update_translations runs it, into
// a fresh file: it finds exactly the texts the repository's file translates.
TEST(TranslationTest, TheFileHoldsExactlyTheTextsTheSourcesMark) {
  TempWorkDir dir;
  // Builds the command line from the build's lupdate path and options, with output going to a new
  // file in a temporary folder.
  std::vector<std::string> args{QV_LUPDATE_PATH};
  for (const QString& option : QStringLiteral(QV_LUPDATE_OPTIONS).split(' ', Qt::SkipEmptyParts))
    args.push_back(option.toStdString());
  const std::string fresh = dir.file("fresh_en.ts");
  args.insert(args.end(), {"-silent", QV_SOURCE_DIR "/src", "-ts", fresh});
  // HOME is set to the temporary folder, and the run is given a timeout of 120000.
  const ProgramResult run = runProgram(args, {"HOME=" + dir.path()}, 120000);
  ASSERT_TRUE(run.finished && run.exitCode == 0) << run.out << run.err;

  std::set<std::pair<QString, QString>> marked;
  for (const auto& [key, message] : readTs(QString::fromStdString(fresh))) marked.insert(key);
  std::set<std::pair<QString, QString>> translated;
  for (const auto& [key, message] : readTs(kTsFile)) translated.insert(key);
  // The check runs both ways: every marked text must be translated, and every translated text must
  // still be marked.
  for (const auto& key : marked)
    EXPECT_TRUE(translated.count(key))
        << "not in the .ts: " << (key.first + " | " + key.second).toStdString();
  for (const auto& key : translated)
    EXPECT_TRUE(marked.count(key)) << "left over: " << (key.first + " | " + key.second).toStdString();
}

class LanguageSwitchTest : public TerminalHarness {
 protected:
  // Restores Russian after each test, even a failed one, so the tests that follow see the Russian
  // texts they expect.
  void TearDown() override { useLanguage(Language::Russian); }
};

TEST_F(LanguageSwitchTest, EnglishWindowsAndTextsReadEnglishAndRussianComesBack) {
  PortFailure failure;
  failure.path = "/dev/ttyUSB0";
  failure.text = "Device or resource busy";

  // The language is set before start(), so the window is built with it.
  ASSERT_TRUE(useLanguage(Language::English));
  start();
  EXPECT_EQ(form().consoleRow().ButtonSend->text(), "Send");
  const std::string english = "The port would not open.\nDevice: /dev/ttyUSB0";
  // Only the opening lines are compared; the full text continues past them.
  EXPECT_EQ(openFailureText(failure).substr(0, english.size()), english);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancel");
  // Destroying the terminal before switching back makes the next start build a new window in
  // Russian.
  terminal.reset();

  useLanguage(Language::Russian);
  start();
  EXPECT_EQ(form().consoleRow().ButtonSend->text(), "Отправить");
  const std::string russian = "Что-то не открывается порт.\nУстройство: /dev/ttyUSB0";
  EXPECT_EQ(openFailureText(failure).substr(0, russian.size()), russian);
  QDialogButtonBox inRussian(QDialogButtonBox::Cancel);
  EXPECT_EQ(inRussian.button(QDialogButtonBox::Cancel)->text(), "Отмена");
}

}  // namespace
