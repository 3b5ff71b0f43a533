/*
 * Drives the log-file mirror from the StartLog button. The first start creates a file named from
 * the clock; later clicks only toggle m_active, and the file stays open. While active, each record
 * that ends a packet and each notice is spelt into the LogFile's waiting lines. flush() writes
 * them; on failure it switches mirroring off and reports the error in the status line and in an
 * error box. close() flushes before closing, so lines gathered since the last flush still reach
 * the file.
 */
#include "receive/LogFileController.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "platform/Notifier.h"
#include "receive/LogEntry.h"
#include "receive/LogView.h"
#include "ui/MacroPanel.h"

LogFileController::LogFileController(QPushButton& StartLog, StatusLines& status, QWidget& window,
                                     const LogView& look, Clock& clock, Notifier& notifier, FileStore& files)
    : m_startLog(StartLog),
      m_status(status),
      m_window(window),
      m_look(look),
      m_clock(clock),
      m_notifier(notifier),
      m_file(files) {
  connect(&m_startLog, &QPushButton::clicked, this, &LogFileController::StartLogClick);
}

void LogFileController::StartLogClick() {
  // Pausing keeps the file open and m_name unchanged, so the next click resumes writing into the
  // same file.
  if (m_active) {
    m_startLog.setText("Go Log");
    setStatus(QCoreApplication::translate("LogFileController", "Запись в файл лога приостановлена (%1)")
                  .arg(Cp1251::toUnicode(m_name)));
    m_active = false;
    return;
  }
  if (!m_file.isOpen()) {
    const std::string name = ::LogFileName(m_clock.now());
    if (FileResult created = m_file.create(name); !created.ok) {
      // Nothing was created: stay off, so the next click tries again.
      const QString error = QString::fromLocal8Bit(created.error);
      setStatus(
          QCoreApplication::translate("LogFileController", "Не удалось создать файл лога %1").arg(error));
      m_notifier.error(&m_window, error);
      return;
    }
    m_name = name;
  }
  m_startLog.setText("Pause Log");
  m_active = true;
  setStatus(QCoreApplication::translate("LogFileController", "Лог записывается в файл %1")
                .arg(Cp1251::toUnicode(m_name)));
}

void LogFileController::traffic(const TrafficRecord& record) {
  if (!m_active || !record.packetEnd) return;
  // The file keeps the time of day, whatever the window's stamps count.
  LogLook look = m_look.look();
  // Only the kind of stamp is overridden. Mode, time stamps, filter and encoding still follow the
  // window, and no StampsSince is passed.
  look.sincePrevious = false;
  // The controller passes its own decoder, so a UTF-8 character split between packets is held here
  // apart from the window's decoder.
  if (logEntry(record, look, m_entry, nullptr, &m_decoder)) m_file.add(m_entry);
}

void LogFileController::notice(std::string_view text) {
  if (m_active) m_file.add(noticeText(text, m_look.lineEncoding(), m_notice));
}

void LogFileController::flush() {
  const FileResult written = m_file.flush();
  if (written.ok) return;
  // Stop before reporting: the error box runs a nested event loop in which
  // more entries may arrive, and each must not fail again.
  m_active = false;
  m_startLog.setText("Go Log");
  const QString error = QString::fromLocal8Bit(written.error);
  setStatus(
      QCoreApplication::translate("LogFileController", "Запись в файл лога остановлена из-за ошибки (%1)")
          .arg(error));
  m_notifier.error(&m_window, error);
}

void LogFileController::close() {
  flush();
  m_active = false;
  m_file.close();
}

void LogFileController::setStatus(const QString& text) {
  m_status.STLog->setText(text);
}

void LogFileController::setStatusShown(bool shown) {
  m_status.STLog->setVisible(shown);
}
