#pragma once
// LogFileController: mirroring the log into a file, a view of the
// TrafficLog. The first click creates "LOG_<date and time>.txt" in the
// working directory and starts writing; later clicks pause ("Go Log") and
// resume ("Pause Log") into the same file, which stays open until
// shut-down. While writing, every record that ends a packet is spelt as the
// log window spells it (the output mode, VisTime and the window's filter:
// the file holds the entries the window shows), and so is every notice,
// in the line's encoding (in UTF-8 the file is UTF-8 text throughout).
// A burst's lines reach the file in one write when the TrafficLog flushes.
// A file that cannot be created or written is reported once; mirroring
// then stops and the status line says so.

#include <QObject>
#include <string>
#include <string_view>

#include "receive/LogFile.h"
#include "receive/TrafficLog.h"
#include "records/LineText.h"

class Clock;
class FileStore;
class LogView;
class Notifier;
class QPushButton;
class QWidget;
struct StatusLines;

class LogFileController : public QObject, public TrafficView {
  Q_OBJECT
 public:
  // StartLog is its button, STLog in `status` its status line; `window` is
  // where its error boxes open; `look` the view whose spelling the file
  // follows.
  LogFileController(QPushButton& StartLog, StatusLines& status, QWidget& window, const LogView& look,
                    Clock& clock, Notifier& notifier, FileStore& files);

  void StartLogClick();
  void traffic(const TrafficRecord& record) override;
  void notice(std::string_view text) override;
  // Writes the gathered lines in one write.
  void flush() override;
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
  const LogView& m_look;
  Clock& m_clock;
  Notifier& m_notifier;
  LogFile m_file;
  std::string m_name;
  std::string m_entry;   // the entry being spelt, its storage reused
  std::string m_notice;  // a notice in the line's encoding
  // A character cut by the end of a packet, held for the next (UTF-8).
  linetext::Utf8Decoder m_decoder;
  bool m_active = false;  // writing; off, paused or stopped by an error otherwise
};
