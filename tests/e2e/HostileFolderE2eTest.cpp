// Starting in a folder that works against the program: read-only, on a full
// disk, or with a data file that is a folder, a link to nothing, a FIFO or
// unreadable. In every case the user is told why, with the system's text,
// the window still sends and receives, a save of the macros and the close
// cut short or lose nothing already on disk, and the window can always be
// closed.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sending/CommandHistory.h"
#include "support/CmdConfigImage.h"
#include "support/ConfigTerminalImage.h"
#include "support/E2eHarness.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/PermissionChecks.h"
#include "support/PtyPair.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string historyFile() {
  CommandHistory history;
  history.AddOldCmd("AT+GMR");
  history.AddOldCmd("ATI");
  return std::string(history.records());
}

// What one entry of the folder is: its kind and its bytes or link target.
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const std::string& folder) {
  Snapshot entries;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(e.path(), folder).string();
    const fs::file_status status = fs::symlink_status(e.path());
    if (fs::is_symlink(status))
      entries[name] = "link to " + fs::read_symlink(e.path()).string();
    else if (fs::is_directory(status))
      entries[name] = "folder";
    else if (fs::is_fifo(status))
      entries[name] = "fifo";
    else
      entries[name] = "file " + readFile(e.path().string());
  }
  return entries;
}

enum class Disk { Writable, ReadOnly, Full };

struct HostileCase {
  const char* name;
  Disk disk;
  // Puts the data files in place in the current folder.
  void (*prepare)();
  // Part of the error shown at start-up (empty: none), and at the first close
  // (empty: the first close leaves).
  const char* startError;
  const char* closeError;
};

void soundFiles() {
  writeFile("CmdConfig", cmdconfig::soundFile());
  writeFile("OldCmd", historyFile());
  writeFile("ConfigTerminal", configterminal::soundFile());
}
void noFiles() {}

// A full disk gives "No space left on device"; where no small disk can be
// mounted, a file size limit refuses the same writes with "File too large".
const char* const kFull = "full";

const HostileCase kCases[] = {
    // The settings are written at every close, so a close that cannot write
    // them keeps the window open once.
    {"ReadOnlyFolderFirstStart", Disk::ReadOnly, noFiles, "OldCmd: Permission denied",
     "ConfigTerminal: Permission denied"},
    {"ReadOnlyFolderWithItsFiles", Disk::ReadOnly, soundFiles, "", "OldCmd: Permission denied"},
    {"FullDiskFirstStart", Disk::Full, noFiles, kFull, kFull},
    {"FullDiskWithItsFiles", Disk::Full, soundFiles, "", kFull},
    {"MacroFileIsAFolder", Disk::Writable,
     [] {
       fs::create_directory("CmdConfig");
       writeFile("CmdConfig/inside", "kept");
     },
     "CmdConfig: Is a directory", ""},
    {"HistoryIsAFolder", Disk::Writable,
     [] {
       writeFile("CmdConfig", cmdconfig::soundFile());
       fs::create_directory("OldCmd");
     },
     "OldCmd: Is a directory", ""},
    {"MacroFileIsALinkToNothing", Disk::Writable,
     [] { fs::create_symlink("/media/usb/CmdConfig", "CmdConfig"); }, "CmdConfig: No such file or directory",
     ""},
    {"HistoryIsALinkToNothing", Disk::Writable,
     [] {
       writeFile("CmdConfig", cmdconfig::soundFile());
       fs::create_symlink("gone/OldCmd", "OldCmd");
     },
     "OldCmd: No such file or directory", ""},
    // Settings that cannot be written through their link: the close says
    // so once, and never puts a file in the link's place.
    {"SettingsIsALinkToNothing", Disk::Writable,
     [] {
       writeFile("CmdConfig", cmdconfig::soundFile());
       writeFile("OldCmd", historyFile());
       fs::create_symlink("/media/usb/ConfigTerminal", "ConfigTerminal");
     },
     "ConfigTerminal: No such file or directory", "ConfigTerminal: No such file or directory"},
    {"MacroFileIsAFifo", Disk::Writable, [] { mkfifo("CmdConfig", 0600); }, "CmdConfig: not a regular file",
     ""},
    {"HistoryIsAFifo", Disk::Writable,
     [] {
       writeFile("CmdConfig", cmdconfig::soundFile());
       mkfifo("OldCmd", 0600);
     },
     "OldCmd: not a regular file", ""},
    {"MacroFileUnreadable", Disk::Writable,
     [] {
       writeFile("CmdConfig", cmdconfig::soundFile());
       chmod("CmdConfig", 0);
     },
     "CmdConfig: Permission denied", ""},
    {"HistoryUnreadable", Disk::Writable,
     [] {
       soundFiles();
       chmod("OldCmd", 0);
     },
     "OldCmd: Permission denied", ""},
};

