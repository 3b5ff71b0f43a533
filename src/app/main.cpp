// Quorvane: a terminal for one serial port at a time. Keeps its data files
// in its working directory: the current one when started from a shell, a
// folder of its own when started from the menu (--own-data-dir), or the
// folder given with --data-dir. --port NAME [--baud N] connects to a port
// at start. --run FILE runs a test file against the port with no window
// (app/TestRunCommand.h). --lang ru|en chooses the language over the one
// kept in Quorvane.ini and the locale's (app/LanguageChoice.h).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/ConsoleNotifier.h"
#include "app/DataFolder.h"
#include "app/JournalExportCommand.h"
#include "app/Language.h"
#include "app/LanguageChoice.h"
#include "app/ProgramIcon.h"
#include "app/SettingsIni.h"
#include "app/Terminal.h"
#include "app/TestRunCommand.h"
#include "platform/FolderSetup.h"
#include "platform/Notifier.h"
#include "platform/PosixFileStore.h"
#include "platform/SystemPlatform.h"
#include "sending/TestFile.h"
#include "serial/ConnectionController.h"
#include "ui/TForm1.h"

namespace {

// The command line, described once for both looks at it.
struct CommandLine {
  QCommandLineParser parser;
  const QCommandLineOption dataDir{"data-dir", "Keep the data files and logs in DIR (created if missing).",
                                   "DIR"};
  const QCommandLineOption ownDataDir{
      "own-data-dir",
      "Keep the data files and logs in $XDG_DATA_HOME/quorvane (~/.local/share/quorvane), as the menu entry "
      "does."};
  const QCommandLineOption exportJournal{
      "export-journal", "Write the journal FILE to the standard output as the log shows it, and exit.",
      "FILE"};
  const QCommandLineOption hex{"hex", "With --export-journal: received bytes in HEX."};
  const QCommandLineOption stamps{"stamps", "With --export-journal: each entry with its time."};
  const QCommandLineOption since{
      "since-previous", "With --export-journal: each entry with the time since the entry before (+s.us)."};
  const QCommandLineOption separation{
      "separation", "With --export-journal: cut packets after MS milliseconds of quiet (0 to 100000).", "MS",
      "0"};
  const QCommandLineOption csv{"csv",
                               "With --export-journal: CSV rows of time, direction, bytes in hex and text."};
  const QCommandLineOption utf8{
      "utf8", "With --export-journal: the line's text is UTF-8 (without it, Windows-1251)."};

  const QCommandLineOption port{
      "port",
      "Open the port NAME at start, as if typed and connected: a local device (USB0, "
      "/dev/ttyACM0) or a port on the network (HOST:PORT, rfc2217://HOST:PORT).",
      "NAME"};
  const QCommandLineOption baud{"baud", "With --port: the rate in baud, N.", "N"};
  const QCommandLineOption run{
      "run",
      "Run the test FILE against the port of --port with no window: one line per step, exit 0 when all "
      "passed, 1 when one failed, 2 on an error.",
      "FILE"};
  const QCommandLineOption repeat{"repeat", "With --run: run the steps N times (0: until ended).", "N", "1"};
  const QCommandLineOption junit{"junit", "With --run: write the results as JUnit XML to FILE.", "FILE"};
  const QCommandLineOption journal{"journal", "With --run: keep the journal of the run."};
  const QCommandLineOption lang{
      "lang",
      "The language of the window and the messages: ru or en (else Quorvane.ini's, else the locale's).",
      "LANG"};

