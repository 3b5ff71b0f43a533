// formshot: renders the main window and the port-closed picture window to
// PNG files, to look at the layout without running the whole program.
// Usage: formshot [--lang ru|en] [--wider PIXELS] [--topic N] MAIN.png OPENPORT.png [EDITOR.png [INFO.png]]
//        formshot --appearance MONITOR.png AQUA.png LIME.png
//        formshot --line-bar BAR.png
// The second form runs the whole program in a temporary folder, with a few
// log lines, and shows the monitor layout and two colour schemes as the
// "M" and "Colors" buttons make them.
// The help lines get the start-up topic, or with --topic the help topic of
// the N-th hover control (0 "Connect" .. 12 "Циклическая отправка из файла",
// 13..19 the line bar's),
// so the Cyrillic text can be checked for clipping; --wider widens the main
// window to show the adaptive layout. --line-bar connects the whole program
// to a pseudo-terminal of its own and shows the line bar as it stands then
// (the lines a pty does not have greyed), with the hint of DTR under it.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "ShotLanguage.h"
#include "app/Language.h"
#include "app/Terminal.h"
#include "assist/AppearanceController.h"
#include "assist/HelpTopics.h"
#include "platform/Notifier.h"
#include "platform/SystemPlatform.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"
#include "ui/TFormEditHelpCmd.h"
#include "ui/TInfo.h"
#include "ui/TOpenPortError.h"
#include "vdevice/PtyEnd.h"

namespace {

bool save(QWidget& window, const char* path) {
  window.show();
  QApplication::processEvents();
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "formshot: cannot write %s\n", path);
  return false;
}

// The program's notices would wait for a click: a picture needs none.
class SilentNotifier : public Notifier {
 public:
  void message(QWidget*, const QString&) override {}
  void error(QWidget*, const QString&) override {}
  void showModal(QDialog*) override {}
  QString openFile(QWidget*, const QString&) override { return {}; }
  QString saveFile(QWidget*, const QString&, const QString&) override { return {}; }
  QString chooseFolder(QWidget*, const QString&) override { return {}; }
};

// The whole program on the real platform, started in the current folder,
// its notices silent.
struct WholeProgram {
  SystemPlatform system;
  SilentNotifier notifier;
  Terminal terminal{{system.portFactory(), system.ports(), system.clock(), system.sleeper(), system.pointer(),
                     notifier, system.files()}};
  WholeProgram() { terminal.finishStartUp(); }
};

// The whole program in a folder of its own: the monitor layout, then the
// third and fourth colour schemes.
int appearanceShots(char** paths) {
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    std::fprintf(stderr, "formshot: no temporary folder\n");
    return 1;
  }
  WholeProgram program;
  Terminal& terminal = program.terminal;
  TForm1& form = terminal.form();
  const char* lines[] = {
      " [ 12:00:01:015 > ] AT+GMR",   " [ 12:00:01:042 < ] 1.14.2 build 7",     " [ 12:00:01:043 < ] OK",
      " [ 12:00:02:510 > ] AT+CSQ",   " [ 12:00:02:531 < ] +CSQ: 21,0",         " [ 12:00:02:532 < ] OK",
      " [ 12:00:04:002 > ] AT+COPS?", " [ 12:00:04:090 < ] +COPS: 0,0,\"NET\"", " [ 12:00:04:091 < ] OK",
  };
  for (const char* line : lines) form.logViews().MainWindow->appendPlainText(QString::fromUtf8(line));
  form.consoleRow().MainStrCmd->setText("AT+COPS?");
  form.logPanel().clock.TextTime->setText("12:00:05");

  AppearanceController& appearance = terminal.appearance();
  appearance.MonDialogClick();
  bool ok = save(form, paths[0]);
  appearance.MonDialogClick();
  for (int press = 0; press < 3; ++press) appearance.BTPalitraClick();  // aqua
  ok = ok && save(form, paths[1]);
  appearance.BTPalitraClick();  // lime on black
  ok = ok && save(form, paths[2]);
  form.hide();
  QDir::setCurrent(QDir::tempPath());
  return ok ? 0 : 1;
}

