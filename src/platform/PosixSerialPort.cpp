#include "platform/PosixSerialPort.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <QSocketNotifier>
#include <QTimer>

#include "core/Translate.h"
#include "platform/LineRate.h"
#include "platform/LineSettingsText.h"
#include "platform/ModemControl.h"
#include "platform/ModemWatch.h"
#include "platform/RetireLater.h"
#include "platform/TermiosFrame.h"

namespace {

struct BaudCode {
  int baud;
  speed_t code;
};

// The rates the classic termios interface can express. Any other rate goes
// through the kernel's arbitrary-rate interface (LineRate).
constexpr BaudCode kBaudTable[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

bool baudCode(int baud, speed_t& code) {
  for (const BaudCode& entry : kBaudTable) {
    if (entry.baud == baud) {
      code = entry.code;
      return true;
    }
  }
  return false;
}

// Raw bytes both ways, receiver on, modem status ignored, no parity, no
// flow control of either kind. Reads never wait (VMIN = VTIME = 0).
// Parity, where asked for later, is sent but not checked on input (no
// INPCK): a terminal shows what arrived rather than turning a byte with a
// parity error into a zero.
void makeRaw(termios& t) {
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(kParityBits | kFlowControlBits | HUPCL);
  t.c_iflag &= ~(kSoftwareFlowBits | INPCK);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
}

// The device does not take part of the settings; `error` is the errno of
// the call that refused it, 0 when none did (a setting read back different).
PortAnswer notTaken(const std::string& what, int error = 0) {
  return PortAnswer::unsupported(
      fillIn(translateText("PosixSerialPort", "устройство не принимает %1"), {what}), error);
}

// The group whose members may read and write the node at `path`, as
// `ls -l` shows it: crw-rw---- root dialout gives "dialout". Empty when the
// node's group has no such right or the node or group cannot be looked up.
std::string groupThatMayUse(const std::string& path) {
  struct stat node {};
  if (::stat(path.c_str(), &node) != 0) return {};
  if ((node.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
  std::vector<char> buffer(4096);
  group entry{};
  group* found = nullptr;
  int error = 0;
  while ((error = getgrgid_r(node.st_gid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  return error == 0 && found ? found->gr_name : std::string();
}

}  // namespace

PortAnswer PosixSerialPort::systemFailure(int error) {
  return PortAnswer::failed(std::strerror(error), error);
}

PosixSerialPort::PosixSerialPort(std::string path) : m_path(std::move(path)) {}

PosixSerialPort::~PosixSerialPort() {
  close();
}

PortAnswer PosixSerialPort::open() {
  return noted(PortFailure::Step::Open, openDevice());
}

PortAnswer PosixSerialPort::configure(const LineSettings& settings) {
  return noted(PortFailure::Step::Settings, applySettings(settings));
}

PortAnswer PosixSerialPort::noted(PortFailure::Step step, PortAnswer answer) {
  if (answer) {
    m_failure = {};
  } else {
    const bool refused = answer.error == EACCES || answer.error == EPERM;
    m_failure = PortFailure::of(step, m_path, answer.error, refused ? groupThatMayUse(m_path) : "");
    // A setting read back different has no errno: our own words say which.
    if (m_failure.text.empty()) m_failure.text = answer.reason;
  }
  return answer;
}

PortAnswer PosixSerialPort::openDevice() {
  // A new open replaces whatever was held, so an old descriptor can never
  // keep the lock on the device we are about to open.
  close();
  const int fd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return systemFailure(errno);
  const auto giveUp = [fd](int error) {
    ::close(fd);
    return systemFailure(error);
  };
  if (!isatty(fd)) return giveUp(ENOTTY);
  // The lock is what keeps a second program (and root) out; TIOCEXCL alone
  // does not stop a privileged opener. A lock held elsewhere means the
  // device is busy, whatever flock calls it.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return giveUp(errno == EWOULDBLOCK ? EBUSY : errno);
  if (ioctl(fd, TIOCEXCL) != 0) return giveUp(errno);
  termios t{};
  if (tcgetattr(fd, &t) != 0) return giveUp(errno);
  makeRaw(t);
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    const int error = errno;
    ioctl(fd, TIOCNXCL);
    return giveUp(error);
  }
  // A pseudo-terminal has no modem lines and refuses this; that is fine.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIC, &lines);
  m_fd = fd;
  return PortAnswer::done();
}

bool PosixSerialPort::deviceGone() const {
  // POLLHUP, POLLERR and POLLNVAL are reported whatever events are asked for.
  pollfd p{m_fd, 0, 0};
  if (poll(&p, 1, 0) < 0) return errno != EINTR;
  return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool PosixSerialPort::alive() {
  if (m_fd < 0 || deviceGone()) return false;
  termios t{};
  return tcgetattr(m_fd, &t) == 0;
}

PortAnswer PosixSerialPort::applySettings(const LineSettings& settings) {
  if (m_fd < 0) return systemFailure(EBADF);
  if (deviceGone()) return systemFailure(EIO);
  if (settings.baudRate <= 0) return notTaken(rateText(settings.baudRate));
  const std::optional<tcflag_t> frame = frameFlags(settings.dataBits, settings.stopBitsCode);
  if (!frame) return notTaken(frameText(settings));
  // RTS/CTS runs on modem lines: a port without them (a pty, which would
  // keep the flag and do nothing) cannot have it.
  if (settings.flowControl == FlowControl::RtsCts) {
    if (PortAnswer lines = modem::control(m_fd); !lines) return lines;
  }
  speed_t classic = 0;
  const bool isClassic = baudCode(settings.baudRate, classic);
  const tcflag_t parity = parityFlags(settings.parity);
  const tcflag_t flow = flowControlFlags(settings.flowControl);
  const tcflag_t softwareFlow = softwareFlowFlags(settings.flowControl);

  termios t{};
  if (tcgetattr(m_fd, &t) != 0) return systemFailure(errno);
  makeRaw(t);
  t.c_cflag = (t.c_cflag & ~(CSIZE | CSTOPB)) | *frame | parity | flow;
  t.c_iflag |= softwareFlow;
  // Any classic code will do for an arbitrary rate: it is replaced below.
  cfsetispeed(&t, isClassic ? classic : B38400);
  cfsetospeed(&t, isClassic ? classic : B38400);
  // The C library reads a pty's settings back itself and fails the call
  // with EINVAL when none of the request was kept (a dropped PARENB, a
  // forced CS8): the read-back below says which part, as for any other
  // setting not kept.
  const bool setRefused = tcsetattr(m_fd, TCSANOW, &t) != 0;
  if (setRefused && errno != EINVAL) return systemFailure(errno);
  if (!isClassic && !linerate::setArbitrary(m_fd, settings.baudRate))
    return notTaken(rateText(settings.baudRate), errno);

  // tcsetattr succeeds when any part of the request took, so the settings
  // are read back: a pty, for one, silently keeps CS8 when asked for CS5.
  termios back{};
  if (tcgetattr(m_fd, &back) != 0) return systemFailure(errno);
  if ((back.c_cflag & (CSIZE | CSTOPB)) != *frame) return notTaken(frameText(settings));
  // A pty drops PARENB; a UART without stick parity drops CMSPAR.
  if ((back.c_cflag & kParityBits) != parity) return notTaken(parityText(settings.parity));
  if ((back.c_cflag & kFlowControlBits) != flow || (back.c_iflag & kSoftwareFlowBits) != softwareFlow)
    return notTaken(flowText(settings.flowControl));
  // A UART divides its clock and reports the rate it reached; within 2 %
  // the far end still reads every byte.
  const bool rateTaken =
      isClassic ? cfgetospeed(&back) == classic
                : std::abs(linerate::current(m_fd) - settings.baudRate) <= settings.baudRate / 50;
  if (!rateTaken) return notTaken(rateText(settings.baudRate));
  // Refused, yet everything reads back as asked: the refusal stands.
  if (setRefused) return systemFailure(EINVAL);
  return PortAnswer::done();
}

void PosixSerialPort::purgeInput() {
  if (m_fd >= 0) tcflush(m_fd, TCIFLUSH);
}

int PosixSerialPort::bytesWaiting() {
  if (m_fd < 0) return 0;
  int count = 0;
  if (ioctl(m_fd, FIONREAD, &count) != 0 || count < 0) return 0;
  return count;
}

int PosixSerialPort::read(char* buffer, int maxBytes) {
  if (m_fd < 0 || maxBytes <= 0) return 0;
  ssize_t n = ::read(m_fd, buffer, static_cast<size_t>(maxBytes));
  if (n <= 0) return 0;
  m_readSinceWake = true;
  return static_cast<int>(n);
}

int PosixSerialPort::writeSome(const char* data, int count) {
  if (m_fd < 0) return -1;
  if (count <= 0) return 0;
  for (;;) {
    const ssize_t n = ::write(m_fd, data, static_cast<size_t>(count));
    if (n >= 0) return static_cast<int>(n);
    if (errno == EINTR) continue;
    // The queue is full: the notifier says when there is room again.
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return -1;
  }
}

int PosixSerialPort::outputHeld() {
  if (m_fd < 0) return 0;
  int count = 0;
  if (ioctl(m_fd, TIOCOUTQ, &count) != 0 || count < 0) return 0;
  return count;
}

bool PosixSerialPort::awaitWritable(int microseconds) {
  if (m_fd < 0) return false;
  pollfd watched{m_fd, POLLOUT, 0};
  const timespec wait{0, static_cast<long>(std::clamp(microseconds, 0, 999999)) * 1000};
  return ppoll(&watched, 1, &wait, nullptr) == 1 && watched.revents != 0;
}

void PosixSerialPort::watchWritable(std::function<void()> writable) {
  m_writable = std::move(writable);
  if (!m_writable || m_fd < 0) {
    if (m_writeWatch) m_writeWatch->setEnabled(false);
    return;
  }
  if (!m_writeWatch) {
    m_writeWatch = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Write);
    QObject::connect(m_writeWatch.get(), &QSocketNotifier::activated, [this] {
      // The call may replace or clear the handler; it runs from a copy.
      if (std::function<void()> writable = m_writable) writable();
    });
  }
  m_writeWatch->setEnabled(true);
}

void PosixSerialPort::watchReadable(std::function<void()> readable) {
  m_readable = std::move(readable);
  if (!m_readable || m_fd < 0) {
    if (m_readWatch) m_readWatch->setEnabled(false);
    return;
  }
  if (!m_readWatch) {
    m_readWatch = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_readWatch.get(), &QSocketNotifier::activated, [this] {
      // A hung-up descriptor stays readable for ever (read gives 0 or EIO):
      // the reader is told once, and the watch stops until the next open.
      // A wake whose reader took bytes was not a hang-up, which keeps the
      // check off the way of every byte received.
      m_readSinceWake = false;
      // The reader may let this port go (or open it anew) before it returns.
      const std::weak_ptr<const bool> portLives = m_lives;
      const QSocketNotifier* watch = m_readWatch.get();
      if (std::function<void()> readable = m_readable) readable();
      if (portLives.expired() || m_readWatch.get() != watch || m_fd < 0 || m_readSinceWake) return;
      if (bytesWaiting() == 0 && deviceGone()) m_readWatch->setEnabled(false);
    });
  }
  m_readWatch->setEnabled(true);
}

void PosixSerialPort::dropReadWatch() {
  m_readable = nullptr;
  retireLater(m_readWatch);
}

void PosixSerialPort::dropWriteWatch() {
  m_writable = nullptr;
  retireLater(m_writeWatch);
}

void PosixSerialPort::close() {
  if (m_fd < 0) return;
  // A notifier left on a closed descriptor would watch whatever file gets
  // its number next; the modem watch's thread would wait on it.
  dropWriteWatch();
  dropReadWatch();
  m_modemWatch.reset();
  endBreak();
  // Output a serial driver still holds would make close() wait for it (up
  // to half a minute for a stuck device); the send path has counted it as
  // not sent. A pseudo-terminal never waits and cannot tell what it holds:
  // flushing there would throw away bytes its far end has yet to read.
  if (outputHeld() > 0) tcflush(m_fd, TCOFLUSH);
  // The exclusive flag belongs to the tty, not to this descriptor, and
  // would keep a non-root reopen out while anyone else (a device emulator,
  // say) still holds the line.
  ioctl(m_fd, TIOCNXCL);
  ::close(m_fd);
  m_fd = -1;
}
