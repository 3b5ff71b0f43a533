/*
 * Plays a serial device in memory. ForwardingPort objects made by portFor send every call to the
 * one FakeSerialPort, so all of them share its counts, traffic and held state. open and configure
 * pass their result through noted, which keeps the failure for lastFailure(). Line requests are
 * checked by lineRefusal first. Writes go both to `written` and to `timeline`, where writes in a
 * row merge into one Bytes event. deliver, makeRoom and changeLines act as the device side and
 * call the program's watch callbacks through copies.
 */
#include "doubles/FakeSerialPort.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The port the link owns; the device behind it is the fake.
class ForwardingPort : public SerialPort {
 public:
  ForwardingPort(FakeSerialPort& device, std::string path) : m_device(device), m_path(std::move(path)) {}
  // The device is closed only when this port's own open succeeded and the device is still held, so
  // a port that never opened does not release another port's hold.
  ~ForwardingPort() override {
    if (m_opened && m_device.isHeld()) m_device.close();
  }

  const std::string& address() const override { return m_path; }
  PortAnswer open() override {
    PortAnswer answer = m_device.open(m_path);
    // A failed open leaves m_opened false, so isHeld, alive and close on this port act as if it
    // were unopened.
    m_opened = static_cast<bool>(answer);
    return answer;
  }
  PortFailure lastFailure() const override { return m_device.lastFailure(); }
  bool isHeld() const override { return m_opened && m_device.isHeld(); }
  bool alive() override { return m_opened && m_device.alive(); }
  PortAnswer configure(const LineSettings& settings) override { return m_device.configure(settings); }
  void purgeInput() override { m_device.purgeInput(); }
  int bytesWaiting() override { return m_device.bytesWaiting(); }
  int read(char* buffer, int maxBytes) override { return m_device.read(buffer, maxBytes); }
  int writeSome(const char* data, int count) override { return m_device.writeSome(data, count); }
  int outputHeld() override { return m_device.outputHeld(); }
  void watchWritable(std::function<void()> writable) override { m_device.watchWritable(std::move(writable)); }
  void watchReadable(std::function<void()> readable) override { m_device.watchReadable(std::move(readable)); }
  PortAnswer setDtr(bool on) override { return m_device.setDtr(on); }
  PortAnswer setRts(bool on) override { return m_device.setRts(on); }
  PortAnswer sendBreak(int milliseconds) override { return m_device.sendBreak(milliseconds); }
  PortAnswer modemLines(ModemLines& lines) override { return m_device.modemLines(lines); }
  PortAnswer watchModemLines(std::function<void(const ModemLines&)> changed) override {
    return m_device.watchModemLines(std::move(changed));
  }
  void close() override {
    if (m_opened) m_device.close();
    m_opened = false;
  }

 private:
  FakeSerialPort& m_device;
  const std::string m_path;
  bool m_opened = false;
};

}  // namespace

std::unique_ptr<SerialPort> FakeSerialPort::portFor(const std::string& path) {
  return std::make_unique<ForwardingPort>(*this, path);
}

