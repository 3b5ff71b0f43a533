#pragma once
// PosixSerialPort: the serial port over raw termios, for Linux and other
// POSIX systems, made for one device path.
//
// open() takes the device exclusively (TIOCEXCL and an flock, so a second
// opener, root included, is refused), puts the line in raw mode without flow
// control and drops DTR and RTS where the device has modem lines. The line
// settings are applied only by configure(), which reads them back and refuses
// what the device did not take. lastFailure() carries the errno of the call
// that failed (EBUSY for a lock held elsewhere) with its text and, on a
// permission refusal, the group that may use the device. The liveness check
// asks the descriptor only: on a device that went away poll reports a
// hang-up and tcgetattr fails with EIO; nothing on the line is touched.
// Nothing here waits: a dead device makes every call return at once, and
// writeSome() takes what the driver has room for. A break ends on a timer;
// modem-line changes are waited for on a thread of their own (ModemWatch)
// and only where the driver has modem lines. The line signals live in
// PosixSerialPortLines.cpp. Read and write readiness
// come from socket notifiers on the descriptor, which exist only while
// someone watches and are switched off before the descriptor is closed.
// Made by the system's PortFactory and owned by SerialLink.

#include <memory>
#include <optional>
#include <string>

#include "platform/SerialPort.h"

class ModemWatch;
class QSocketNotifier;
class QTimer;

class PosixSerialPort : public SerialPort {
 public:
  explicit PosixSerialPort(std::string path);
  ~PosixSerialPort() override;
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;

  const std::string& address() const override { return m_path; }
  PortAnswer open() override;
  PortFailure lastFailure() const override { return m_failure; }
  bool isHeld() const override { return m_fd >= 0; }
  bool alive() override;
  PortAnswer configure(const LineSettings& settings) override;
  void purgeInput() override;
  int bytesWaiting() override;
  int read(char* buffer, int maxBytes) override;
  int writeSome(const char* data, int count) override;
  int outputHeld() override;
  bool awaitWritable(int microseconds) override;
  void watchWritable(std::function<void()> writable) override;
  void watchReadable(std::function<void()> readable) override;
  PortAnswer setDtr(bool on) override;
  PortAnswer setRts(bool on) override;
  PortAnswer sendBreak(int milliseconds) override;
  PortAnswer modemLines(ModemLines& lines) override;
  PortAnswer watchModemLines(std::function<void(const ModemLines&)> changed) override;
  void close() override;

 private:
  static PortAnswer systemFailure(int error);
  // The bodies of open() and configure(), which record what they answer.
  PortAnswer openDevice();
  PortAnswer applySettings(const LineSettings& settings);
  // Keeps why `step` failed for lastFailure() (nothing when it did not);
  // returns `answer`.
  PortAnswer noted(PortFailure::Step step, PortAnswer answer);
  // Lets the line out of a break under way, if any.
  void endBreak();
  // True when poll() reports the device hung up or the handle unusable.
  bool deviceGone() const;
  // Switches the notifier off at once and lets it go when the event loop
  // is back: it may be the one whose signal is running right now.
  void dropWriteWatch();
  void dropReadWatch();

  const std::string m_path;
  int m_fd = -1;
  PortFailure m_failure;
  std::function<void()> m_writable;
  std::unique_ptr<QSocketNotifier> m_writeWatch;
  std::function<void()> m_readable;
  std::unique_ptr<QSocketNotifier> m_readWatch;
  // Set by a read that took bytes: the wake that led to it was no hang-up.
  bool m_readSinceWake = false;
  // Expires with the port, for a callback that may outlive it.
  std::shared_ptr<const bool> m_lives = std::make_shared<const bool>(true);
  std::unique_ptr<QTimer> m_breakEnd;
  bool m_breaking = false;
  std::unique_ptr<ModemWatch> m_modemWatch;
  // The driver has said it cannot wait for a line change: every later
  // watch gets this answer instead of a thread that would fail again.
  std::optional<PortAnswer> m_modemWaitRefused;
};
