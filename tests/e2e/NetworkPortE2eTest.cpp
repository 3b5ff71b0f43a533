// Ports on other machines: the program against the system's serial server
// (ser2net) serving a pty, as raw TCP and with the com-port option, directly
// and through a proxy that spoils the connection; against a scripted server
// for the line signals; and against servers that refuse, say nothing or
// close at once.
#include <termios.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "support/ByteString.h"
#include "support/E2eHarness.h"
#include "support/FaultProxy.h"
#include "support/LoopbackSockets.h"
#include "support/PtyPair.h"
#include "support/ScriptedRfc2217Peer.h"
#include "support/Ser2net.h"
#include "transmit/PortWriter.h"
#include "ui/Colors.h"
#include "ui/LineBar.h"
#include "ui/LineLamp.h"
#include "ui/LogWindow.h"
#include "ui/WidgetColors.h"

namespace {

// Every byte the program read from its port.
struct ReceivedBytes : TrafficView {
  std::string bytes;
  void traffic(const TrafficRecord& record) override {
    if (record.direction == Direction::Received) bytes.append(record.bytes);
  }
};

std::string randomBytes(size_t count, uint32_t seed) {
  std::string out(count, '\0');
  for (char& c : out) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    c = static_cast<char>(seed >> 24);
  }
  return out;
}

struct NetworkPortE2eTest : E2eHarness {
  ReceivedBytes received;

  void SetUp() override {
    ASSERT_TRUE(Ser2net::installed()) << "ser2net is missing: scripts/install-deps installs it";
  }
  ~NetworkPortE2eTest() override {
    if (terminal) terminal->traffic().unsubscribe(received);
  }
  void startProgram() {
    start();
    terminal->traffic().subscribe(received);
  }
  bool open() const { return terminal->link().PortOpen(); }
  bool connectAndWait(const std::string& name) {
    connectTo(name);
    return waitUntil([&] { return open(); }, 10000);
  }
  void disconnect() {
    form().topBar().port.BTConnect->click();
    ASSERT_FALSE(open());
  }
  QColor chooserColour() { return backgroundColor(form().topBar().port.ComPort); }
  QString log() { return form().logViews().MainWindow->toPlainText(); }
  // The program sends `payload` as a command's bytes would go.
  void send(const std::string& payload) {
    ASSERT_TRUE(terminal->portWriter().admit(payload.size(), "payload"));
    terminal->portWriter().send({SendStep{payload, {}}}, "payload");
  }
  // `payload` both ways at once: the program sends it, the device behind
  // the server sends it backwards; both arrive whole and unchanged.
  void exchange(PtyPair& device, const std::string& payload) {
    const std::string fromDevice(payload.rbegin(), payload.rend());
    const size_t before = received.bytes.size();
    std::string arrived;
    std::atomic<bool> read{false};
    std::atomic<bool> written{false};
    std::thread reader([&] {
      try {
        arrived = device.receive(payload.size(), 120000);
      } catch (...) {
      }
      read = true;
    });
    std::thread writer([&] {
      try {
        device.send(fromDevice, 120000);
      } catch (...) {
      }
      written = true;
    });
    send(payload);
    waitUntil([&] { return read && written && received.bytes.size() >= before + payload.size(); }, 120000);
    reader.join();
    writer.join();
    EXPECT_EQ(arrived.size(), payload.size());
    EXPECT_TRUE(arrived == payload) << "the bytes the device got differ";
    ASSERT_EQ(received.bytes.size(), before + payload.size());
    EXPECT_TRUE(received.bytes.compare(before, payload.size(), fromDevice) == 0)
        << "the bytes the program got differ";
  }
};

TEST_F(NetworkPortE2eTest, TwoMebibytesCrossBothWaysExactlyOverRawTcpAndTheComPortOption) {
  // Random bytes, so every value is there, 255 (doubled on the wire with
  // the com-port option) and 0x11/0x13 among them.
  const std::string payload = randomBytes(2 * 1024 * 1024, 0x1234567u);
  startProgram();
  for (const Ser2net::Protocol protocol : {Ser2net::Protocol::RawTcp, Ser2net::Protocol::Rfc2217}) {
    PtyPair device;
    Ser2net server(device.slavePath(), protocol, dir.path());
    SCOPED_TRACE(server.portName());
    ASSERT_TRUE(connectAndWait(server.portName())) << log().toStdString();
    EXPECT_EQ(chooserColour(), colors::green());
    exchange(device, payload);
    disconnect();
  }
  EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
}