  CommandLine() {
    parser.setApplicationDescription("Terminal for one serial port at a time.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(dataDir);
    parser.addOption(ownDataDir);
    parser.addOption(port);
    parser.addOption(baud);
    parser.addOption(lang);
    parser.addOptions({exportJournal, hex, stamps, since, separation, csv, utf8});
    parser.addOptions({run, repeat, junit, journal});
  }

  // --run: the request, or an error text.
  std::optional<TestRunRequest> runRequest(QString& error) const {
    TestRunRequest request;
    request.file = parser.value(run).toLocal8Bit().toStdString();
    request.port = parser.value(port);
    request.baud = parser.value(baud).trimmed();
    request.journal = parser.isSet(journal);
    bool number = false;
    request.repeat = parser.value(repeat).toInt(&number);
    if (request.port.isEmpty())
      error = QCoreApplication::translate("main", "--run: нужен порт, --port NAME");
    else if (!number || request.repeat < 0)
      error = QCoreApplication::translate("main", "--repeat: ожидается целое число от 0");
    else if (!request.baud.isEmpty() && request.baud.toInt() <= 0)
      error = QCoreApplication::translate("main", "--baud: ожидается целое положительное число бод");
    if (!error.isEmpty()) return std::nullopt;
    // Taken before the data folder becomes the working directory.
    if (parser.isSet(junit))
      request.junit = QFileInfo(parser.value(junit)).absoluteFilePath().toLocal8Bit().toStdString();
    return request;
  }

  // --export-journal: the request, or an error text.
  std::optional<JournalExportRequest> exportRequest(QString& error) const {
    JournalExportRequest request;
    request.path = parser.value(exportJournal).toLocal8Bit().toStdString();
    request.look.mode = parser.isSet(hex) ? OutputMode::Hex : OutputMode::Ascii;
    request.look.stamps = parser.isSet(stamps) || parser.isSet(since);
    request.look.sincePrevious = parser.isSet(since);
    request.look.csv = parser.isSet(csv);
    request.look.encoding = parser.isSet(utf8) ? LineEncoding::Utf8 : LineEncoding::Cp1251;
    bool number = false;
    request.look.separationMs = parser.value(separation).toInt(&number);
    if (!number || request.look.separationMs < 0 || request.look.separationMs > 100000) {
      error = QCoreApplication::translate("main", "--separation: ожидается число миллисекунд от 0 до 100000");
      return std::nullopt;
    }
    return request;
  }
};

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// --lang's language; false when it names none.
bool languageAsked(const CommandLine& commandLine, std::optional<Language>& asked) {
  asked = std::nullopt;
  if (!commandLine.parser.isSet(commandLine.lang)) return true;
  asked = languageNamed(commandLine.parser.value(commandLine.lang).toStdString());
  return asked.has_value();
}

// The language before the data folder is known (its Quorvane.ini may say
// another): the command line's, else the locale's.
Language languageAtStart(std::optional<Language> asked,
                         const std::optional<Language>& stored = std::nullopt) {
  return chooseLanguage(asked, stored, {env("LC_ALL"), env("LC_MESSAGES"), env("LANG")});
}

// The language kept in the data folder's Quorvane.ini, if it names one.
std::optional<Language> storedLanguage(FileStore& files) {
  const SettingsIni::Values values = SettingsIni::load(files).values;
  return languageNamed(SettingsIni::kLanguageWords[values.choice(SettingsIni::kLanguage)]);
}

// Puts the program in the language the command line, the data folder's
// settings and the locale choose, once in the data folder.
void useChosenLanguage(std::optional<Language> asked, FileStore& files) {
  const Language language = languageAtStart(asked, storedLanguage(files));
  if (language != languageAtStart(asked)) useLanguage(language);
}

// Makes the data folder the working directory. False with `error` set when
// it cannot be; `created` tells a folder made now.
bool enterDataFolder(const CommandLine& commandLine, QString& error, bool& created) {
  DataFolder::Request request;
  if (commandLine.parser.isSet(commandLine.dataDir))
    request.dataDir = commandLine.parser.value(commandLine.dataDir).toLocal8Bit().toStdString();
  request.ownFolder = commandLine.parser.isSet(commandLine.ownDataDir);
  const std::string folder = DataFolder::choose(request, {env("XDG_DATA_HOME"), env("HOME")});
  created = false;
  if (folder.empty()) return true;
  const FolderSetup::Prepared prepared = FolderSetup::prepare(folder);
  const QString name = QString::fromLocal8Bit(folder);
  if (!prepared.ok || !QDir::setCurrent(name)) {
    error = prepared.ok
                ? QCoreApplication::translate("main", "Папка для файлов программы недоступна: %1").arg(name)
                : QCoreApplication::translate("main", "Папка для файлов программы недоступна: %1 (%2)")
                      .arg(name, QString::fromLocal8Bit(prepared.error));
    return false;
  }
  created = prepared.created;
  return true;
}

void sayError(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// --run: the whole program assembled, its window never shown.
int runHeadless(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) sayError(text);
  });
  QApplication app(argc, argv);
  CommandLine commandLine;
  QString error;
  if (!commandLine.parser.parse(QApplication::arguments())) {
    sayError(commandLine.parser.errorText());
    return 2;
  }
  std::optional<Language> asked;
  if (!languageAsked(commandLine, asked)) {
    sayError("--lang: ru or en");
    return 2;
  }
  useLanguage(languageAtStart(asked));
  std::optional<TestRunRequest> request = commandLine.runRequest(error);
  if (!request) {
    sayError(error);
    return 2;
  }
  PosixFileStore files;
  TestPlan plan;
  if (const int code = readTestPlan(files, request->file, plan, stderr); code >= 0) return code;
  bool created = false;
  if (!enterDataFolder(commandLine, error, created)) {
    sayError(error);
    return 2;
  }
  useChosenLanguage(asked, files);
  SystemPlatform system;
  ConsoleNotifier notifier(stderr);
  Terminal terminal({system.portFactory(), system.ports(), system.clock(), system.sleeper(), system.pointer(),
                     notifier, system.files()});
  return runTestPlan(terminal, plan, *request, stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName("Quorvane");
  QApplication::setApplicationVersion(QV_VERSION);
  QApplication::setDesktopFileName("org.quorvane.Quorvane");

  // --help and --version answer without a display. The toolkit's own options
  // (-platform, -style) are not known yet, so this first look is lenient.
  {
    CommandLine early;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    early.parser.parse(arguments);
    if (early.parser.isSet(early.run)) return runHeadless(argc, argv);
    if (early.parser.isSet(early.exportJournal)) {
      QCoreApplication core(argc, argv);
      early.parser.process(core);
      std::optional<Language> asked;
      if (!languageAsked(early, asked)) {
        std::fprintf(stderr, "--lang: ru or en\n");
        return 2;
      }
      useLanguage(languageAtStart(asked));
      QString error;
      const std::optional<JournalExportRequest> request = early.exportRequest(error);
      if (!request) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 2;
      }
      PosixFileStore files;
      return exportJournal(files, *request, stdout, stderr);
    }
    if (early.parser.isSet("help") || early.parser.isSet("version")) {
      QCoreApplication core(argc, argv);
      if (early.parser.isSet("version")) early.parser.showVersion();
      early.parser.showHelp();
    }
  }