PortAnswer FakeSerialPort::open(const std::string& path) {
  // Each refusal goes through noted with the Open step, so lastFailure() carries the path and the
  // errno.
  const auto refuse = [&](int error) {
    return noted(PortFailure::Step::Open, path, PortAnswer::failed(std::strerror(error), error));
  };
  // The order of the checks decides which errno wins: a held device gives EBUSY even for a missing
  // path, and ENOENT beats openError.
  if (m_held) return refuse(EBUSY);
  if (unplugged || !existingPaths.count(path)) return refuse(ENOENT);
  if (openError != 0) return refuse(openError);
  // A successful open clears the last failure.
  m_failure = {};
  m_held = true;
  openPath = path;
  ++openCount;
  // The port drops both of its lines on opening.
  dtr = false;
  rts = false;
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::configure(const LineSettings& settings) {
  // Settings are recorded before any check, so refused ones also appear in `applied`.
  applied.push_back(settings);
  const auto refuse = [&](PortAnswer answer) { return noted(PortFailure::Step::Settings, openPath, answer); };
  if (!m_held) return refuse(PortAnswer::failed(std::strerror(EBADF), EBADF));
  if (unplugged) return refuse(PortAnswer::failed(std::strerror(EIO), EIO));
  // RTS/CTS flow control needs modem lines; without them it is unsupported with ENOTTY, and
  // `accepts` is not asked.
  if (settings.flowControl == FlowControl::RtsCts && !modemLinesPresent)
    return refuse(PortAnswer::unsupported(std::strerror(ENOTTY), ENOTTY));
  if (!accepts(settings)) return refuse(PortAnswer::unsupported("the fake device refuses these settings"));
  m_failure = {};
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::noted(PortFailure::Step step, const std::string& path, PortAnswer answer) {
  // Only EACCES or EPERM add deviceGroup to the failure, and a successful answer clears the
  // failure.
  const bool refused = answer.error == EACCES || answer.error == EPERM;
  m_failure = answer ? PortFailure{} : PortFailure::of(step, path, answer.error, refused ? deviceGroup : "");
  return answer;
}

void FakeSerialPort::purgeInput() {
  ++inputPurgeCount;
  incoming.clear();
}

int FakeSerialPort::bytesWaiting() {
  return m_held && !unplugged ? static_cast<int>(incoming.size()) : 0;
}

int FakeSerialPort::read(char* buffer, int maxBytes) {
  if (!m_held || unplugged) return 0;
  // Takes at most maxBytes from the front of `incoming`: with 5 bytes waiting and maxBytes 3, 3
  // are copied and 2 stay.
  int n = std::min<int>(maxBytes, static_cast<int>(incoming.size()));
  std::memcpy(buffer, incoming.data(), static_cast<size_t>(n));
  incoming.erase(0, static_cast<size_t>(n));
  return n;
}

int FakeSerialPort::writeSome(const char* data, int count) {
  if (!m_held || unplugged || writeFails) return -1;
  // With room -1 every byte is taken. Otherwise the count is clipped: count 10 with room 4 takes 4
  // and leaves room 0, after which writes return 0.
  const int taken = room < 0 ? count : std::min(count, room);
  written.append(data, static_cast<size_t>(taken));
  if (taken > 0) {
    // A new Bytes event starts only after a line change, so writes in a row share one entry whose
    // held is the value at the first of them.
    if (timeline.empty() || timeline.back().kind != LineEvent::Kind::Bytes)
      timeline.push_back(LineEvent::sent({}, held));
    timeline.back().bytes.append(data, static_cast<size_t>(taken));
    // The held count grows only after the event is logged, so each event records what was held
    // before its bytes.
    if (keepsOutput) held += taken;
  }
  if (room >= 0) room -= taken;
  return taken;
}

void FakeSerialPort::watchWritable(std::function<void()> callback) {
  // A watch can only be set while the device is held; otherwise the callback is dropped.
  writable = m_held ? std::move(callback) : nullptr;
}

void FakeSerialPort::watchReadable(std::function<void()> callback) {
  readable = m_held ? std::move(callback) : nullptr;
}

void FakeSerialPort::deliver(const std::string& bytes) {
  incoming += bytes;
  // The copy keeps the callback alive even if it clears `readable` while it runs.
  if (std::function<void()> wake = readable) wake();
}

void FakeSerialPort::makeRoom(int bytes) {
  // Any -1 makes room unlimited for good; otherwise room grows, so room 0 followed by makeRoom(3)
  // gives 3.
  room = bytes < 0 || room < 0 ? -1 : room + bytes;
  // A copy: the call may stop the watch.
  if (std::function<void()> wake = writable) wake();
}

PortAnswer FakeSerialPort::lineRefusal() const {
  // Not held or unplugged fails with EIO before modem lines are checked, so an unplugged pty
  // reports EIO, not ENOTTY.
  if (!m_held || unplugged) return PortAnswer::failed(std::strerror(EIO), EIO);
  if (!modemLinesPresent) return PortAnswer::unsupported(std::strerror(ENOTTY), ENOTTY);
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::setDtr(bool on) {
  if (PortAnswer refused = lineRefusal(); !refused) return refused;
  dtr = on;
  // Each line change is logged with the current held count and ends the current run of bytes on
  // the time line.
  timeline.push_back(LineEvent::dtrSet(on, held));
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::setRts(bool on) {
  if (PortAnswer refused = lineRefusal(); !refused) return refused;
  rts = on;
  timeline.push_back(LineEvent::rtsSet(on, held));
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::sendBreak(int milliseconds) {
  // A duration of zero or less fails with EINVAL even on a closed port, because it is checked
  // first.
  if (milliseconds <= 0) return PortAnswer::failed(std::strerror(EINVAL), EINVAL);
  if (PortAnswer refused = lineRefusal(); !refused) return refused;
  timeline.push_back(LineEvent::breakSent(milliseconds, held));
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::modemLines(ModemLines& now) {
  if (PortAnswer refused = lineRefusal(); !refused) return refused;
  now = lines;
  return PortAnswer::done();
}

PortAnswer FakeSerialPort::watchModemLines(std::function<void(const ModemLines&)> changed) {
  // The old watcher is dropped first, so a null callback stops the watch even on a closed port,
  // and a refused watch leaves none.
  modemWatcher = nullptr;
  if (!changed) return PortAnswer::done();
  if (PortAnswer refused = lineRefusal(); !refused) return refused;
  modemWatcher = std::move(changed);
  return PortAnswer::done();
}

void FakeSerialPort::changeLines(const ModemLines& now) {
  lines = now;
  // A copy: the call may stop the watch.
  if (std::function<void(const ModemLines&)> tell = modemWatcher) tell(lines);
}

void FakeSerialPort::close() {
  // closeCount counts only closes of a held device, and the watches are cleared so that later
  // device events wake no one.
  if (m_held) ++closeCount;
  m_held = false;
  writable = nullptr;
  readable = nullptr;
  modemWatcher = nullptr;
}
