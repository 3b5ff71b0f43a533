#pragma once
// Ser2net: the serial server of the system (/usr/sbin/ser2net) run by a
// test, in the foreground, on 127.0.0.1 and a port of its own, serving one
// device (the slave side of the test's pty) to one client at a time, as raw
// TCP or as Telnet with the com-port option. Its configuration file is
// written into the test's working directory, so the system's own is never
// read. The constructor waits until it listens; stop() ends it by pid, and
// start() runs it again on the same port (a server that went away and came
// back). Its output goes to a file in the working directory.

#include <memory>
#include <string>

class ChildProcess;

class Ser2net {
 public:
  enum class Protocol { RawTcp, Rfc2217 };

  // How it passes the device's bytes on, where a bench wants to see the
  // program rather than the server.
  struct Tuning {
    // How much it moves from the device to the network at a time; 0 leaves
    // its own default (64 bytes, plenty for a real line, the bottleneck of
    // a pty streaming as fast as it can).
    int bufferBytes = 0;
    // It waits a little for more characters before it sends what it has
    // (a few character times, at least a millisecond); false sends at once.
    bool charDelay = true;
  };

  Ser2net(const std::string& device, Protocol protocol, const std::string& folder)
      : Ser2net(device, protocol, folder, Tuning()) {}
  Ser2net(const std::string& device, Protocol protocol, const std::string& folder, Tuning tuning);
  ~Ser2net();
  Ser2net(const Ser2net&) = delete;
  Ser2net& operator=(const Ser2net&) = delete;

  int port() const { return m_port; }
  // The name the program's port chooser takes for this server.
  std::string portName() const;

  void start();
  void stop();
  // The server's process while it runs (-1 when stopped), for a bench that
  // weighs its processor time.
  int pid() const;

  static bool installed();

 private:
  std::string m_config;
  std::string m_folder;
  Protocol m_protocol;
  int m_port;
  std::unique_ptr<ChildProcess> m_process;
};
