// `quorvane --export-journal`: a journal spelt out on the standard output
// by the real program, with no display, and its errors.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "journal/JournalFormat.h"
#include "support/ChildProcess.h"
#include "support/TempWorkDir.h"

namespace {

// Sunday 2026-12-13 09:00:00 local time; the week clock read 6 days 9 hours.
constexpr long long kStartLocal = 1797152400LL * 1000000;
// The week clock's reading at the start, 153 hours, in the same microseconds as kStartLocal;
// record stamps are counted on this clock.
constexpr long long kStartWeek = (6 * 24 + 9) * 3600LL * 1000000;

std::string journalBytes() {
  // The header pairs the local start with the week clock's start, so a record stamped kStartWeek +
  // 1000 prints as 09:00:00.001 in the stamped and CSV cases.
  std::string out = journal::encodeHeader({journal::kVersion, kStartLocal, kStartWeek});
  journal::appendRecord(out, journal::EventKind::Sent, kStartWeek + 1000, "AT", "AT");
  // "Привет" in the program's Windows-1251, then a quiet line.
  journal::appendRecord(out, journal::EventKind::Received, kStartWeek + 5000, "\xCF\xF0\xE8\xE2\xE5\xF2\r\n");
  journal::appendRecord(out, journal::EventKind::Received, kStartWeek + 900000, "OK");
  return out;
}

TEST(JournalExportE2e, TheProgramSpellsAJournalOutWithoutADisplay) {
  TempWorkDir dir;
  std::ofstream("traffic.qvj", std::ios::binary) << journalBytes();
  // The torn copy has three stray bytes after the last record: the export still prints every
  // record, exits 0 and reports the three skipped bytes.
  std::ofstream("torn.qvj", std::ios::binary) << journalBytes() << std::string("\x20\x00\x00", 3);
  std::ofstream("notes.txt") << "not a journal";
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    // Checked with find, so only this fragment has to appear in the error output.
    std::string err;  // a part of the error output
  } cases[] = {
      {{"traffic.qvj"}, 0, "AT\nПривет\nOK\n", ""},
      {{"traffic.qvj", "--hex", "--stamps", "--separation", "1000"},
       0,
       " [ 09:00:00:001 > ] AT\n [ 09:00:01:900 < ] CF F0 E8 E2 E5 F2 0D 0A 4F 4B\n",
       ""},
      {{"traffic.qvj", "--since-previous"},
       0,
       " [ +0000.000000 > ] AT\n [ +0000.004001 < ] Привет\n [ +0000.895000 < ] OK\n",
       ""},
      {{"traffic.qvj", "--csv"},
       0,
       "time,direction,bytes,text\n2026-12-13 09:00:00.001000,sent,41 54,\"AT\"\n"
       "2026-12-13 09:00:00.005001,received,CF F0 E8 E2 E5 F2 0D 0A,\"Привет\"\n"
       "2026-12-13 09:00:00.900001,received,4F 4B,\"OK\"\n",
       ""},
      {{"torn.qvj"}, 0, "AT\nПривет\nOK\n", "Конец журнала повреждён, пропущено байт: 3"},
      {{"missing.qvj"}, 1, "", "Нет такого файла: missing.qvj"},
      {{"notes.txt"}, 1, "", "Это не журнал обмена: notes.txt"},
      {{"traffic.qvj", "--separation", "soon"}, 2, "", "--separation"},
  };
  // Missing or foreign files exit with 1, a bad option value with 2.
  for (const auto& c : cases) {
    // With --lang ru the messages are in Russian, as the expected error fragments are.
    std::vector<std::string> command{QV_QUORVANE_PATH, "--lang", "ru", "--export-journal"};
    command.insert(command.end(), c.args.begin(), c.args.end());
    // The trace names the first two arguments, enough to tell the cases apart.
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const ProgramResult result =
        runProgram(command, environmentWithout({"DISPLAY", "WAYLAND_DISPLAY"}), 20000);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
}

}  // namespace
