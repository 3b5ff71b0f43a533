// PosixSerialPort: the line's own signals. DTR and RTS, a break, and the
// device's modem lines (CTS, DSR, DCD, RI) with the watch for their changes.
// Every one of them needs a tty with modem lines; a pseudo-terminal has
// none and gets ENOTTY, answered as "not supported".
#include <sys/ioctl.h>

#include <cerrno>

#include <QTimer>

#include "platform/ModemControl.h"
#include "platform/ModemWatch.h"
#include "platform/PosixSerialPort.h"

PortAnswer PosixSerialPort::setDtr(bool on) {
  if (m_fd < 0) return systemFailure(EBADF);
  return modem::setLine(m_fd, TIOCM_DTR, on);
}

PortAnswer PosixSerialPort::setRts(bool on) {
  if (m_fd < 0) return systemFailure(EBADF);
  return modem::setLine(m_fd, TIOCM_RTS, on);
}

PortAnswer PosixSerialPort::sendBreak(int milliseconds) {
  if (m_fd < 0) return systemFailure(EBADF);
  if (milliseconds <= 0) return systemFailure(EINVAL);
  // A pty takes TIOCSBRK and does nothing: a line without modem lines has
  // no break to send either.
  if (PortAnswer lines = modem::control(m_fd); !lines) return lines;
  if (ioctl(m_fd, TIOCSBRK) != 0) return modem::answerFor(errno);
  m_breaking = true;
  // The line is let go from the event loop; the caller does not wait.
  if (!m_breakEnd) {
    m_breakEnd = std::make_unique<QTimer>();
    m_breakEnd->setSingleShot(true);
    QObject::connect(m_breakEnd.get(), &QTimer::timeout, [this] { endBreak(); });
  }
  m_breakEnd->start(milliseconds);
  return PortAnswer::done();
}

void PosixSerialPort::endBreak() {
  if (m_breakEnd) m_breakEnd->stop();
  if (!m_breaking) return;
  m_breaking = false;
  if (m_fd >= 0) ioctl(m_fd, TIOCCBRK);
}

PortAnswer PosixSerialPort::modemLines(ModemLines& lines) {
  if (m_fd < 0) return systemFailure(EBADF);
  return modem::read(m_fd, lines);
}

PortAnswer PosixSerialPort::watchModemLines(std::function<void(const ModemLines&)> changed) {
  m_modemWatch.reset();
  if (!changed) return PortAnswer::done();
  if (m_fd < 0) return systemFailure(EBADF);
  if (PortAnswer lines = modem::control(m_fd); !lines) return lines;
  if (m_modemWaitRefused) return *m_modemWaitRefused;
  const int fd = m_fd;
  m_modemWatch =
      std::make_unique<ModemWatch>(ModemWatch::Calls{[fd] { return modem::waitForChange(fd); },
                                                     [fd] {
                                                       ModemLines lines;
                                                       modem::read(fd, lines);
                                                       return lines;
                                                     },
                                                     std::move(changed),
                                                     [this](int error) {
                                                       // A driver that cannot wait says so once; a device
                                                       // that went away ends the watch quietly (the reader
                                                       // hears of the hang-up).
                                                       PortAnswer answer = modem::answerFor(error);
                                                       if (answer.outcome == PortAnswer::Outcome::Unsupported)
                                                         m_modemWaitRefused = std::move(answer);
                                                     }});
  return PortAnswer::done();
}
