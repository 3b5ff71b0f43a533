// Ports that come and go, seen by the real program: the port list reads a
// device folder of the test's own, where the test plugs an "adapter" in as
// the system does (a node, here a link to a pseudo-terminal, and its name
// under serial/by-id) and pulls it out again; the chooser follows without
// "ReScan".
#include <QComboBox>
#include <filesystem>

#include "platform/SystemPortList.h"
#include "support/CmdConfigImage.h"
#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "ui/PortChoices.h"

namespace fs = std::filesystem;

namespace {

const QStringList kFallback = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"};

class PortListE2eTest : public E2eHarness {
 protected:
  ~PortListE2eTest() override { terminal.reset(); }

  void startOnFolder() {
    fs::create_directory(devices);
    cmdconfig::createIfMissing("CmdConfig");
    terminal = std::make_unique<Terminal>(
        PlatformServices{system.portFactory(), folderPorts, clock, sleeper, pointer, notifier, files}, 0);
    terminal->finishStartUp();
  }
  QComboBox* chooser() { return form().topBar().port.ComPort; }
  QStringList items() {
    QStringList out;
    for (int i = 0; i < chooser()->count(); ++i) out << portchoices::label(chooser(), i);
    return out;
  }

  const std::string devices = dir.file("dev");
  SystemPortList folderPorts{devices};
  PtyPair adapter;
};

TEST_F(PortListE2eTest, AnAdapterPluggedInAndOutAppearsAndVanishes) {
  startOnFolder();
  EXPECT_EQ(items(), kFallback);
  chooser()->setEditText("ACM");

  fs::create_symlink(adapter.slavePath(), devices + "/ttyUSB7");
  fs::create_directories(devices + "/serial/by-id");
  fs::create_symlink("../../ttyUSB7", devices + "/serial/by-id/usb-Maker_Bridge_0042-if00-port0");
  const QStringList plugged = {QString::fromUtf8("USB7 — Maker Bridge 0042")};
  EXPECT_TRUE(waitUntil([&] { return items() == plugged; })) << items().join(", ").toStdString();
  EXPECT_EQ(chooser()->itemText(0), "USB7");
  EXPECT_EQ(chooser()->currentText(), "ACM");

  fs::remove_all(devices + "/serial");
  fs::remove(devices + "/ttyUSB7");
  EXPECT_TRUE(waitUntil([&] { return items() == kFallback; })) << items().join(", ").toStdString();
  EXPECT_EQ(chooser()->currentText(), "ACM");
  EXPECT_TRUE(notifier.messages.isEmpty());
}

}  // namespace