TEST_F(NetworkPortE2eTest, TheLineSettingsReachThePtyBehindTheServerOnlyWithTheComPortOption) {
  struct Case {
    Ser2net::Protocol protocol;
    int baudIndex;
    int stopIndex;
    speed_t speed;  // as the pty behind the server has it
    bool twoStopBits;
  };
  const Case cases[] = {
      {Ser2net::Protocol::Rfc2217, 3, 2, B9600, true},
      {Ser2net::Protocol::Rfc2217, 7, 0, B115200, false},
      {Ser2net::Protocol::Rfc2217, 6, 2, B57600, true},
      // Raw TCP leaves the line as the server's configuration has it.
      {Ser2net::Protocol::RawTcp, 3, 2, B115200, false},
  };
  startProgram();
  for (const Case& c : cases) {
    PtyPair device;
    Ser2net server(device.slavePath(), c.protocol, dir.path());
    SCOPED_TRACE(server.portName() + " rate item " + std::to_string(c.baudIndex));
    form().topBar().port.BaudRate->setCurrentIndex(c.baudIndex);
    form().topBar().port.ComStopBits->setCurrentIndex(c.stopIndex);
    ASSERT_TRUE(connectAndWait(server.portName()));
    // The server sets the line when it is asked and answers after; a
    // round trip of bytes shows the line is in use.
    exchange(device, "ready");
    const termios seen = device.settings();
    EXPECT_EQ(cfgetospeed(&seen), c.speed);
    EXPECT_EQ((seen.c_cflag & CSTOPB) != 0, c.twoStopBits);
    disconnect();
  }
  EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
}

TEST_F(NetworkPortE2eTest, AServerThatGoesAwayIsALostLinkThatAutoConnectReopensAndTheLogSaysWhen) {
  for (const Ser2net::Protocol protocol : {Ser2net::Protocol::RawTcp, Ser2net::Protocol::Rfc2217}) {
    PtyPair device;
    Ser2net server(device.slavePath(), protocol, dir.path());
    SCOPED_TRACE(server.portName());
    startProgram();
    ASSERT_TRUE(connectAndWait(server.portName()));
    form().topBar().port.AutoConnect->click();

    server.stop();
    EXPECT_TRUE(waitUntil([&] { return chooserColour() == colors::yellow(); }, 15000));
    EXPECT_FALSE(open());
    // Nothing goes out while the server is away, and nothing is claimed.
    form().consoleRow().MainStrCmd->setText("while away");
    form().consoleRow().ButtonSend->click();

    server.start();
    EXPECT_TRUE(waitUntil([&] { return chooserColour() == colors::green(); }, 15000));
    ASSERT_TRUE(open());
    exchange(device, "back again");
    const QString shown = log();
    EXPECT_TRUE(shown.contains(QString::fromStdString("] Связь с портом " + server.portName() + " потеряна")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromStdString("] Порт " + server.portName() + " открыт снова")))
        << shown.toStdString();
    EXPECT_LT(shown.indexOf("потеряна"), shown.indexOf("открыт снова"));
    EXPECT_FALSE(shown.contains("while away"));
    terminal.reset();
  }
}

TEST_F(NetworkPortE2eTest, ConnectsThatFailSayWhyNamingTheAddressAndTheWindowStaysLive) {
  const int nobody = loopback::freePort();
  loopback::SilentServer silent;
  // A proxy whose server is not there takes the connection and closes it.
  FaultProxy closing(loopback::freePort());
  struct Case {
    std::string name;
    QStringList lines;
    bool waits;  // the answer is the timeout's
  };
  const Case cases[] = {
      {"127.0.0.1:" + std::to_string(nobody),
       {"Причина: " + QString::fromUtf8(std::strerror(ECONNREFUSED)),
        "Сервер не принимает соединений на этом порту: проверьте адрес и что сервер портов запущен."},
       false},
      {"rfc2217://127.0.0.1:" + std::to_string(silent.port()),
       {"Причина: " + QString::fromUtf8(std::strerror(ETIMEDOUT)),
        "Сервер не ответил за 5 секунд: проверьте адрес, сеть и сетевой экран."},
       true},
      {"127.0.0.1:" + std::to_string(closing.port()),
       {"Причина: сервер закрыл соединение сразу после подключения",
        "Порт может быть занят другим клиентом сервера."},
       false},
      {"rfc2217://127.0.0.1:" + std::to_string(closing.port()),
       {"Причина: сервер закрыл соединение сразу после подключения",
        "Порт может быть занят другим клиентом сервера."},
       false},
  };
  startProgram();
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.clear();
    ticks = 0;
    connectTo(c.name);
    EXPECT_FALSE(form().topBar().port.BTConnect->isEnabled()) << "Connect waits for the outcome";
    ASSERT_TRUE(waitUntil([&] { return !notifier.messages.isEmpty(); }, 15000));
    if (c.waits) {
      EXPECT_GT(ticks, 0) << "the event loop ran while the connect was under way";
    }
    const QStringList expected =
        QStringList{"Что-то не открывается порт.", "Адрес: " + QString::fromStdString(c.name)} + c.lines;
    EXPECT_EQ(notifier.messages, QStringList{expected.join("\n")});
    EXPECT_FALSE(open());
    EXPECT_TRUE(form().topBar().port.BTConnect->isEnabled());
    EXPECT_EQ(form().topBar().port.BTConnect->text(), "Connect");
  }
}

