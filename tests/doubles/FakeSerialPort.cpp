#include "doubles/FakeSerialPort.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

bool FakeSerialPort::open(const std::string& path) {
  m_failure = {};
  if (m_held) return fail(PortFailure::Step::Open, path, EBUSY);
  if (unplugged || !existingPaths.count(path)) return fail(PortFailure::Step::Open, path, ENOENT);
  if (openError != 0) return fail(PortFailure::Step::Open, path, openError);
  m_held = true;
  openPath = path;
  ++openCount;
  return true;
}

bool FakeSerialPort::configure(const LineSettings& settings) {
  applied.push_back(settings);
  m_failure = {};
  if (!m_held) return fail(PortFailure::Step::Settings, openPath, EBADF);
  if (unplugged) return fail(PortFailure::Step::Settings, openPath, EIO);
  return accepts(settings) || fail(PortFailure::Step::Settings, openPath, 0);
}

bool FakeSerialPort::fail(PortFailure::Step step, const std::string& path, int error) {
  m_failure = {step, path, error, error != 0 ? std::strerror(error) : "",
               error == EACCES || error == EPERM ? deviceGroup : ""};
  return false;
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
  int n = std::min<int>(maxBytes, static_cast<int>(incoming.size()));
  std::memcpy(buffer, incoming.data(), static_cast<size_t>(n));
  incoming.erase(0, static_cast<size_t>(n));
  return n;
}

int FakeSerialPort::writeSome(const char* data, int count) {
  if (!m_held || unplugged || writeFails) return -1;
  const int taken = room < 0 ? count : std::min(count, room);
  written.append(data, static_cast<size_t>(taken));
  if (room >= 0) room -= taken;
  return taken;
}

void FakeSerialPort::watchWritable(std::function<void()> callback) {
  writable = m_held ? std::move(callback) : nullptr;
}

void FakeSerialPort::watchReadable(std::function<void()> callback) {
  readable = m_held ? std::move(callback) : nullptr;
}

void FakeSerialPort::deliver(const std::string& bytes) {
  incoming += bytes;
  if (std::function<void()> wake = readable) wake();
}

void FakeSerialPort::makeRoom(int bytes) {
  room = bytes < 0 || room < 0 ? -1 : room + bytes;
  // A copy: the call may stop the watch.
  if (std::function<void()> wake = writable) wake();
}

void FakeSerialPort::close() {
  if (m_held) ++closeCount;
  m_held = false;
  writable = nullptr;
  readable = nullptr;
}