  QApplication app(argc, argv);
  app.setWindowIcon(programIcon());
  CommandLine commandLine;
  commandLine.parser.process(app);
  std::optional<Language> asked;
  if (!languageAsked(commandLine, asked)) {
    std::fprintf(stderr, "--lang: ru or en\n");
    return EXIT_FAILURE;
  }
  useLanguage(languageAtStart(asked));
  const QString portName = commandLine.parser.value(commandLine.port);
  const QString baud = commandLine.parser.value(commandLine.baud).trimmed();
  if (!baud.isEmpty() && (baud.toInt() <= 0 || portName.isEmpty())) {
    std::fprintf(stderr, "%s\n",
                 portName.isEmpty() ? "--baud needs --port" : "--baud takes a positive whole number of baud");
    return EXIT_FAILURE;
  }

  SystemPlatform system;
  Notifier& notifier = system.notifier();
  bool newFolder = false;
  QString folderError;
  if (!enterDataFolder(commandLine, folderError, newFolder)) {
    notifier.error(nullptr, folderError);
    return EXIT_FAILURE;
  }
  useChosenLanguage(asked, system.files());

  Terminal terminal({system.portFactory(), system.ports(), system.clock(), system.sleeper(), system.pointer(),
                     notifier, system.files()});
  if (newFolder) terminal.showDataFolder(QDir::currentPath());

  // Start-up has put the window where it was left, or centred it.
  terminal.form().show();
  // After the settings' own port, as the user would: typed, then Connect.
  if (!portName.isEmpty())
    QTimer::singleShot(0, &terminal.form(), [&] { terminal.connection().connectTo(portName, baud); });
  return QApplication::exec();
}
