#pragma once
// SerialPort: one serial port, made for one device (or address) by the
// PortFactory, opened and used from the UI thread.
//
// Nothing here waits for the device. The receive path is woken from the
// event loop when bytes arrive (watchReadable) and reads only what is
// waiting; the send path hands the driver what it
// takes now (writeSome) and asks to be woken from the event loop when it can
// take more (watchWritable), so a slow or stuck device never freezes the
// window. Bytes the driver has taken are out from the program's side; the
// driver may still hold some of them (outputHeld) until the line sends them.
// The handle keeps existing after a refused configuration ("held but not
// open"); close() releases it. alive() is the port's own liveness check,
// which the connection supervisor asks once a second: it must tell an
// unplugged adapter without sending anything and without changing the line.
// When open() or configure() fails, lastFailure() says why, so the user can
// be told what to do about it.
//
// The line's own signals (DTR, RTS, break, the modem status lines CTS, DSR,
// DCD and RI) exist only on a real serial line: a port without them answers
// every such request "not supported" with the system's reason, and says so
// at once rather than trying again later.
// Implementations: PosixSerialPort (termios), TcpPort (a serial server on
// the network), tests/doubles/FakeSerialPort.

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "platform/PortAnswer.h"

enum class Parity { None, Odd, Even, Mark, Space };
enum class FlowControl { None, RtsCts, XonXoff };

struct LineSettings {
  int baudRate = 0;
  int dataBits = 8;
  int stopBitsCode = 0;  // 0 one stop bit, 1 one and a half, 2 two
  Parity parity = Parity::None;
  FlowControl flowControl = FlowControl::None;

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
  std::string path;  // the device path (or address) the port was made for
  int error = 0;     // the errno; EBUSY when another program holds the lock; 0 when none applies
  std::string text;  // the system's wording of `error`; empty when error is 0
  // On a permission refusal: the group whose members may read and write the
  // device node; empty when its group has no such right or it cannot be told.
  std::string group;

  // A failure with the system's wording of `error`.
  static PortFailure of(Step step, std::string path, int error, std::string group = {}) {
    return {step, std::move(path), error, error != 0 ? std::strerror(error) : "", std::move(group)};
  }

  bool operator==(const PortFailure&) const = default;
};

// The modem status lines as the device drives them.
struct ModemLines {
  bool cts = false;
  bool dsr = false;
  bool dcd = false;
  bool ri = false;

  bool operator==(const ModemLines&) const = default;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // The device path (or address) this port was made for, for messages.
  virtual const std::string& address() const = 0;
  // Opens the device exclusively (raw, no parity, no flow control, DTR and
  // RTS held off where the device has them). Fails with the system's reason
  // (no such device, no permission, in use by another program).
  virtual PortAnswer open() = 0;
  // Calls `ready` once the port is ready for use after open() and the first
  // configure(), with the outcome: at once for a port whose open() and
  // configure() did all there was to do (a local device); later, from the
  // event loop, for one that connects over the network, where open() only
  // starts the connection. On a failure lastFailure() says why and the port
  // holds nothing. close() drops a call not yet made.
  virtual void whenReady(std::function<void(PortAnswer)> ready) { ready(PortAnswer::done()); }
  // Why the last open() or configure() failed; Step::None after a success.
  virtual PortFailure lastFailure() const = 0;
  // True while a handle is held, working or not.
  virtual bool isHeld() const = 0;
  // The port's liveness check: true while a handle is held and the device
  // still answers. Changes nothing on the line.
  virtual bool alive() = 0;
  // Applies the line settings. Fails when no handle is held or the device
  // is gone; "not supported" when the device does not take the combination.
  virtual PortAnswer configure(const LineSettings& settings) = 0;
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
  // Waits at most `microseconds` for the driver to take more output: true
  // once it can (or has failed, so that the next writeSome says so), false
  // when the time ran out or the port cannot tell without the event loop.
  // For a long run of output, where the way back through the event loop
  // after every few kilobytes would leave a fast device waiting.
  virtual bool awaitWritable(int microseconds) {
    (void)microseconds;
    return false;
  }
  // While `readable` is set and a handle is held, calls it from the event
  // loop whenever received bytes wait to be read. A device that went away
  // (hung up, unplugged) is reported by one call and then no longer watched,
  // so a dead descriptor cannot wake the program in a loop; the next open
  // needs a new watch. An empty function stops the calls; close() stops
  // them too, before the handle goes.
  virtual void watchReadable(std::function<void()> readable) = 0;

  // Raises (on) or drops the DTR line.
  virtual PortAnswer setDtr(bool on) = 0;
  // Raises (on) or drops the RTS line.
  virtual PortAnswer setRts(bool on) = 0;
  // Holds the line in the break condition for `milliseconds`, then lets it
  // go, without making the caller wait.
  virtual PortAnswer sendBreak(int milliseconds) = 0;
  // Reads CTS, DSR, DCD and RI into `lines`.
  virtual PortAnswer modemLines(ModemLines& lines) = 0;
  // While `changed` is set and a handle is held, calls it from the event
  // loop with the new state whenever a modem status line changes. The wait
  // for a change sleeps in the driver: nothing polls. "Not supported" (and
  // no watch) where the device cannot tell. An empty function stops the
  // calls; close() stops them too.
  virtual PortAnswer watchModemLines(std::function<void(const ModemLines&)> changed) = 0;

  // While `refused` is set and the port is open, calls it from the event
  // loop when the far end has answered a request made while open (a line
  // setting, DTR, RTS, break) with something else than was asked, with the
  // reason. Only a port whose far end answers later (a serial server on the
  // network) ever calls it; a local device answers the request itself.
  virtual void watchRefusals(std::function<void(const PortAnswer&)> refused) { (void)refused; }

  // Releases the device. Output the driver still holds (as far as it tells)
  // is discarded, so a stuck device cannot hold the close up.
  virtual void close() = 0;
};
