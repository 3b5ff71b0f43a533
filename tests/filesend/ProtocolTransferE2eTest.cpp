// Files carried by the tools of lrzsz over a real pseudo-terminal: the
// program runs sx, sb, rx or rb on its side through the "Отправка файла"
// window, and the test runs the matching tool on the far side of the pty,
// with its standard input and output on the pty's master. A megabyte of
// random bytes arrives byte for byte (checked by hash) in both directions;
// the log shows the transfer as its start and its result, none of its
// bytes. A far side that vanishes mid-transfer gives a failure that says
// why, and the port then carries a console line as before. Without lrzsz
// the protocols are greyed with the reason.
#include <fcntl.h>
#include <signal.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "filesend/FileSendController.h"
#include "filesend/FileSendWindow.h"
#include "filesend/ProtocolTransfer.h"
#include "receive/ReceiveController.h"
#include "support/ChildProcess.h"
#include "support/E2eHarness.h"
#include "support/PtyPair.h"
#include "ui/LogWindow.h"
#include "ui/MacroPanel.h"
#include "vdevice/ByteDigest.h"

namespace {

std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string hashOf(const std::string& bytes) {
  ByteDigest digest;
  digest.add(bytes);
  return std::to_string(bytes.size()) + " " + std::to_string(digest.value());
}

class ProtocolTransferE2eTest : public E2eHarness {
 protected:
  static constexpr size_t kFileBytes = 1024 * 1024;

