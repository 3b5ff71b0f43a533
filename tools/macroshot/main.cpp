// macroshot: pictures of the macro panel showing a list of sample macros,
// once in name mode and once in command mode, and optionally the editor:
// the panel with the fields in place of the buttons, and the full macro
// editor over it for the macro "Сигнал". With --command-file, a picture of
// the file view instead, with a sample command file loaded.
//   macroshot [--lang ru|en] NAMES.png COMMANDS.png [INPLACE.png FULL.png]
//   macroshot [--lang ru|en] --command-file FILE.png
// The program runs in a temporary folder on the test platform; the sample
// list goes into its store, as if read from "CmdConfig".
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "ShotLanguage.h"
#include "app/Language.h"
#include "app/Terminal.h"
#include "macros/MacroEditorController.h"
#include "macros/MacroHelpController.h"
#include "macros/MacroPanelController.h"
#include "platform/Cp1251.h"
#include "support/CmdConfigImage.h"
#include "support/RealPlatform.h"
#include "support/TempWorkDir.h"
#include "ui/TForm1.h"
#include "ui/TFormEditHelpCmd.h"

namespace {

struct Sample {
  const char* name;
  const char* command;
};

// A modem and a GPS receiver on one bench: short names, longer commands.
const Sample kSamples[] = {
    {"Проверка", "AT"},
    {"Версия", "AT+GMR"},
    {"Сигнал", "AT+CSQ"},
    {"Оператор", "AT+COPS?"},
    {"Сброс", "ATZ"},
    {"Эхо выкл", "ATE0"},
    {"IMEI", "AT+CGSN"},
    {"SIM", "AT+CPIN?"},
    {"Сеть", "AT+CREG?"},
    {"SMS текст", "AT+CMGF=1"},
    {"Баланс", "AT+CUSD=1,\"*100#\""},
    {"GPS вкл", "$PMTK101*32"},
    {"Частота 1 Гц", "$PMTK220,1000*1F"},
    {"Только RMC", "$PMTK314,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0*29"},
};

bool save(QWidget& window, const QString& path) {
  QApplication::processEvents();
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "macroshot: cannot write %s\n", qPrintable(path));
  return false;
}

// A bench script for a modem with a GPS receiver, one command per line.
const char* const kScript[] = {
    "AT",
    "ATE0",
    "AT+CPIN?",
    "AT+CSQ",
    "AT+CREG?",
    "AT+COPS?",
    "AT+CGATT=1",
    "AT+CGDCONT=1,\"IP\",\"internet\"",
    "AT+CGACT=1,1",
    "AT+CIFSR",
    "AT+CIPSTART=\"TCP\",\"192.168.0.10\",5000",
    "AT+CIPSEND=5",
    "$PMTK220,1000*1F",
    "$PMTK314,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0*29",
};

// The file view with the script loaded "После ответа", cyclic, the fourth
// command chosen.
int commandFileShot(const QString& picture) {
  TempWorkDir dir;
  cmdconfig::createIfMissing("CmdConfig");
  const std::string folder = dir.file("стенд");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/модем.txt";
  std::ofstream file(path, std::ios::binary);
  for (const char* line : kScript) file << line << "\r\n";
  file.close();

  RealPlatform platform;
  Terminal terminal(platform.services());
  terminal.finishStartUp();
  TForm1& form = terminal.form();
  form.logPanel().sendMode.RBAfterAns->click();
  platform.notifier.fileToChoose = QString::fromStdString(path);
  form.macroPanel().commandFile.ButtonReadFile->click();
  form.logPanel().sendMode.CiklSend->setChecked(true);
  form.macroPanel().commandFile.OldCmdList->setCurrentRow(3);
  form.show();
  return save(form, picture) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Language> language = takeLanguageOption(argc, argv);
  const bool fileView = argc == 3 && std::string(argv[1]) == "--command-file";
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr,
                 "usage: macroshot NAMES.png COMMANDS.png [INPLACE.png FULL.png]\n"
                 "       macroshot --command-file FILE.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  if (language) useLanguage(*language);
  if (fileView) return commandFileShot(QFileInfo(argv[2]).absoluteFilePath());
  // The program's folder becomes the working directory.
  const QString names = QFileInfo(argv[1]).absoluteFilePath();
  const QString commands = QFileInfo(argv[2]).absoluteFilePath();
  const QString inPlace = argc == 5 ? QFileInfo(argv[3]).absoluteFilePath() : QString();
  const QString full = argc == 5 ? QFileInfo(argv[4]).absoluteFilePath() : QString();
  TempWorkDir dir;
  cmdconfig::createIfMissing("CmdConfig");
  RealPlatform platform;
  Terminal terminal(platform.services());
  terminal.finishStartUp();
  MacroStore& store = terminal.macros();
  store.PutListName(1, Cp1251::fromUnicode("Модем и GPS"));
  int slot = 1;
  for (const Sample& s : kSamples) {
    store.PutCmdName(1, slot, Cp1251::fromUnicode(QString::fromUtf8(s.name)));
    store.PutCmdData(1, slot, Cp1251::fromUnicode(QString::fromUtf8(s.command)));
    // Down the first column, then the last, wide one.
    slot = slot == 8 ? 41 : slot + 1;
  }
  const char* const signalHelp[] = {"Уровень сигнала", "Ответ: +CSQ: rssi,ber", "rssi 0..31, 99 - неизвестно",
                                    "ber 0..7, 99 - неизвестно"};
  for (int j = 1; j <= 4; ++j)
    store.PutCmdHelp(1, 3, j, Cp1251::fromUnicode(QString::fromUtf8(signalHelp[j - 1])));
  terminal.macroPanel().ReadListCmd(1);

  TForm1& form = terminal.form();
  form.show();
  bool ok = save(form, names);
  form.macroPanel().macros.RbData->click();
  ok = ok && save(form, commands);
  if (ok && argc == 5) {
    form.macroPanel().macros.RBName->click();
    form.macroPanel().macros.EditAllCmd->click();
    QLineEdit* field = form.macroPanel().macros.MacroEdits[2];
    field->setFocus();
    terminal.macroHelp().ShowHelpAsFocus(3);
    ok = save(form, inPlace);
    // The full editor opens modally: the notifier takes its picture from
    // inside, drawn centred over the main window.
    TFormEditHelpCmd& editor = terminal.fullEditor();
    platform.notifier.onModal = [&] {
      editor.show();
      editor.Edits[4]->setFocus();
      editor.Edits[4]->setText(QString::fromUtf8("Пример: +CSQ: 21,0"));
      QApplication::processEvents();
      QPixmap picture(form.size());
      form.render(&picture);
      QPainter painter(&picture);
      const QPoint at((form.width() - editor.width()) / 2, (form.height() - editor.height()) / 2);
      painter.drawPixmap(at, editor.grab());
      painter.setPen(Qt::darkGray);
      painter.drawRect(QRect(at, editor.size()).adjusted(0, 0, -1, -1));
      ok = picture.save(full);
      editor.close();
    };
    terminal.macroEditor().ShowWindowEdtHelp(3);
  }
  return ok ? 0 : 1;
}
