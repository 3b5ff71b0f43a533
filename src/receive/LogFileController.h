#pragma once
// LogFileController: mirroring the log into a file. The first click creates
// "LOG_<date and time>.txt" in the working directory and starts writing;
// later clicks pause ("Go Log") and resume ("Pause Log") into the same file,
// which stays open until shut-down. A file that cannot be created or written
// is reported once; mirroring then stops and the status line says so.

#include <QObject>
#include <string>
#include <string_view>

#include "receive/LogFile.h"

class Clock;
class FileStore;
class Notifier;
class QPushButton;
class QWidget;
struct StatusLines;

class LogFileController : public QObject {
  Q_OBJECT
 public:
  // StartLog is its button, STLog in `status` its status line; `window` is
  // where its error boxes open.
  LogFileController(QPushButton& StartLog, StatusLines& status, QWidget& window, Clock& clock,
                    Notifier& notifier, FileStore& files);

  void StartLogClick();
  // Writes one log entry while mirroring is on.
  void write(std::string_view entry);
  // Keeps one log entry, while mirroring is on, for the next flush().
  void gather(std::string_view entry);
  // Writes the gathered entries in one write.
  void flush();
  // Shut-down: closes the file if one was created.
  void close();

  bool LogFileActive() const { return m_active; }
  bool LogFileOpen() const { return m_file.isOpen(); }
  const std::string& LogFileName() const { return m_name; }

  // The status line under the macro grid, which the macro editor's hint
  // takes over while it is open.
  void setStatus(const QString& text);
  void setStatusShown(bool shown);

 private:
  QPushButton& m_startLog;
  StatusLines& m_status;
  QWidget& m_window;
  Clock& m_clock;
  Notifier& m_notifier;
  LogFile m_file;
  std::string m_name;
  bool m_active = false;  // writing; off, paused or stopped by an error otherwise
};