class HostileFolderE2eTest : public E2eHarness, public ::testing::WithParamInterface<HostileCase> {
 protected:
  HostileFolderE2eTest() { withMacroFile = false; }
  ~HostileFolderE2eTest() override {
    terminal.reset();
    m_limit.reset();
    chmod(m_folder.c_str(), 0755);
    if (m_mounted) {
      (void)chdir(dir.path().c_str());
      umount2(m_folder.c_str(), MNT_DETACH);
    }
  }

  // Makes the folder the case asks for and moves into it.
  void enterFolder(Disk disk) {
    m_folder = dir.path();
    if (disk != Disk::Full) return;
    m_folder = dir.file("disk");
    fs::create_directory(m_folder);
    // Room for the data files and little more.
    m_mounted = mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=12m") == 0;
    ASSERT_EQ(chdir(m_folder.c_str()), 0);
  }

  // After the files are in place: the disk fills up, or the folder is made read-only.
  void protectFolder(Disk disk) {
    if (disk == Disk::ReadOnly) chmod(m_folder.c_str(), 0555);
    if (disk != Disk::Full) return;
    if (!m_mounted) {
      m_limit = std::make_unique<FileSizeLimit>(4096);
      return;
    }
    std::ofstream filler("filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }

  static bool errorShown(const QStringList& errors, const std::string& part) {
    const QString expected = QString::fromStdString(part == kFull ? "No space left on device" : part);
    const QString limited = QStringLiteral("File too large");
    for (const QString& e : errors)
      if (e.contains(expected) || (part == kFull && e.contains(limited))) return true;
    return false;
  }

  std::string m_folder;
  bool m_mounted = false;
  std::unique_ptr<FileSizeLimit> m_limit;
};

TEST_P(HostileFolderE2eTest, TellsWhyKeepsWorkingLosesNothingAndLetsTheUserLeave) {
  const HostileCase& c = GetParam();
  enterFolder(c.disk);
  c.prepare();
  protectFolder(c.disk);
  const Snapshot before = snapshot(m_folder);

  PtyPair device;
  {
    PermissionChecks asAUser;
    start();

    if (*c.startError)
      EXPECT_TRUE(errorShown(notifier.errors, c.startError)) << notifier.errors.join(" | ").toStdString();
    else
      EXPECT_TRUE(notifier.errors.isEmpty()) << notifier.errors.join(" | ").toStdString();

    // The window works: a line goes out and the answer comes in.
    connectTo(device.slavePath());
    ASSERT_TRUE(terminal->link().PortOpen());
    form().consoleRow().MainStrCmd->setText("AT");
    QTest::keyClick(form().consoleRow().MainStrCmd, Qt::Key_Return);
    EXPECT_EQ(device.receive(2).substr(0, 2), "AT");
    device.send("OK\r");
    EXPECT_TRUE(waitUntil([&] { return terminal->totals().RxByteTotal == 3; }));

    // Leaving the macro editor saves the lists: where the disk takes them,
    // never over a file that start-up could not read.
    form().macroPanel().macros.EditAllCmd->click();
    form().macroPanel().macros.MacroEdits[0]->setText("ATZ");
    form().macroPanel().macros.EditAllCmd->click();

    // The user can always leave: at worst the second close does.
    notifier.clear();
    const bool leftAtOnce = terminal->FormClose();
    if (*c.closeError) {
      EXPECT_FALSE(leftAtOnce);
      EXPECT_TRUE(errorShown(notifier.errors, c.closeError)) << notifier.errors.join(" | ").toStdString();
      EXPECT_TRUE(terminal->FormClose());
    } else {
      EXPECT_TRUE(leftAtOnce) << notifier.errors.join(" | ").toStdString();
    }
    terminal.reset();
  }

  // Whatever was on disk is there whole, under its name or kept aside under
  // its damaged name.
  m_limit.reset();
  const Snapshot after = snapshot(m_folder);
  for (const auto& [name, what] : before) {
    if (name == "filler") continue;
    // Where the disk takes them, the saves write this run's macros and
    // settings over the files start-up read; a file it could not read is
    // never written over.
    const bool readAtStart =
        what.rfind("file ", 0) == 0 && std::string(c.startError).find(name) == std::string::npos;
    if (readAtStart && c.disk == Disk::Writable) continue;
    bool kept = after.count(name) && after.at(name) == what;
    for (const auto& [other, otherWhat] : after)
      if (other.rfind(name + ".damaged-", 0) == 0 && otherWhat == what) kept = true;
    EXPECT_TRUE(kept) << name << " was " << what.substr(0, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFolderE2eTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