  void SetUp() override {
    if (findOnPath("sx").empty() || findOnPath("rb").empty() || findOnPath("socat").empty())
      GTEST_FAIL() << "lrzsz or socat is not installed (scripts/install-deps installs them)";
    std::filesystem::create_directory(farFolder());
    std::filesystem::create_directory(nearFolder());
    start();
    connectTo(pty.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
    form().fileSend().BTSendFile->click();
    ASSERT_NE(sender().window(), nullptr);
  }

  FileSendController& sender() { return terminal->fileSend(); }
  FileSendWindow& window() { return *sender().window(); }
  QString log() const { return terminal->form().logViews().MainWindow->toPlainText(); }
  std::string farFolder() const { return dir.file("far"); }
  std::string nearFolder() const { return dir.file("near"); }

  // Runs `args` (a tool of lrzsz) on the far side of the pty, in its folder.
  // The tool sets and, as it leaves, restores the line settings of whatever
  // it is given, which on a pty's master are those of the program's end,
  // and may flush what the program has not read yet: so it talks to the
  // master through socat and pipes, unless `direct` (a tool that is killed
  // restores nothing).
  std::unique_ptr<ChildProcess> startFar(std::vector<std::string> args, bool direct = false) {
    if (!direct) {
      std::string command = "EXEC:";
      for (const std::string& arg : args) command += arg + (&arg == &args.back() ? ",pipes" : " ");
      args = {"socat", "STDIO", command};
    }
    args[0] = findOnPath(args[0]);
    std::vector<std::string> env = environmentWithout({"PWD"});
    std::filesystem::current_path(farFolder());
    auto far = std::make_unique<ChildProcess>(
        ChildProcess::Options{args, env, dir.file("far.err"), -1, pty.masterFd()});
    std::filesystem::current_path(dir.path());
    return far;
  }
  // The far tool has ended; the test's side of the pty waits no more.
  void farGone(ChildProcess& far) {
    far.stop();
    fcntl(pty.masterFd(), F_SETFL, fcntl(pty.masterFd(), F_GETFL) | O_NONBLOCK);
  }
  static void choose(QComboBox* choice, const QString& name) {
    const int row = choice->findText(name);
    ASSERT_GE(row, 0) << name.toStdString();
    choice->setCurrentIndex(row);
  }
  bool waitUntilEnded(int timeoutMs) {
    return waitUntil([&] { return !sender().sending(); }, timeoutMs);
  }

  PtyPair pty;
};

TEST_F(ProtocolTransferE2eTest, AnUploadArrivesWhole) {
  struct Case {
    const char* protocol;
    std::vector<std::string> far;  // the receiver on the far side
    const char* arrivesAs;         // in its folder
  };
  const Case cases[] = {
      {"XMODEM-1K", {"rx", "-c", "-b", "image-x.bin"}, "image-x.bin"},
      // YMODEM carries the file's name.
      {"YMODEM", {"rb", "-b"}, "image-y.bin"},
  };
  unsigned seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    const std::string bytes = randomBytes(kFileBytes, seed++);
    const std::string name = std::string("image-") + (c.far[0] == "rx" ? "x" : "y") + ".bin";
    std::ofstream(dir.file(name), std::ios::binary) << bytes;

    choose(window().Protocol, c.protocol);
    window().FilePath->setText(QString::fromStdString(dir.file(name)));
    window().BTStart->click();
    ASSERT_TRUE(sender().sending()) << notifier.messages.join("\n").toStdString();
    EXPECT_FALSE(window().BTStart->isEnabled());
    EXPECT_FALSE(window().Pacing->isEnabled());
    std::unique_ptr<ChildProcess> far = startFar(c.far);

    ASSERT_TRUE(waitUntilEnded(120000)) << log().toStdString();
    ASSERT_TRUE(far->waitExit(20000));
    farGone(*far);

    EXPECT_EQ(hashOf(readWhole(farFolder() + "/" + c.arrivesAs)), hashOf(bytes));
    const QString result =
        QString("%1: файл %2 отправлен, %3 байт").arg(c.protocol, name.c_str()).arg(kFileBytes);
    EXPECT_TRUE(log().contains(
        QString("%1: отправка файла %2, %3 байт").arg(c.protocol, name.c_str()).arg(kFileBytes)))
        << log().toStdString();
    EXPECT_TRUE(log().contains(result)) << log().toStdString();
    EXPECT_EQ(window().Progress->value(), 1000);
    EXPECT_TRUE(window().ProgressText->text().startsWith(QString("%1 из %1 байт").arg(kFileBytes)))
        << window().ProgressText->text().toStdString();
    EXPECT_TRUE(window().BTStart->isEnabled());
  }
  // Start and result lines only: none of the bytes either way.
  EXPECT_EQ(log().split('\n').size(), 2 * std::size(cases)) << log().toStdString();
  EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(ProtocolTransferE2eTest, ADownloadArrivesWhole) {
  struct Case {
    const char* protocol;
    std::vector<std::string> far;  // the sender on the far side
    bool intoFile;                 // XMODEM: the file the user names
    const char* arrivesAs;         // else: in the folder
  };
  const std::string bytes = randomBytes(kFileBytes, 7);
  std::ofstream(farFolder() + "/offer.bin", std::ios::binary) << bytes;
  const Case cases[] = {
      {"XMODEM-CRC", {"sx", "-k", "-b", "offer.bin"}, true, ""},
      {"YMODEM", {"sb", "-k", "-b", "offer.bin"}, false, "offer.bin"},
      // The file YMODEM brought stays; the new one takes another name.
      {"ZMODEM", {"sz", "-b", "offer.bin"}, false, "offer.bin.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    choose(window().ReceiveProtocol, c.protocol);
    const std::string target = c.intoFile ? nearFolder() + "/taken.bin" : nearFolder();
    window().ReceivePath->setText(QString::fromStdString(target));
    window().BTReceive->click();
    ASSERT_TRUE(sender().sending()) << notifier.messages.join("\n").toStdString();
    std::unique_ptr<ChildProcess> far = startFar(c.far);

    ASSERT_TRUE(waitUntilEnded(120000)) << log().toStdString();
    ASSERT_TRUE(far->waitExit(20000));
    farGone(*far);

    const std::string arrived = c.intoFile ? target : nearFolder() + "/" + c.arrivesAs;
    EXPECT_EQ(hashOf(readWhole(arrived)), hashOf(bytes));
    const QString result = c.intoFile
                               ? QString("%1: принят файл %2").arg(c.protocol, target.c_str())
                               : QString("%1: принято в %2: %3").arg(c.protocol, target.c_str(), c.arrivesAs);
    EXPECT_TRUE(log().contains(result)) << log().toStdString();
  }
  EXPECT_EQ(log().split('\n').size(), 2 * std::size(cases)) << log().toStdString();
}

TEST_F(ProtocolTransferE2eTest, AFarSideThatVanishesGivesAFailureAndThePortStillWorks) {
  const std::string bytes = randomBytes(kFileBytes, 3);
  std::ofstream(dir.file("lost.bin"), std::ios::binary) << bytes;
  sender().transfer().setSilenceLimitMs(1500);
  choose(window().Protocol, "YMODEM");
  window().FilePath->setText(QString::fromStdString(dir.file("lost.bin")));
  window().BTStart->click();
  ASSERT_TRUE(sender().sending());
  std::unique_ptr<ChildProcess> far = startFar({"rb", "-b"}, true);
  ASSERT_TRUE(waitUntil([&] { return sender().transfer().progress().bytes >= 64 * 1024; }, 60000))
      << log().toStdString();

  // Gone without a word: no cancel sequence, nothing more from that side.
  kill(far->pid(), SIGKILL);
  far->waitExit(10000);
  farGone(*far);
  ASSERT_TRUE(waitUntilEnded(60000)) << log().toStdString();
  EXPECT_TRUE(log().contains("YMODEM: передача не удалась: устройство не отвечает 2 с"))
      << log().toStdString();
  EXPECT_TRUE(window().BTStart->isEnabled());
  EXPECT_TRUE(terminal->link().PortOpen());

  // What the tool said on its way out is not for the console line's check.
  pty.receive(1 << 20, 300);
  form().consoleRow().MainStrCmd->setText("after the loss");
  form().consoleRow().ButtonSend->click();
  std::string arrived;
  ASSERT_TRUE(waitUntil(
      [&] {
        arrived += pty.receive(0, 0);
        return arrived.find("after the loss") != std::string::npos;
      },
      10000))
      << arrived;
  // The device's answer reaches the log again.
  pty.send("ready\r\n");
  EXPECT_TRUE(waitUntil([&] { return log().contains("ready"); }, 10000)) << log().toStdString();
}

TEST_F(ProtocolTransferE2eTest, DisconnectingEndsTheToolAndSaysThePortClosed) {
  std::ofstream(dir.file("short.bin"), std::ios::binary) << randomBytes(4096, 5);
  choose(window().Protocol, "XMODEM");
  window().FilePath->setText(QString::fromStdString(dir.file("short.bin")));
  window().BTStart->click();
  ASSERT_TRUE(sender().sending());
  // The receiver never starts: the tool waits for it.
  form().topBar().port.BTConnect->click();
  ASSERT_FALSE(terminal->link().PortOpen());
  ASSERT_TRUE(waitUntilEnded(20000)) << log().toStdString();
  EXPECT_TRUE(log().contains("XMODEM: передача не удалась: порт закрыт")) << log().toStdString();
  EXPECT_EQ(log().count("XMODEM:"), 2) << log().toStdString();
}

TEST_F(ProtocolTransferE2eTest, CancelEndsTheToolAndSaysSo) {
  std::ofstream(dir.file("short.bin"), std::ios::binary) << randomBytes(4096, 6);
  choose(window().Protocol, "XMODEM-1K");
  window().FilePath->setText(QString::fromStdString(dir.file("short.bin")));
  window().BTStart->click();
  ASSERT_TRUE(sender().sending());
  EXPECT_TRUE(window().BTCancel->isEnabled());
  // The test plays a receiver that asks for the first block and never
  // acknowledges it.
  pty.send("C");
  std::string arrived;
  ASSERT_TRUE(waitUntil(
      [&] {
        arrived += pty.receive(0, 0);
        return arrived.size() >= 1029;
      },
      20000));
  EXPECT_EQ(arrived[0], '\x02') << "a block of 1024 bytes";
  window().BTCancel->click();
  ASSERT_TRUE(waitUntilEnded(20000)) << log().toStdString();
  EXPECT_TRUE(log().contains("XMODEM-1K: передача отменена")) << log().toStdString();
  EXPECT_TRUE(terminal->link().PortOpen());
  // The tool told the device it gave up: the cancel sequence of the protocol.
  EXPECT_TRUE(waitUntil(
      [&] {
        arrived += pty.receive(0, 0);
        return arrived.find(std::string(5, '\x18')) != std::string::npos;
      },
      10000));
}

TEST_F(ProtocolTransferE2eTest, WhatCameBeforeATransferStaysInTheLogAndWhatComesDuringItGoesToTheTool) {
  // Held for its separation time when the transfer starts.
  terminal->receive().setRxIdleTimeoutMs(60000);
  pty.send("before");
  ASSERT_TRUE(waitUntil([&] { return terminal->receive().assembler().RxLength() == 6; }));
  choose(window().ReceiveProtocol, "XMODEM");
  window().ReceivePath->setText(QString::fromStdString(nearFolder() + "/x.bin"));
  window().BTReceive->click();
  ASSERT_TRUE(sender().sending());
  EXPECT_TRUE(log().contains("before")) << log().toStdString();

  // Not a block: the tool hears it, the log does not; RX counts it.
  pty.send("during");
  ASSERT_TRUE(waitUntil([&] { return form().macroPanel().status.StaticText3->text().endsWith("RX: 12"); }))
      << form().macroPanel().status.StaticText3->text().toStdString();
  window().BTCancel->click();
  ASSERT_TRUE(waitUntilEnded(20000));
  EXPECT_FALSE(log().contains("during")) << log().toStdString();
  EXPECT_TRUE(log().contains("XMODEM: передача отменена")) << log().toStdString();

  // The engine has the input back.
  terminal->receive().setRxIdleTimeoutMs(0);
  pty.receive(1 << 20, 300);
  pty.send("after\r\n");
  EXPECT_TRUE(waitUntil([&] { return log().contains("after"); })) << log().toStdString();
}

TEST_F(ProtocolTransferE2eTest, WithoutLrzszTheProtocolsAreGreyedWithTheReason) {
  QTemporaryDir empty;
  const std::string path = std::getenv("PATH");
  setenv("PATH", empty.path().toLocal8Bit().constData(), 1);
  window().close();
  form().fileSend().BTSendFile->click();
  setenv("PATH", path.c_str(), 1);

  auto* items = qobject_cast<QStandardItemModel*>(window().Protocol->model());
  ASSERT_NE(items, nullptr);
  EXPECT_TRUE(items->item(0)->isEnabled()) << "raw sending needs no tool";
  for (int row = 1; row < window().Protocol->count(); ++row) {
    EXPECT_FALSE(items->item(row)->isEnabled()) << row;
    const QString tool = items->item(row)->text() == "YMODEM" ? "sb" : "sx";
    EXPECT_EQ(items->item(row)->toolTip(), QString("нет программы %1: установите пакет lrzsz").arg(tool));
  }
  EXPECT_FALSE(window().BTReceive->isEnabled());
  EXPECT_EQ(window().BTReceive->toolTip(), "нет программы rx: установите пакет lrzsz");

  // Installed again: the next opening offers them.
  window().close();
  form().fileSend().BTSendFile->click();
  EXPECT_TRUE(items->item(1)->isEnabled());
  EXPECT_TRUE(window().BTReceive->isEnabled());
}

}  // namespace
