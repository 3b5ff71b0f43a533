#pragma once
// DeviceFolderWatch: tells its owner, from the event loop, that the serial
// ports in a device folder may have changed: something named like a serial
// port ("tty…") came into FOLDER or left it, or anything changed in
// FOLDER/serial/by-id, where the system names each adapter by its maker,
// model and serial number.
//
// It sleeps in inotify behind a socket notifier: no polling, no timer while
// nothing happens. Plugging an adapter in is a burst (the node, then its
// links a little later), told once, kSettleMs after the burst's first event;
// the same timer holds no wake-up once it has fired. FOLDER/serial and its
// by-id come with the first adapter and go with the last, so their coming
// is watched in FOLDER and FOLDER/serial.
// Owned by SystemPortList while the port chooser follows the hardware; the
// folder is /dev there and a temporary one in the tests.

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

class QSocketNotifier;

class DeviceFolderWatch : public QObject {
 public:
  static constexpr int kSettleMs = 150;

  DeviceFolderWatch(std::string folder, std::function<void()> changed);
  ~DeviceFolderWatch() override;
  DeviceFolderWatch(const DeviceFolderWatch&) = delete;
  DeviceFolderWatch& operator=(const DeviceFolderWatch&) = delete;

  // False when the system gave no watch on the folder (no inotify, no
  // folder): the list then changes on "ReScan" only.
  bool watching() const { return m_top >= 0; }

 private:
  void readEvents();
  // Adds the watches on FOLDER/serial and FOLDER/serial/by-id that are not
  // there yet, where those folders exist.
  void watchSubfolders();

  std::string m_folder;
  std::function<void()> m_changed;
  int m_fd = -1;
  int m_top = -1;
  int m_serial = -1;
  int m_byId = -1;
  QSocketNotifier* m_notifier = nullptr;
  QTimer m_settle;
};
