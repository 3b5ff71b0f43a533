/*
 * Exercises PosixFileStore in a temporary working folder: existence checks, limited, exact and
 * piecewise reads, replacing writes with and without keeping the old file aside, files created for
 * appending, and making, listing and removing in folders. Each test checks the returned status and
 * error text and also what is left on disk, with namesIn showing that no extra files remain.
 * Errors read as the path followed by the system's text. Relative paths land in dir's folder, as
 * the fresh file written through dir.file and read back by its bare name shows.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/PosixFileStore.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps embedded NUL bytes and "\r\n" exactly as given.
void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sorted because directory_iterator gives no fixed order. Folders and links are listed as well as
// files.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct PosixFileStoreTest : ::testing::Test {
  TempWorkDir dir;
  PosixFileStore files;
};

// Only a regular file counts; a folder, a FIFO and a missing path all give false.
TEST_F(PosixFileStoreTest, ExistsOnlyForFilesNotForDirectoriesOrMissingPaths) {
  writeAll("file", "x");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  EXPECT_TRUE(files.exists("file"));
  EXPECT_FALSE(files.exists("folder"));
  EXPECT_FALSE(files.exists("fifo"));
  EXPECT_FALSE(files.exists("missing"));
}

TEST_F(PosixFileStoreTest, ReadTakesAtMostTheAskedBytesAndTellsAMissingFileFromAnError) {
  // The NUL at index 2 shows that reads do not stop at a terminator; the content is 7 bytes.
  const std::string content = std::string("ab\0cd", 5) + "ef";
  writeAll("data", content);
  const std::string large(300000, 'L');  // more than one read's worth
  writeAll("large", large);
  writeAll("empty", "");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("fifo", 0600), 0);  // no writer: opening it must not wait for one
  // A link whose target does not exist, unlike "missing", which has no entry at all.
  fs::create_symlink("gone/OldCmd", "dangling");

  struct Case {
    const char* path;
    size_t atMost;
    FileRead::Status status;
    std::string bytes;
    const char* error;  // part of the text when Failed
  };
  // The largest size_t serves as "no limit" in the cases.
  const size_t all = std::numeric_limits<size_t>::max();
  // Missing covers only a path with no entry, including one in a missing folder. A dangling link,
  // a folder, a FIFO and a path through a file all count as Failed.
  const Case cases[] = {
      {"data", 5, FileRead::Status::Read, content.substr(0, 5), ""},
      {"data", all, FileRead::Status::Read, content, ""},
      {"data", 100, FileRead::Status::Read, content, ""},
      {"large", all, FileRead::Status::Read, large, ""},
      {"empty", all, FileRead::Status::Read, "", ""},
      {"missing", all, FileRead::Status::Missing, "", ""},
      {"absent/data", all, FileRead::Status::Missing, "", ""},
      {"folder", all, FileRead::Status::Failed, "", "folder: Is a directory"},
      {"fifo", all, FileRead::Status::Failed, "", "fifo: not a regular file"},
      {"dangling", all, FileRead::Status::Failed, "", "dangling: No such file or directory"},
      {"data/inside", all, FileRead::Status::Failed, "", "data/inside: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " at most " + std::to_string(c.atMost));
    const FileRead result = files.read(c.path, c.atMost);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.bytes, c.bytes);
    // An empty c.error matches any text, since find("") returns 0, so the error is checked only in
    // the Failed cases.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
}

TEST_F(PosixFileStoreTest, ReadExactTakesThePrefixAndRejectsShortFiles) {
  const std::string content = std::string("ab\0cd", 5) + "ef";
  writeAll("data", content);

  const FileRead prefix = files.readExact("data", 5);
  ASSERT_EQ(prefix.status, FileRead::Status::Read) << prefix.error;
  EXPECT_EQ(prefix.bytes, content.substr(0, 5));

  const FileRead tooShort = files.readExact("data", 8);
  EXPECT_TRUE(tooShort.failed());
  // Asking 8 bytes of a 7-byte file fails with both counts in the text and returns no bytes, not
  // the 7 it found.
  EXPECT_EQ(tooShort.error, "data: unexpected end of file (7 of 8 bytes)");
  EXPECT_EQ(tooShort.bytes, "");
  EXPECT_TRUE(files.readExact("missing", 8).missing());
}

TEST_F(PosixFileStoreTest, WriteReplacesTheFileKeepsItsModeAndLeavesNoTemporary) {
  writeAll("OldCmd", std::string(100, 'o'));
  // An unusual mode, so the check below can see that the replacement keeps it.
  ASSERT_EQ(chmod("OldCmd", 0640), 0);

  const std::string bytes = std::string("new\0data", 8);
  const FileResult result = files.writeAtomically("OldCmd", bytes);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(readFile("OldCmd"), bytes);
  EXPECT_EQ(fs::status("OldCmd").permissions(), fs::perms(0640));
  // Nothing but the target is left in the folder after the write.
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"OldCmd"});

  ASSERT_TRUE(files.writeAtomically(dir.file("fresh"), "x").ok);
  EXPECT_EQ(readFile("fresh"), "x");
}

TEST_F(PosixFileStoreTest, AFailedWriteLeavesTheOldFileIntactAndRemovesTheTemporary) {
  const std::string old(12800, 'k');
  writeAll("OldCmd", old);
  FileResult result;
  {
    // The size limit only lasts for this block, so the 12800-byte write fails with "File too
    // large" while the checks below read the file without it.
    FileSizeLimit limit(1000);
    result = files.writeAtomically("OldCmd", std::string(12800, 'n'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("OldCmd: File too large"), std::string::npos) << result.error;
  EXPECT_EQ(readFile("OldCmd"), old);
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"OldCmd"});
}

TEST_F(PosixFileStoreTest, ATargetThatCannotBeReplacedIsReportedAndLeftAsItWas) {
  // A folder in the way and a missing parent folder both make the write fail, and the folder's
  // contents stay.
  fs::create_directory("OldCmd");
  writeAll("OldCmd/inside", "keep");
  struct Case {
    const char* path;
    const char* text;
  };
  for (const Case& c :
       {Case{"OldCmd", "Is a directory"}, Case{"absent/OldCmd", "No such file or directory"}}) {
    const FileResult result = files.writeAtomically(c.path, "bytes");
    EXPECT_FALSE(result.ok) << c.path;
    EXPECT_NE(result.error.find(c.text), std::string::npos) << result.error;
  }
  EXPECT_EQ(readFile("OldCmd/inside"), "keep");
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"OldCmd"});
}

TEST_F(PosixFileStoreTest, ReadPiecesHandsOutWholePiecesUntilTheEndTheLimitOrAStop) {
  writeAll("data", "abcdefghij");
  struct Case {
    size_t pieceSize;
    size_t atMost;
    int stopAfter;  // pieces taken before `take` says stop; 0: never
    std::vector<std::string> pieces;
  };
  // Traced: pieces of 4 up to 6 bytes give "abcd" and then "ef", the limit cutting the last piece
  // short. Pieces of 5 give exactly two with no empty third. Stopping after one piece still ends
  // with status Read.
  const Case cases[] = {
      {4, 100, 0, {"abcd", "efgh", "ij"}}, {5, 100, 0, {"abcde", "fghij"}},
      {4, 6, 0, {"abcd", "ef"}},           {4, 100, 1, {"abcd"}},
      {100, 100, 0, {"abcdefghij"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pieces of " + std::to_string(c.pieceSize) + " up to " + std::to_string(c.atMost));
    std::vector<std::string> pieces;
    const FileRead result = files.readPieces("data", c.pieceSize, c.atMost, [&](std::string_view piece) {
      pieces.emplace_back(piece);
      // Returning false stops the reading. With stopAfter 0 the size is never 0 after a push, so
      // it never stops.
      return static_cast<int>(pieces.size()) != c.stopAfter;
    });
    EXPECT_EQ(result.status, FileRead::Status::Read) << result.error;
    EXPECT_EQ(pieces, c.pieces);
  }
  int calls = 0;
  // For a missing file `take` is never called, and the result is Missing.
  EXPECT_TRUE(files.readPieces("missing", 4, 100, [&](std::string_view) { return ++calls > 0; }).missing());
  EXPECT_EQ(calls, 0);
}

// Data files linked from elsewhere (a synced folder): a save writes the
// file at the end of the links, beside it, and every link stays as it was.
TEST_F(PosixFileStoreTest, ASaveThroughALinkReplacesTheFileAtItsEndAndTheLinkStays) {
  fs::create_directories("synced/deeper");
  struct Case {
    const char* link;
    std::string linkTarget;  // as written in the link
    const char* file;        // the file at the end of the links
  };
  const Case cases[] = {
      {"OldCmd", "synced/OldCmd", "synced/OldCmd"},
      {"CmdConfig", fs::absolute("synced/CmdConfig").string(), "synced/CmdConfig"},
      // A link inside the synced folder, counted from there, leading to another.
      {"ConfigTerminal", "synced/settings", "synced/deeper/ConfigTerminal"},
  };
  // The link text counts from synced, so ConfigTerminal leads to synced/settings and from there to
  // synced/deeper/ConfigTerminal, two links in a row.
  fs::create_symlink("deeper/ConfigTerminal", "synced/settings");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    writeAll(c.file, "old content");
    ASSERT_EQ(chmod(c.file, 0640), 0);
    fs::create_symlink(c.linkTarget, c.link);

    const FileResult result = files.writeAtomically(c.link, "new content");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(fs::is_symlink(c.link));
    // The link text is compared as written, so both the relative and the absolute target must come
    // through unchanged.
    EXPECT_EQ(fs::read_symlink(c.link).string(), c.linkTarget);
    EXPECT_EQ(readFile(c.file), "new content");
    EXPECT_EQ(fs::status(c.file).permissions(), fs::perms(0640));
  }
  EXPECT_TRUE(fs::is_symlink("synced/settings"));
  // No temporary files are left beside the targets, and settings is still a link.
  EXPECT_EQ(namesIn("synced"), (std::vector<std::string>{"CmdConfig", "OldCmd", "deeper", "settings"}));
  EXPECT_EQ(namesIn("synced/deeper"), std::vector<std::string>{"ConfigTerminal"});
}

// A save never puts a file where there was none to replace behind a link,
// nor over something that is no file.
TEST_F(PosixFileStoreTest, ASaveIsRefusedOverALinkToNothingAndOverWhatIsNoFile) {
  fs::create_directory("unmounted");
  // A link to a missing file in an existing folder, which a save must not turn into a new
  // unmounted/CmdConfig.
  fs::create_symlink("unmounted/CmdConfig", "CmdConfig");
  ASSERT_EQ(mkfifo("OldCmd", 0600), 0);
  // ConfigTerminal leads to the FIFO. The error names the path as given, not the FIFO.
  fs::create_symlink("OldCmd", "ConfigTerminal");
  struct Case {
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {"CmdConfig", "CmdConfig: No such file or directory (link to unmounted/CmdConfig)"},
      {"OldCmd", "OldCmd: not a regular file"},
      {"ConfigTerminal", "ConfigTerminal: not a regular file"},
  };
  for (const Case& c : cases) {
    // Each case runs through both writers; the empty suffix picks writeAtomically.
    for (const std::string& keep : {std::string(), std::string(".damaged-20240305-140307")}) {
      SCOPED_TRACE(std::string(c.path) + " keeping " + keep);
      const FileResult result = keep.empty() ? files.writeAtomically(c.path, "bytes")
                                             : files.writeKeepingOld(c.path, "bytes", keep);
      EXPECT_FALSE(result.ok);
      // The texts are matched in full, and for the dangling link they include the link's target in
      // parentheses.
      EXPECT_EQ(result.error, c.text);
    }
  }
  EXPECT_TRUE(fs::is_symlink("CmdConfig"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("OldCmd")));
  // The failed saves created nothing, here or in the folder the link points into.
  EXPECT_EQ(namesIn("."), (std::vector<std::string>{"CmdConfig", "ConfigTerminal", "OldCmd", "unmounted"}));
  EXPECT_TRUE(namesIn("unmounted").empty());
}

// The file a save replaces, never read or found damaged, is kept beside
// it (beside the file at the end of a link) under the name it is given.
TEST_F(PosixFileStoreTest, AReplacedFileKeptAsideStaysWholeBesideIt) {
  const std::string kept = ".damaged-20240305-140307";
  fs::create_directory("synced");
  writeAll("CmdConfig", "unread macros");
  writeAll("synced/OldCmd", "unread history");
  fs::create_symlink("synced/OldCmd", "OldCmd");

  // The old contents go to the path plus the suffix.
  ASSERT_TRUE(files.writeKeepingOld("CmdConfig", "fresh macros", kept).ok);
  // Through the link, the kept copy goes beside the file at the link's end, synced/OldCmd, and not
  // beside the link.
  ASSERT_TRUE(files.writeKeepingOld("OldCmd", "fresh history", kept).ok);
  // With no file there to keep, the write still succeeds and no kept copy appears.
  ASSERT_TRUE(files.writeKeepingOld("ConfigTerminal", "first settings", kept).ok) << "nothing there to keep";

  EXPECT_EQ(readFile("CmdConfig" + kept), "unread macros");
  EXPECT_EQ(readFile("CmdConfig"), "fresh macros");
  EXPECT_EQ(readFile("synced/OldCmd" + kept), "unread history");
  EXPECT_EQ(readFile("OldCmd"), "fresh history");
  EXPECT_TRUE(fs::is_symlink("OldCmd"));
  EXPECT_EQ(readFile("ConfigTerminal"), "first settings");
  EXPECT_EQ(namesIn("."), (std::vector<std::string>{"CmdConfig", "CmdConfig" + kept, "ConfigTerminal",
                                                    "OldCmd", "synced"}));

  // A save that fails keeps nothing aside and leaves the file as it was.
  writeAll("OldCmd", std::string(12800, 'k'));
  FileResult result;
  {
    FileSizeLimit limit(1000);
    // The ofstream above wrote through the link into synced/OldCmd. Under the 1000-byte limit this
    // replacement fails.
    result = files.writeKeepingOld("OldCmd", std::string(12800, 'n'), ".damaged-20240305-150000");
  }
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(readFile("OldCmd"), std::string(12800, 'k'));
  // No copy with the second suffix was made; only the copy from the successful save is there.
  EXPECT_EQ(namesIn("synced"), (std::vector<std::string>{"OldCmd", "OldCmd" + kept}));
}

TEST_F(PosixFileStoreTest, AFileCreatedForAppendingReplacesAnOldOneAndHoldsEachAppendAtOnce) {
  const std::string name = "LOG_2024 3 5 21 10 1.txt";
  writeAll(name, "an earlier run");
  // Creating truncates an existing file at once, so readFile already sees it empty.
  CreatedFile created = files.createForAppending(name);
  ASSERT_TRUE(created.file) << created.error;
  EXPECT_EQ(readFile(name), "");

  ASSERT_TRUE(created.file->append("AT\r\n").ok);
  // Each append is in the file as soon as append returns, while the file is still open.
  EXPECT_EQ(readFile(name), "AT\r\n") << "a reader sees the entry while the file is open";
  // Non-ASCII bytes are written exactly as given.
  ASSERT_TRUE(created.file->append("\xCF\xF0\xE8\r\n").ok);
  EXPECT_EQ(readFile(name), "AT\r\n\xCF\xF0\xE8\r\n");
  created.file.reset();
  EXPECT_EQ(readFile(name), "AT\r\n\xCF\xF0\xE8\r\n");
}

TEST_F(PosixFileStoreTest, AppendingFailuresCarryThePathAndTheSystemText) {
  const CreatedFile missing = files.createForAppending("no such dir/LOG.txt");
  // No file object is returned; the error is the path followed by the system's text.
  EXPECT_FALSE(missing.file);
  EXPECT_EQ(missing.error, "no such dir/LOG.txt: No such file or directory");

  // /dev/full opens but rejects every write with "No space left on device", so the failure shows
  // up in append.
  CreatedFile full = files.createForAppending("/dev/full");
  ASSERT_TRUE(full.file) << full.error;
  const FileResult result = full.file->append("OK\r\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "/dev/full: No space left on device");

  // A FIFO of the log's name with nobody reading: refused at once, never waited on.
  ASSERT_EQ(mkfifo("LOG.fifo", 0600), 0);
  const CreatedFile fifo = files.createForAppending("LOG.fifo");
  EXPECT_FALSE(fifo.file);
  // This is the system's text for a FIFO opened for writing, without waiting, while no reader has
  // it open.
  EXPECT_EQ(fifo.error, "LOG.fifo: No such device or address");
}

}  // namespace

namespace {

TEST_F(PosixFileStoreTest, AFolderIsMadeListedWithItsFilesSizesAndItsFilesRemoved) {
  ASSERT_TRUE(files.makeFolder("journal").ok);
  // Making a folder that is already there succeeds again.
  ASSERT_TRUE(files.makeFolder("journal").ok) << "a folder already there is no failure";
  writeAll("journal/a.qvj", "12345");
  writeAll("journal/b.qvj", "");
  fs::create_directory("journal/inner");
  fs::create_symlink("a.qvj", "journal/link.qvj");
  ASSERT_EQ(mkfifo("journal/fifo", 0600), 0);

  FolderListing listing = files.listFolder("journal");
  ASSERT_TRUE(listing.ok);
  // Sorted because listFolder's order is not fixed.
  std::sort(listing.files.begin(), listing.files.end(),
            [](const FolderFile& x, const FolderFile& y) { return x.name < y.name; });
  // The folder, the FIFO and link.qvj are all left out, even though the link leads to a regular
  // file.
  ASSERT_EQ(listing.files.size(), 2u) << "regular files only";
  EXPECT_EQ(listing.files[0].name, "a.qvj");
  EXPECT_EQ(listing.files[0].size, 5u);
  EXPECT_EQ(listing.files[1].name, "b.qvj");

  EXPECT_TRUE(files.remove("journal/a.qvj").ok);
  // Removing a file that is already gone still reports ok.
  EXPECT_TRUE(files.remove("journal/a.qvj").ok) << "a file already gone is no failure";
  EXPECT_FALSE(fs::exists("journal/a.qvj"));

  writeAll("plain", "x");
  const FileResult notAFolder = files.makeFolder("plain");
  EXPECT_FALSE(notAFolder.ok);
  // Making a folder over a plain file fails with the system's "Not a directory".
  EXPECT_EQ(notAFolder.error, "plain: Not a directory");
  const FolderListing missing = files.listFolder("missing");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "missing: No such file or directory");
}

TEST_F(PosixFileStoreTest, AnAppendedFileSyncs) {
  CreatedFile created = files.createForAppending("journal.qvj");
  ASSERT_TRUE(created.file);
  ASSERT_TRUE(created.file->append("bytes").ok);
  // sync succeeds after an append, and the appended bytes are in the file.
  EXPECT_TRUE(created.file->sync().ok);
  EXPECT_EQ(readFile("journal.qvj"), "bytes");
}

}  // namespace
