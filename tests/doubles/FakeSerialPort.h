#pragma once
// FakeSerialPort: a serial port in memory. Tests put bytes into `incoming`
// (what the device sent), read `written` (what the program wrote), decide
// which paths exist and which settings the device refuses, and unplug it.
// lastFailure() reports a failed open or configure as the real port would:
// a path that does not exist (or an unplugged device) with ENOENT, a second
// open while held with EBUSY, and a path that exists with `openError`
// when a test sets one.
//
// A test may use the fake directly as a SerialPort (open(path) first), or
// let the program's link own ports made for it: portFor(path) makes a port
// whose every call lands here, so the counts and the traffic add up over
// all the ports the link makes and lets go.
//
// What the program does to the line goes on one time line, in order: the
// bytes it writes and its changes of DTR, RTS and break, each with the
// output the driver held when it happened. With `keepsOutput` the driver
// holds what it takes (outputHeld() counts it) until the test lets the
// line send it with sendOut(); by default `held` is whatever the test set. The device's own
// lines (CTS, DSR, DCD, RI) are set by the test with changeLines(), which
// tells a program that watches them; `modemLinesPresent = false` makes the
// fake answer every line request as a pty does (ENOTTY, not supported).
//
// Writes complete at once by default. A test that needs a slow or stuck
// device sets `room` (how much more the driver takes before it is full),
// then lets the device take more with makeRoom(), which wakes the writer as
// the event loop would; `writeFails` makes the device fail every write.

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/SerialPort.h"

class FakeSerialPort : public SerialPort {
 public:
  // Configuration of the fake device.
  std::set<std::string> existingPaths;
  std::function<bool(const LineSettings&)> accepts = [](const LineSettings&) { return true; };
  bool unplugged = false;
  int openError = 0;        // not 0: every open() fails with this errno
  std::string deviceGroup;  // the group a permission refusal reports
  int room = -1;            // bytes the driver still takes; -1 no limit
  bool writeFails = false;
  int held = 0;              // what outputHeld() reports
  bool keepsOutput = false;  // bytes taken add to `held` until sendOut()
  bool modemLinesPresent = true;
  ModemLines lines;  // what the device drives

  // Traffic.
  std::string incoming;
  std::string written;
  int inputPurgeCount = 0;
  int openCount = 0;
  int closeCount = 0;
  std::vector<LineSettings> applied;  // every configure() call, accepted or not
  std::string openPath;
  std::function<void()> writable;                       // set while the program waits for room
  std::function<void()> readable;                       // set while the program watches for input
  std::function<void(const ModemLines&)> modemWatcher;  // set while the program watches the lines
  bool dtr = false;                                     // what the program drives
  bool rts = false;

  struct LineEvent {
    enum class Kind { Bytes, Dtr, Rts, Break };
    Kind kind = Kind::Bytes;
    std::string bytes;     // Bytes: one entry per run of writes
    bool on = false;       // Dtr, Rts
    int milliseconds = 0;  // Break
    int held = 0;          // what the driver held as it began
    bool operator==(const LineEvent&) const = default;

    static LineEvent sent(std::string bytes, int held = 0) {
      return {Kind::Bytes, std::move(bytes), false, 0, held};
    }
    static LineEvent dtrSet(bool on, int held = 0) { return {Kind::Dtr, {}, on, 0, held}; }
    static LineEvent rtsSet(bool on, int held = 0) { return {Kind::Rts, {}, on, 0, held}; }
    static LineEvent breakSent(int ms, int held = 0) { return {Kind::Break, {}, false, ms, held}; }
    friend std::ostream& operator<<(std::ostream& out, const LineEvent& e) {
      static const char* const kNames[] = {"bytes", "DTR", "RTS", "break"};
      out << kNames[static_cast<int>(e.kind)];
      if (e.kind == Kind::Bytes)
        out << " \"" << e.bytes << '"';
      else if (e.kind == Kind::Break)
        out << ' ' << e.milliseconds << " ms";
      else
        out << (e.on ? " on" : " off");
      return e.held ? out << " (" << e.held << " held)" : out;
    }
  };
  std::vector<LineEvent> timeline;

  // A port made for `path` that forwards every call to this fake.
  std::unique_ptr<SerialPort> portFor(const std::string& path);

  // Opens the device at `path`, as the port made for it would.
  PortAnswer open(const std::string& path);
  const std::string& address() const override { return openPath; }
  PortAnswer open() override { return open(openPath); }
  PortFailure lastFailure() const override { return m_failure; }
  bool isHeld() const override { return m_held; }
  bool alive() override { return m_held && !unplugged; }
  PortAnswer configure(const LineSettings& settings) override;
  void purgeInput() override;
  int bytesWaiting() override;
  int read(char* buffer, int maxBytes) override;
  int writeSome(const char* data, int count) override;
  int outputHeld() override { return held; }
  void watchWritable(std::function<void()> callback) override;
  void watchReadable(std::function<void()> callback) override;
  PortAnswer setDtr(bool on) override;
  PortAnswer setRts(bool on) override;
  PortAnswer sendBreak(int milliseconds) override;
  PortAnswer modemLines(ModemLines& now) override;
  PortAnswer watchModemLines(std::function<void(const ModemLines&)> changed) override;
  void close() override;

  // The driver takes `bytes` more (-1: no limit from now on) and, if the
  // program is waiting, it is told so.
  void makeRoom(int bytes);
  // The line sends `bytes` of the output the driver holds (-1: all of it).
  void sendOut(int bytes = -1) { held = bytes < 0 ? 0 : std::max(held - bytes, 0); }
  bool watching() const { return static_cast<bool>(writable); }
  // The device sends `bytes`; a program watching for input is woken, as the
  // event loop would wake it.
  void deliver(const std::string& bytes);
  // The device drives its lines to `now`; a program watching them is told,
  // as the event loop would tell it.
  void changeLines(const ModemLines& now);

 private:
  // Not held, unplugged, or no modem lines: the answer a line request gets.
  PortAnswer lineRefusal() const;
  // Keeps why `step` failed for lastFailure() (nothing when it did not);
  // returns `answer`.
  PortAnswer noted(PortFailure::Step step, const std::string& path, PortAnswer answer);

  bool m_held = false;
  PortFailure m_failure;
};