// The line bar connected to a pty, and the hint its greyed DTR shows, drawn
// below it as the tooltip would stand.
int lineBarShot(const char* path) {
  // Named before the program moves into its own folder.
  const QString target = QFileInfo(QString::fromLocal8Bit(path)).absoluteFilePath();
  QTemporaryDir folder;
  PtyEnd device("");
  if (!folder.isValid() || !QDir::setCurrent(folder.path()) || !device.plug()) {
    std::fprintf(stderr, "formshot: no temporary folder or pty\n");
    return 1;
  }
  WholeProgram program;
  Terminal& terminal = program.terminal;
  TForm1& form = terminal.form();
  form.topBar().port.ComPort->setCurrentText(QString::fromStdString(device.publicPath()));
  form.show();
  form.topBar().port.BTConnect->click();
  QApplication::processEvents();
  const LineBar& bar = form.lineBar();
  const QPixmap strip = bar.LinePanel->grab();
  const QString hint = bar.BTDTR->toolTip();
  const QFontMetrics metrics(QToolTip::font());
  const QRect box(bar.BTDTR->x() + 8, strip.height() + 2, metrics.horizontalAdvance(hint) + 8,
                  metrics.height() + 4);
  QPixmap shot(strip.width(), box.bottom() + 4);
  shot.fill(form.palette().color(QPalette::Window));
  QPainter painter(&shot);
  painter.drawPixmap(0, 0, strip);
  painter.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  painter.setBrush(QToolTip::palette().color(QPalette::ToolTipBase));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setFont(QToolTip::font());
  painter.drawText(box, Qt::AlignCenter, hint);
  painter.end();
  form.hide();
  QDir::setCurrent(QDir::tempPath());
  if (shot.save(target)) return 0;
  std::fprintf(stderr, "formshot: cannot write %s\n", path);
  return 1;
}

struct Options {
  int wider = 0;   // the main window this much wider than designed
  int topic = -1;  // the help topic of a hover control instead of the introduction
};

// Takes the leading options out of argv.
Options takeOptions(int& argc, char** argv) {
  Options options;
  int next = 1;
  while (next + 1 < argc) {
    const std::string_view flag = argv[next];
    if (flag == "--wider")
      options.wider = std::atoi(argv[next + 1]);
    else if (flag == "--topic")
      options.topic = std::atoi(argv[next + 1]);
    else
      break;
    next += 2;
  }
  argc -= next - 1;
  for (int i = 1; i < argc; ++i) argv[i] = argv[i + next - 1];
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Language> language = takeLanguageOption(argc, argv);
  if (argc == 5 && std::string_view(argv[1]) == "--appearance") {
    QApplication app(argc, argv);
    if (language) useLanguage(*language);
    return appearanceShots(argv + 2);
  }
  if (argc == 3 && std::string_view(argv[1]) == "--line-bar") {
    QApplication app(argc, argv);
    if (language) useLanguage(*language);
    return lineBarShot(argv[2]);
  }
  const Options options = takeOptions(argc, argv);
  if (argc < 3 || options.topic < -1 || options.topic >= static_cast<int>(kControlTopicCount)) {
    std::fprintf(
        stderr,
        "usage: formshot [--wider PIXELS] [--topic 0..%zu] MAIN.png OPENPORT.png [EDITOR.png [INFO.png]]\n"
        "       formshot --appearance MONITOR.png AQUA.png LIME.png\n"
        "       formshot --line-bar BAR.png\n",
        kControlTopicCount - 1);
    return 2;
  }
  QApplication app(argc, argv);
  if (language) useLanguage(*language);

  TForm1 form;
  const HelpTopic topic = options.topic < 0 ? HelpTopic::OutHelpHelp : static_cast<HelpTopic>(options.topic);
  const HelpPage& page = helpPage(topic);
  for (size_t k = 0; k < kHelpPageLines; ++k)
    form.macroPanel().macros.HelpLabels[k]->setText(
        QString::fromUtf8(page[k].data(), static_cast<qsizetype>(page[k].size())));
  for (int i = 0; i < TForm1::kMacroCount; ++i)
    form.macroPanel().macros.MacroButtons[i]->setText(
        (language == Language::English ? QString("Command %1") : QString("Команда %1")).arg(i + 1));

  form.logPanel().clock.TextTime->setText("23:59:59");
  form.macroPanel().macros.CBLists->addItem("[1]");
  form.topBar().port.ComPort->addItem("USB0");
  form.logPanel().stats.LSend->setText("Send: 2147483647");
  form.logPanel().stats.MinTimeWait->setText("MIN_T_W:  2147483647");

  TOpenPortError openPortError;
  TFormEditHelpCmd editor;
  TInfo info;

  form.resize(TForm1::kClientWidth + options.wider, TForm1::kClientHeight);
  bool ok = save(form, argv[1]) && save(openPortError, argv[2]);
  if (ok && argc > 3) ok = save(editor, argv[3]);
  if (ok && argc > 4) ok = save(info, argv[4]);
  return ok ? 0 : 1;
}
