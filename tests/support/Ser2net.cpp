/*
 * Writes a one-connection ser2net configuration into the test folder, listening on a free loopback
 * port, and runs the server as a child process with its pid file and log in that folder. start()
 * always stops any running instance first, so calling it again restarts the server on the same
 * port; the destructor stops it. The server counts as ready once its port shows as listening, and
 * a child that exits before that is reported as a failure.
 */
#include "support/Ser2net.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "support/ChildProcess.h"
#include "support/EventPump.h"
#include "support/LoopbackSockets.h"

namespace {
constexpr const char* kProgram = "/usr/sbin/ser2net";
}  // namespace

Ser2net::Ser2net(const std::string& device, Protocol protocol, const std::string& folder, Tuning tuning)
    : m_config(folder + "/ser2net.yaml"),
      m_folder(folder),
      m_protocol(protocol),
      m_port(loopback::freePort()) {
  // RFC 2217 layers Telnet with the com-port option on the TCP accepter; the other protocol is
  // plain TCP.
  const std::string accepter = protocol == Protocol::Rfc2217 ? "telnet(rfc2217),tcp" : "tcp";
  std::ofstream config(m_config);
  config << "connection: &test\n"
         << "  accepter: " << accepter << ",127.0.0.1," << m_port << "\n"
         << "  connector: serialdev," << device << ",115200n81,local\n"
         << "  options:\n"
         << "    kickolduser: false\n";
  // Only settings that differ from the defaults are written, so a default Tuning leaves ser2net's
  // own behaviour.
  if (tuning.bufferBytes > 0) config << "    dev-to-net-bufsize: " << tuning.bufferBytes << "\n";
  if (!tuning.charDelay) config << "    chardelay: false\n";
  config.close();
  start();
}

Ser2net::~Ser2net() {
  stop();
}

bool Ser2net::installed() {
  return access(kProgram, X_OK) == 0;
}

std::string Ser2net::portName() const {
  const std::string address = "127.0.0.1:" + std::to_string(m_port);
  return m_protocol == Protocol::Rfc2217 ? "rfc2217://" + address : address;
}

void Ser2net::start() {
  stop();
  // -n: stay in the foreground; -u: no lock files; -c and -P: our own files.
  ChildProcess::Options options;
  options.args = {kProgram, "-n", "-u", "-c", m_config, "-P", m_folder + "/ser2net.pid"};
  options.env = environmentWithout({});
  options.output = m_folder + "/ser2net.log";
  m_process = std::make_unique<ChildProcess>(options);
  // It listens once it has read its configuration: a wait on the kernel's
  // table of sockets, not on a connection (which would use up its one).
  bool ended = false;
  // `ended` is set inside the condition, so a server that exited can be told apart from one that
  // is only slow. The wait stops at whichever comes first: listening, exit, or the time limit.
  runEventsUntil([&] { return loopback::listening(m_port) || (ended = m_process->waitExit(0)); }, 10000);
  if (ended) throw std::runtime_error("ser2net ended at start, see " + options.output);
  if (!loopback::listening(m_port))
    throw std::runtime_error("ser2net does not listen, see " + options.output);
}

void Ser2net::stop() {
  if (m_process) m_process->stop();
  m_process.reset();
}

// Also -1 when the process was started but has since ended.
int Ser2net::pid() const {
  return m_process && m_process->running() ? static_cast<int>(m_process->pid()) : -1;
}
