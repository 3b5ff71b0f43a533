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
// commandFileShown tells the macro panel when the view opens and closes
// (it hides its list chooser and grid controls meanwhile) and the layout
// that the file's path wants the wider name line. It owns the command file
// controls (ui/MacroPanel): "Файл команд" and the command list. A file
// that begins with the test header ("#!quorvane test", TestFile.h) is not
// loaded as commands: testFileChosen hands it to the test window.

#include <QObject>
#include <QString>

class ConsoleController;
class FileStore;
class Notifier;
class QWidget;
class SendModeController;
struct CommandFileControls;
class TransmitController;

class CommandFileController : public QObject {
  Q_OBJECT
 public:
  // `window` is where its notices and the file chooser open.
  CommandFileController(CommandFileControls& controls, QWidget& window, SendModeController& sendModes,
                        ConsoleController& console, TransmitController& transmit, FileStore& files,
                        Notifier& notifier);

  void ButtonReadFileClick();
  // The command in row `row` of OldCmdList.
  void OldCmdListClick(int row);
  bool fileViewOpen() const { return m_fileView; }
  // "Файл команд" gives way to the macro editor's buttons while it is open.
  void setFileButtonShown(bool shown);

 signals:
  // `path` is the file's, empty on closing.
  void commandFileShown(bool shown, const QString& path);
  // The file chosen begins with the test header: it is not loaded here.
  void testFileChosen(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openFileView();
  void closeFileView();
  void showFileView();

  CommandFileControls& m_controls;
  QWidget& m_window;
  SendModeController& m_sendModes;
  ConsoleController& m_console;
  TransmitController& m_transmit;
  FileStore& m_files;
  Notifier& m_notifier;
  bool m_fileView = false;
  QString m_lastChosen;
};
