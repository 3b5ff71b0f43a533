// portshot: the port chooser's list open, with the ports that came while the
// program ran, each with what identifies it, and a name on the network
// typed before. The program's port list reads a device folder of the
// tool's own, where three "adapters" are plugged in as the system does (a
// link to a pseudo-terminal and its name under serial/by-id).
//   portshot LIST.png
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/Terminal.h"
#include "platform/SystemPortList.h"
#include "support/CmdConfigImage.h"
#include "support/EventPump.h"
#include "support/PtyPair.h"
#include "support/RealPlatform.h"
#include "support/TempWorkDir.h"
#include "ui/TForm1.h"

namespace fs = std::filesystem;

namespace {

struct Adapter {
  const char* node;
  const char* byId;
};

const Adapter kAdapters[] = {
    {"ttyUSB0", "usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0"},
    {"ttyUSB1", "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
    {"ttyACM0", "usb-Raspberry_Pi_Pico_E6614103E7452D2F-if00"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: portshot LIST.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  // Taken before the program moves into its own folder.
  const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  TempWorkDir dir;
  RealPlatform platform;
  const std::string devices = dir.file("dev");
  fs::create_directories(devices);
  SystemPortList ports(devices);
  cmdconfig::createIfMissing("CmdConfig");
  auto terminal = std::make_unique<Terminal>(
      PlatformServices{platform.system.portFactory(), ports, platform.clock, platform.sleeper,
                       platform.pointer, platform.notifier, platform.files},
      0);
  terminal->finishStartUp();
  TForm1& form = terminal->form();
  form.show();
  QComboBox* chooser = form.topBar().port.ComPort;
  chooser->setEditText("rfc2217://bench-pi:4001");

  std::vector<std::unique_ptr<PtyPair>> ptys;
  fs::create_directories(devices + "/serial/by-id");
  for (const Adapter& adapter : kAdapters) {
    ptys.push_back(std::make_unique<PtyPair>());
    fs::create_symlink(ptys.back()->slavePath(), devices + "/" + adapter.node);
    fs::create_symlink(std::string("../../") + adapter.node, devices + "/serial/by-id/" + adapter.byId);
  }
  if (!runEventsUntil([&] { return chooser->count() == static_cast<int>(std::size(kAdapters)) + 1; })) {
    std::fprintf(stderr, "portshot: the ports did not appear\n");
    return 1;
  }
  chooser->setCurrentIndex(1);
  chooser->showPopup();
  runEventsUntil([] { return false; }, 200);

  QWidget* list = chooser->view()->window();
  const QPoint at = list->mapToGlobal(QPoint()) - form.mapToGlobal(QPoint());
  const QPixmap window = form.grab();
  const QPixmap open = list->grab();
  const int width = std::max(at.x() + open.width() + 40, 520);
  QPixmap shot(width, at.y() + open.height() + 16);
  shot.fill(form.palette().color(QPalette::Window));
  QPainter painter(&shot);
  painter.drawPixmap(0, 0, window);
  painter.drawPixmap(at, open);
  painter.end();
  chooser->hidePopup();
  terminal.reset();
  if (shot.save(target)) return 0;
  std::fprintf(stderr, "portshot: cannot write %s\n", argv[1]);
  return 1;
}
