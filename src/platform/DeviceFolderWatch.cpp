/*
 * Turns inotify events on a device folder and its serial and serial/by-id subfolders into one
 * delayed call to the owner. The constructor opens a non-blocking descriptor, adds the watches it
 * can, and hands the descriptor to a socket notifier. readEvents then drains the queue, adds
 * subfolder watches as those folders appear, and starts the settle timer on any event that counts.
 */
#include "platform/DeviceFolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace {

constexpr uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

bool startsWith(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

DeviceFolderWatch::DeviceFolderWatch(std::string folder, std::function<void()> changed)
    : m_folder(std::move(folder)), m_changed(std::move(changed)) {
  m_settle.setSingleShot(true);
  m_settle.setInterval(kSettleMs);
  connect(&m_settle, &QTimer::timeout, this, [this] { m_changed(); });

  m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // On either failure no notifier is made, so no event ever arrives and watching() reports the
  // state of the top watch.
  if (m_fd < 0) return;
  m_top = inotify_add_watch(m_fd, m_folder.c_str(), kEntries);
  if (m_top < 0) return;
  watchSubfolders();
  m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
}

DeviceFolderWatch::~DeviceFolderWatch() {
  delete m_notifier;
  if (m_fd >= 0) ::close(m_fd);
}

void DeviceFolderWatch::watchSubfolders() {
  const std::string serial = m_folder + "/serial";
  // A watch is added only while its descriptor is -1, so repeated calls never add one twice; by-id
  // is tried only once serial is watched.
  if (m_serial < 0) m_serial = inotify_add_watch(m_fd, serial.c_str(), kEntries);
  if (m_serial >= 0 && m_byId < 0) m_byId = inotify_add_watch(m_fd, (serial + "/by-id").c_str(), kEntries);
}

void DeviceFolderWatch::readEvents() {
  alignas(inotify_event) char buffer[4096];
  bool relevant = false;
  for (;;) {
    const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
    if (got <= 0) {
      // A signal's EINTR retries the read; any other failure ends the drain, as does the EAGAIN
      // that a non-blocking read gives on an empty queue.
      if (got < 0 && errno == EINTR) continue;
      break;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Each record is the fixed header plus len bytes of padded name, so this steps to the next
      // record.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      const char* name = event->len > 0 ? event->name : "";
      if (event->mask & IN_Q_OVERFLOW) {
        // Events were lost: look at everything again.
        watchSubfolders();
        relevant = true;
      } else if (event->mask & IN_IGNORED) {
        // The folder went away with its watch.
        if (event->wd == m_byId) m_byId = -1;
        if (event->wd == m_serial) m_serial = -1;
      } else if (event->wd == m_top) {
        if (std::strcmp(name, "serial") == 0) {
          watchSubfolders();
          relevant = true;
        } else if (startsWith(name, "tty")) {
          relevant = true;
        }
      } else if (event->wd == m_serial) {
        if (std::strcmp(name, "by-id") == 0) watchSubfolders();
        relevant = true;
      } else if (event->wd == m_byId) {
        relevant = true;
      }
    }
  }
  if (relevant && !m_settle.isActive()) m_settle.start();
}
