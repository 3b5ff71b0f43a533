#pragma once
// MacroEditorFixture: the real window over a "CmdConfig" with a few macros
// in list 1 (a modem's), plus the pointer and key actions the macro editor
// tests share. Events are sent straight to the controls, as the window
// system would deliver them, so nothing depends on a pointer or a focus.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest/QTest>

#include <fstream>
#include <string>

#include "support/CmdConfigImage.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"

class MacroEditorFixture : public TerminalHarness {
 protected:
  // A 151-character description line: the longest the file holds.
  static std::string longLine() {
    std::string line(140, 'd');
    return line += "-end-of-151";
  }

  void SetUp() override {
    using namespace cmdconfig;
    std::string file = soundFile();
    putText(file, listNameAt(1), "Modem");
    putText(file, nameAt(1, 3), "version");
    putText(file, commandAt(1, 3), "AT+GMR");
    putText(file, nameAt(1, 5), "signal");
    putText(file, commandAt(1, 5), "AT+CSQ");
    putText(file, helpAt(1, 5, 1), "Signal quality");
    putText(file, helpAt(1, 5, 2), "answers +CSQ: rssi,ber");
    putText(file, helpAt(1, 5, 12), longLine());
    std::ofstream("CmdConfig", std::ios::binary) << file;
  }

  // The text of a short string of the file on disk.
  static std::string fileText(size_t at) {
    const std::string file = readFile("CmdConfig");
    if (file.size() <= at) return "<no such byte>";
    return file.substr(at + 1, static_cast<unsigned char>(file[at]));
  }

  static void send(QWidget* widget, QEvent::Type type, Qt::MouseButton button = Qt::NoButton) {
    const QPointF at(4, 4);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  static void pointerOver(QWidget* widget) { send(widget, QEvent::MouseMove); }
  static void doubleClick(QWidget* widget) { send(widget, QEvent::MouseButtonDblClick, Qt::LeftButton); }
  // Types as a user would, one key after another.
  static void type(QLineEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }

  QStringList helpLines() {
    QStringList lines;
    for (QLabel* line : form().macroPanel().macros.HelpLabels) lines << line->text();
    return lines;
  }

  QLineEdit* edit(int k) { return form().macroPanel().macros.MacroEdits[k - 1]; }
  QPushButton* button(int k) { return form().macroPanel().macros.MacroButtons[k - 1]; }
  void toggleEditor() { form().macroPanel().macros.EditAllCmd->click(); }
  // Ends the program and starts it again in the same folder.
  void restart() {
    terminal.reset();
    notifier.clear();
    start();
  }
};