TEST_F(NetworkPortE2eTest, CommandsCutIntoBitsAndAResetMidStreamThroughAFaultyProxy) {
  PtyPair device;
  Ser2net server(device.slavePath(), Ser2net::Protocol::Rfc2217, dir.path());
  FaultProxy proxy(server.port());
  proxy.split = true;
  const std::string name = "rfc2217://127.0.0.1:" + std::to_string(proxy.port());
  startProgram();
  form().topBar().port.BaudRate->setCurrentIndex(3);
  ASSERT_TRUE(connectAndWait(name)) << "the negotiation survives every command cut after each 255";
  exchange(device, randomBytes(8192, 77));
  const termios seen = device.settings();
  EXPECT_EQ(cfgetospeed(&seen), B9600);

  // Reset after a part of a stream from the device: a lost link, reopened.
  proxy.split = false;
  form().topBar().port.AutoConnect->click();
  proxy.resetAfter = 1000;
  std::thread writer([&] {
    try {
      device.send(std::string(4000, 'r'), 20000);
    } catch (...) {
    }
  });
  EXPECT_TRUE(waitUntil([&] { return proxy.resets == 1 && !open(); }, 15000));
  writer.join();
  EXPECT_TRUE(waitUntil([&] { return open() && chooserColour() == colors::green(); }, 15000));
  EXPECT_EQ(proxy.connections, 2);
  EXPECT_TRUE(log().contains(QString::fromStdString("] Порт " + name + " открыт снова")));
}

TEST_F(NetworkPortE2eTest, TheLineSignalsGoOutAsComPortCommandsAndModemNoticesLightTheLamps) {
  ScriptedRfc2217Peer peer;
  startProgram();
  LineBar& bar = form().lineBar();
  connectTo(peer.portName());
  ASSERT_TRUE(waitUntil([&] { return peer.pump() && open(); }, 10000));
  const auto sent = [&](const std::string& command) {
    return waitUntil([&] { return peer.pump() && peer.received().find(command) != std::string::npos; },
                     10000);
  };
  using P = ScriptedRfc2217Peer;
  // At the open: every setting, the modem lines asked for, DTR and RTS off.
  EXPECT_TRUE(sent(P::comPort(bytes({11, 255}))));
  EXPECT_TRUE(sent(P::comPort(bytes({5, 9})) + P::comPort(bytes({5, 12}))));
  bar.BTDTR->click();
  EXPECT_TRUE(sent(P::comPort(bytes({5, 8}))));
  bar.BTRTS->click();
  EXPECT_TRUE(sent(P::comPort(bytes({5, 11}))));
  bar.BTBreak->click();
  EXPECT_TRUE(sent(P::comPort(bytes({5, 5}))));
  EXPECT_TRUE(sent(P::comPort(bytes({5, 6})))) << "the break ends after its length";

  // A line goes out after the server is asked to drop what it holds from
  // the device, as a local port's input is dropped before a send.
  form().consoleRow().MainStrCmd->setText("AT");
  form().consoleRow().ButtonSend->click();
  EXPECT_TRUE(sent(P::comPort(bytes({12, 1})) + "AT\r"));

  const auto lamps = [&] {
    std::vector<bool> on;
    for (const LineLamp* lamp : bar.Lamps) on.push_back(lamp->isOn());
    return on;
  };
  peer.send(P::comPort(bytes({107, 0x10 | 0x80 | 0x01})));  // CTS and DCD
  EXPECT_TRUE(waitUntil([&] { return lamps() == std::vector<bool>{true, false, true, false}; }, 10000));
  peer.send(P::comPort(bytes({107, 0x20 | 0x40})));  // DSR and RI
  EXPECT_TRUE(waitUntil([&] { return lamps() == std::vector<bool>{false, true, false, true}; }, 10000));
  EXPECT_TRUE(notifier.messages.isEmpty());

  // Suspended by the server, output waits; a modem notice sent after the
  // suspend shows the program has read it.
  peer.send(P::comPort(bytes({108})) + P::comPort(bytes({107, 0x10})));
  ASSERT_TRUE(waitUntil([&] { return lamps() == std::vector<bool>{true, false, false, false}; }, 10000));
  form().consoleRow().MainStrCmd->setText("HOLD");
  form().consoleRow().ButtonSend->click();
  EXPECT_FALSE(terminal->portWriter().idle());
  peer.pump();
  EXPECT_EQ(peer.received().find("HOLD"), std::string::npos);
  peer.send(P::comPort(bytes({109})));
  EXPECT_TRUE(sent("HOLD\r")) << "resumed, the line goes out";

  // A server that answers DTR off when asked for DTR on is told as a refusal.
  peer.answerControl(9, 8);
  bar.BTDTR->click();
  ASSERT_TRUE(waitUntil([&] { return peer.pump() && !notifier.messages.isEmpty(); }, 10000));
  EXPECT_EQ(notifier.messages,
            QStringList{"Сервер портов ответил на запрос не тем, о чём его просили.\nАдрес: " +
                        QString::fromStdString(peer.portName()) +
                        "\nПричина: сервер портов не принимает выключение DTR"});
}

}  // namespace
