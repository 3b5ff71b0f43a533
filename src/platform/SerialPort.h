#pragma once
// SerialPort: one serial device, opened by path, used from the UI thread.
//
// Nothing here waits for the device. The receive path is woken from the
// event loop when bytes arrive (watchReadable) and reads only what is
// waiting; the send path hands the driver what it
// takes now (writeSome) and asks to be woken from the event loop when it can
// take more (watchWritable), so a slow or stuck device never freezes the
// window. Bytes the driver has taken are out from the program's side; the
// driver may still hold some of them (outputHeld) until the line sends them.
// The handle keeps existing after a refused configuration ("held but not
// open"); close() releases it. configure() on a device that went away fails,
// which is how the connection supervisor notices an unplugged adapter.
// When open() or configure() fails, lastFailure() says why, so the user can
// be told what to do about it.
// Implementations: PosixSerialPort (termios), tests/doubles/FakeSerialPort.

#include <cstddef>
#include <functional>
#include <string>

struct LineSettings {
  int baudRate = 0;
  int dataBits = 8;
  int stopBitsCode = 0;  // 0 one stop bit, 1 one and a half, 2 two

  bool operator==(const LineSettings&) const = default;
};

// Why the last open() or configure() failed. Example: {Open, "/dev/ttyUSB0",
// EACCES, "Permission denied", "dialout"}.
struct PortFailure {
  enum class Step {
    None,      // the last call succeeded
    Open,      // the device could not be opened (or locked for this program)
    Settings,  // the device opened but did not take the line settings
  };
  Step step = Step::None;
  std::string path;  // the device path open() was given
  int error = 0;     // the errno; EBUSY when another program holds the lock; 0 when none applies
  std::string text;  // the system's wording of `error`; empty when error is 0
  // On a permission refusal: the group whose members may read and write the
  // device node; empty when its group has no such right or it cannot be told.
  std::string group;

  bool operator==(const PortFailure&) const = default;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // Opens the device exclusively (raw, no parity, no flow control, DTR and
  // RTS held off where the device has them). False when it cannot be opened.
  virtual bool open(const std::string& path) = 0;
  // Why the last open() or configure() failed; Step::None after a success.
  virtual PortFailure lastFailure() const = 0;
  // True while a handle is held, working or not.
  virtual bool isHeld() const = 0;
  // Applies the line settings. False when no handle is held, the device is
  // gone, or the device does not support the combination.
  virtual bool configure(const LineSettings& settings) = 0;
  // Discards received bytes not yet read; output is left alone.
  virtual void purgeInput() = 0;
  // Bytes received by the driver and not yet read; 0 on error.
  virtual int bytesWaiting() = 0;
  // Reads at most maxBytes without waiting; returns the count read (0 on error).
  virtual int read(char* buffer, int maxBytes) = 0;
  // Hands the driver as much of the bytes as it takes now, without waiting:
  // the count taken (0 when its queue is full), or -1 once the device has
  // failed (gone, hung up) and will take nothing more.
  virtual int writeSome(const char* data, int count) = 0;
  // Bytes taken by the driver that have not left the line yet; 0 where the
  // driver cannot tell (a pseudo-terminal) and on error.
  virtual int outputHeld() = 0;
  // While `writable` is set and a handle is held, calls it from the event
  // loop whenever the driver can take more output, or has failed (so that
  // the next writeSome says so). An empty function stops the calls; close()
  // stops them too, before the handle goes.
  virtual void watchWritable(std::function<void()> writable) = 0;
  // While `readable` is set and a handle is held, calls it from the event
  // loop whenever received bytes wait to be read. A device that went away
  // (hung up, unplugged) is reported by one call and then no longer watched,
  // so a dead descriptor cannot wake the program in a loop; the next open
  // needs a new watch. An empty function stops the calls; close() stops
  // them too, before the handle goes.
  virtual void watchReadable(std::function<void()> readable) = 0;
  // Releases the device. Output the driver still holds (as far as it tells)
  // is discarded, so a stuck device cannot hold the close up.
  virtual void close() = 0;
};
