#pragma once
// ConsoleController: the console line MainStrCmd and the tail field
// AddStrCmd with their keys, the "Отправить" button, the history drop-down
// FastOldCmd (as wide as the console line) and the checksum-template
// drop-down LBTail with the arrows Str1 and Str2 that open and close them,
// and the tail's reset when the output mode changes ("$0D" for ASCII,
// empty for HEX). It owns the console row (ui/ConsoleRow); the others
// reach the line through it.
//
// Console keys: Enter sends and empties the line when the port is open,
// Ctrl+Enter sends and keeps it, Esc empties it, releasing Down opens the
// history. Tail keys: Enter does nothing, Esc empties it, releasing Down opens
// the templates. A drop-down closes on a choice, on Esc, or when it loses
// the focus; choosing copies, never sends.
// A file dropped on the console line is not text for it: the line is left
// alone and fileDropped() names the file (the file sender takes it). Text
// dropped on it goes in as ever.

#include <QObject>
#include <QString>
#include <string>

#include "receive/OutputMode.h"

class CommandHistory;
class SerialLink;
struct ConsoleRow;
class TransmitController;
class QListWidget;
class QLineEdit;

class ConsoleController : public QObject {
  Q_OBJECT
 public:
  ConsoleController(ConsoleRow& row, TransmitController& transmit, CommandHistory& history, SerialLink& link);

  void ButtonSendClick();
  // Hands the console line, as it stands, to the send path.
  void sendConsoleLine();
  // Records a line the send path accepted, from whatever source; refreshes
  // the history drop-down while HistoryShown is on.
  void recordSentLine(const std::string& line);
  // Refills the history drop-down, newest first, nothing selected.
  void ReadOldCmd();
  // Run whenever the button becomes selected (never for a click on the
  // button already selected).
  void RBASCIIClick();
  void RBHEXClick();
  // The output mode became `mode`: RBASCIIClick or RBHEXClick.
  void outputModeSelected(OutputMode mode);
  // The arrows over the fields' right ends: open the drop-down, or close it.
  void Str1Click();
  void Str2Click();
  // Opens a drop-down under its field with the focus in it.
  void openHistory();
  void openTemplates();

  // The console line: a macro or a command of a file put in it, with the
  // focus, and the tail as the send path takes it.
  void putLine(const QString& text);
  void focusLine();
  void focusSendButton();
  std::string tailText() const;

  // While on (a command file was closed), every recorded line also
  // refreshes the history drop-down.
  void setHistoryShown(bool shown) { m_historyShown = shown; }
  bool HistoryShown() const { return m_historyShown; }

 signals:
  // A local file was dropped on the console line.
  void fileDropped(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool consoleKey(QEvent* event);
  // A drag of a local file over the console line, or its drop.
  bool fileDrop(QEvent* event);
  bool tailKey(QEvent* event);
  bool dropDownKey(QListWidget* list, QLineEdit* field, QEvent* event);
  void choose(QListWidget* list, QLineEdit* field);
  void closeDropDown(QListWidget* list, QLineEdit* field);
  void followConsoleWidth();

  ConsoleRow& m_row;
  TransmitController& m_transmit;
  CommandHistory& m_history;
  SerialLink& m_link;
  bool m_historyShown = false;
  bool m_widthPending = false;
};
