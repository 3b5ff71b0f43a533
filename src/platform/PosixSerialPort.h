#pragma once
// PosixSerialPort: the serial port over raw termios, for Linux and other
// POSIX systems.
//
// open() takes the device exclusively (TIOCEXCL and an flock, so a second
// opener, root included, is refused), puts the line in raw mode without flow
// control and drops DTR and RTS where the device has modem lines. The line
// settings are applied only by configure(), which reads them back and refuses
// what the device did not take. lastFailure() carries the errno of the call
// that failed (EBUSY for a lock held elsewhere) with its text and, on a
// permission refusal, the group that may use the device. configure()
// doubles as the supervisor's once-a-second probe: on a device that went
// away it fails at once (poll reports a hang-up, tcsetattr/tcgetattr fail
// with EIO).
// Nothing here waits: a dead device makes every call return at once, and
// writeSome() takes what the driver has room for. Read and write readiness
// come from socket notifiers on the descriptor, which exist only while
// someone watches and are switched off before the descriptor is closed.
// Owned by the application and used through SerialPort by SerialLink.

#include <memory>

#include "platform/SerialPort.h"

class QSocketNotifier;

class PosixSerialPort : public SerialPort {
 public:
  PosixSerialPort();
  ~PosixSerialPort() override;
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;

  bool open(const std::string& path) override;
  PortFailure lastFailure() const override { return m_failure; }
  bool isHeld() const override { return m_fd >= 0; }
  bool configure(const LineSettings& settings) override;
  void purgeInput() override;
  int bytesWaiting() override;
  int read(char* buffer, int maxBytes) override;
  int writeSome(const char* data, int count) override;
  int outputHeld() override;
  void watchWritable(std::function<void()> writable) override;
  void watchReadable(std::function<void()> readable) override;
  void close() override;

 private:
  // Records why open() or configure() failed; returns false.
  bool fail(PortFailure::Step step, const std::string& path, int error);
  // True when poll() reports the device hung up or the handle unusable.
  bool deviceGone() const;
  // Switches the notifier off at once and lets it go when the event loop
  // is back: it may be the one whose signal is running right now.
  void dropWriteWatch();
  void dropReadWatch();

  int m_fd = -1;
  std::string m_path;  // the device held, for the failures of configure()
  PortFailure m_failure;
  std::function<void()> m_writable;
  std::unique_ptr<QSocketNotifier> m_writeWatch;
  std::function<void()> m_readable;
  std::unique_ptr<QSocketNotifier> m_readWatch;
};
