// The program started with --port NAME [--baud N]: it opens the port at
// start, a local device or a port on the network, as if the name had been
// typed and Connect pressed; a rate that is no number stops it at once.
#include <termios.h>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/CmdConfigImage.h"
#include "support/EventPump.h"
#include "support/PtyPair.h"
#include "support/Ser2net.h"
#include "support/TempWorkDir.h"

namespace {

std::vector<std::string> offscreen() {
  std::vector<std::string> env = environmentWithout({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
  env.push_back("QT_QPA_PLATFORM=offscreen");
  return env;
}

TEST(CommandLineE2eTest, PortAndBaudOpenTheLocalDeviceOrThePortOnTheNetworkAtStart) {
  ASSERT_TRUE(Ser2net::installed()) << "ser2net is missing: scripts/install-deps installs it";
  TempWorkDir dir;
  // A sound macro file, so that no message about a new one holds the start.
  cmdconfig::createIfMissing("CmdConfig");
  struct Case {
    bool network;
    const char* baud;
    speed_t speed;
  };
  const Case cases[] = {{false, "9600", B9600}, {true, "57600", B57600}, {false, "2400", B2400}};
  for (const Case& c : cases) {
    PtyPair device;
    std::unique_ptr<Ser2net> server;
    std::string name = device.slavePath();
    if (c.network) {
      server = std::make_unique<Ser2net>(device.slavePath(), Ser2net::Protocol::Rfc2217, dir.path());
      name = server->portName();
    }
    SCOPED_TRACE(name);
    ChildProcess program(
        {{QV_QUORVANE_PATH, "--lang", "ru", "--data-dir", dir.path(), "--port", name, "--baud", c.baud},
         offscreen(),
         dir.file("quorvane.log")});
    EXPECT_TRUE(runEventsUntil(
        [&] {
          const termios seen = device.settings();
          return cfgetospeed(&seen) == c.speed;
        },
        20000))
        << "the line behind " << name << " never went to " << c.baud << " baud";
    program.stop();
  }
}

TEST(CommandLineE2eTest, ABaudThatIsNoNumberOrComesWithoutAPortStopsTheProgramWithAReason) {
  TempWorkDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--port", "USB0", "--baud", "fast"}, "--baud takes a positive whole number of baud"},
      {{"--port", "USB0", "--baud", "-5"}, "--baud takes a positive whole number of baud"},
      {{"--baud", "9600"}, "--baud needs --port"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{QV_QUORVANE_PATH, "--lang", "ru", "--data-dir", dir.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramResult result = runProgram(args, offscreen(), 20000);
    EXPECT_TRUE(result.finished);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

}  // namespace
