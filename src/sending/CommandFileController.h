#pragma once
// CommandFileController: the command file view over the macro panel.
// ButtonReadFile "Файл команд" asks for a file (through the Notifier, so
// the dialog never blocks a test and never changes the working directory),
// reads it (CommandFile) and shows its commands in OldCmdList, the path in
// STListName, "Команда из файла" (SendStart) and CiklSend in place of the
// list controls and the editor button; the same button, now "Макросы",
// closes the view again. A click on a command sends it in "При выборе" and
// copies it into the console line in every other mode; it never moves the
// scheduler's place in the file.
//
// The commands themselves belong to the scheduler (SendModeController); the
// list only shows them. Loading a file clears HistoryShown and starts the
// scheduler at the first command; closing sets HistoryShown and returns the
// scheduler to the console line. A file that cannot be read leaves the view
// open with an empty list and the system's text in the error box; one of
// 500 lines or more keeps what was read and says "Большой файл".
// commandFileShown tells the macro panel when the view opens and closes.

#include <QObject>
#include <QString>

class ConsoleController;
class FileStore;
class Notifier;
class SendModeController;
class TForm1;
class TransmitController;

class CommandFileController : public QObject {
  Q_OBJECT
 public:
  CommandFileController(TForm1& form, SendModeController& sendModes, ConsoleController& console,
                        TransmitController& transmit, FileStore& files, Notifier& notifier);

  void ButtonReadFileClick();
  // The command in row `row` of OldCmdList.
  void OldCmdListClick(int row);
  bool fileViewOpen() const { return m_fileView; }

 signals:
  void commandFileShown(bool shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openFileView();
  void closeFileView();
  void showFileView(const QString& path);

  TForm1& m_form;
  SendModeController& m_sendModes;
  ConsoleController& m_console;
  TransmitController& m_transmit;
  FileStore& m_files;
  Notifier& m_notifier;
  bool m_fileView = false;
  QString m_lastChosen;
  // The hint STListName had in the macro view, given back on closing.
  QString m_nameHint;
};
