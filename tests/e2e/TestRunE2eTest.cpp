// `quorvane --run`: the real program, with no window, runs test files
// against the virtual device answering by a script over a pty. Each verdict
// kind, the exit codes, a repeated run, the errors that stop a run in one
// line on the standard error (and send nothing), and the JUnit file read
// back by python3-junitparser, a JUnit reader as a CI server uses one.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/CmdConfigImage.h"
#include "support/EventPump.h"
#include "support/TempWorkDir.h"
#include "support/VirtualDevice.h"

namespace {

constexpr const char* kJunitReader = "/usr/bin/python3";

// Builds a child environment that sends Qt to the offscreen platform and drops every variable that
// could point it at a real X or Wayland display, so a `--run` never needs a screen.
std::vector<std::string> offscreen() {
  std::vector<std::string> env = environmentWithout({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
  env.push_back("QT_QPA_PLATFORM=offscreen");
  return env;
}

void writeFile(const std::string& path, const std::string& text) {
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before the program is started on it.
  std::ofstream(path, std::ios::binary) << text;
}

// Splits on '\n' only; a final line without a newline is still returned, and an empty text gives
// no lines, which is what the one-line checks on the standard error rely on.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The first word of each line that carries a verdict.
std::vector<std::string> verdicts(const std::string& out) {
  std::vector<std::string> words;
  for (const std::string& line : lines(out)) {
    // With no space on the line, find gives npos and the whole line is the word, so a bare "PASS"
    // still counts.
    const std::string word = line.substr(0, line.find(' '));
    if (word == "PASS" || word == "FAIL" || word == "TIMEOUT") words.push_back(word);
  }
  return words;
}

bool junitReaderInstalled() {
  // Exit code 0 only when python3 can import junitparser; the tests that read a JUnit file assert
  // on this first rather than fail later on an unreadable report.
  return runProgram({kJunitReader, "-c", "import junitparser"}, environmentWithout({}), 20000).exitCode == 0;
}

// What junitparser reads from the file: "tests failures errors" on the
// first line, then one line per case: its result ("pass", or the kind of
// its failure or error) and its name.
std::string readJunit(const std::string& path) {
  // update_statistics recounts tests, failures and errors from the cases themselves, so the first
  // printed line checks the counts against the cases and not just the attributes the program
  // wrote. The assert on case.time makes python exit non-zero, failing the EXPECT below, if a case
  // has a negative time.
  const char* script =
      "import sys\n"
      "from junitparser import JUnitXml, Failure, Error\n"
      "xml = JUnitXml.fromfile(sys.argv[1])\n"
      "xml.update_statistics()\n"
      "print(xml.tests, xml.failures, xml.errors)\n"
      "for suite in xml:\n"
      "    for case in suite:\n"
      "        results = case.result\n"
      "        kind = results[0].type if results else 'pass'\n"
      "        assert case.time >= 0\n"
      "        print(kind, case.name)\n";
  const ProgramResult read = runProgram({kJunitReader, "-c", script, path}, environmentWithout({}), 20000);
  EXPECT_EQ(read.exitCode, 0) << read.err;
  return read.out;
}

class TestRunE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A sound macro file, so that no notice about a new one is printed.
    cmdconfig::createIfMissing("CmdConfig");
    // Each reply ties an exact command, tail included, to the bytes the device script sends back;
    // AT+CFUN=1 gets an empty answer, which is how the silence cases are made.
    device.addReply("AT\r", 0, "AT\r\r\nOK\r\n");
    device.addReply("AT+CSQ\r", 20, "+CSQ: 17,99\r\n\r\nOK\r\n");
    device.addReply("ATI\r", 0, "ERROR\r\n");
    device.addReply("AT+CFUN=1\r", 0, "");
    // The Modbus frames are built with explicit lengths because they hold zero bytes, which would
    // end a plain C string early.
    device.addReply(std::string("\x01\x03\x00\x00\x00\x01\x84\x0A", 8), 5,
                    std::string("\x01\x03\x02\x00\x2A\x39\x9B", 7));
  }

  ProgramResult run(const std::string& testFile, std::vector<std::string> more = {}) {
    // Every call overwrites the same steps.qvt in the working folder, so cases run one after
    // another and never share a file.
    writeFile(dir.file("steps.qvt"), testFile);
    std::vector<std::string> args{QV_QUORVANE_PATH, "--lang", "ru",         "--run",
                                  "steps.qvt",      "--port", device.path()};
    args.insert(args.end(), more.begin(), more.end());
    // The 60 s bound is for the whole program; result.finished stays false if it is hit, which the
    // callers assert.
    return runProgram(args, offscreen(), 60000);
  }

  // The journal files in the data folder (the working directory).
  size_t journalFiles() const {
    // Counts only .qvj files; a missing journal folder sets error instead of throwing and gives 0.
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("journal"), error))
      count += entry.path().extension() == ".qvj";
    return count;
  }

  TempWorkDir dir;
  // Empty device path and no fixed answer: the device answers only the commands given to addReply.
  VirtualDevice device{{"", "script", ""}};
};

TEST_F(TestRunE2eTest, EveryVerdictKindAgainstTheDevice) {
  struct Case {
    const char* what;
    std::string steps;
    const char* verdict;
  };
  const Case cases[] = {
      {"ContainsPasses", "expect contains OK\nsend AT\n", "PASS"},
      {"RegexPasses", "expect regex ^\\+CSQ: [0-9]+,[0-9]+\nsend AT+CSQ\n", "PASS"},
      {"EqualsPasses", "expect equals ERROR\nsend ATI\n", "PASS"},
      {"WrongAnswerFails", "expect contains OK\nsend ATI\n", "FAIL"},
      {"SilenceTimesOut", "timeout 200\nexpect contains OK\nsend AT+CFUN=1\n", "TIMEOUT"},
      {"NothingPassesOnSilence", "timeout 200\nexpect nothing\nsend AT+CFUN=1\n", "PASS"},
      {"NothingFailsOnAnAnswer", "expect nothing\nsend AT\n", "FAIL"},
      {"HexMaskPasses", "set mode hex\nexpect hex 01 03 02 ?? ?? ?? ??\nsend 01 03 00 00 00 01 84 0A\n",
       "PASS"},
      {"HexMaskWrongByteFails",
       "set mode hex\nexpect hex 01 03 02 00 2B ?? ??\nsend 01 03 00 00 00 01 84 0A\n", "FAIL"},
  };
  for (const Case& c : cases) {
    // The text steps get a CR tail, so "send AT" goes out as "AT\r" and matches the device's
    // replies; hex steps already carry their full bytes and get no tail.
    const std::string tail = std::string(c.steps).rfind("set mode hex", 0) == 0 ? "" : "set tail $0D\n";
    const ProgramResult result = run("#!quorvane test\n" + tail + c.steps);
    ASSERT_TRUE(result.finished) << c.what;
    EXPECT_EQ(verdicts(result.out), std::vector<std::string>{c.verdict}) << c.what << "\n"
                                                                         << result.out << result.err;
    // Each file has one step, so the exit code follows that verdict: 0 for PASS, 1 for FAIL or
    // TIMEOUT.
    EXPECT_EQ(result.exitCode, std::string(c.verdict) == "PASS" ? 0 : 1) << c.what;
  }
}

TEST_F(TestRunE2eTest, AFailedStepMakesExitOneAndTheJunitFileSaysWhy) {
  ASSERT_TRUE(junitReaderInstalled()) << "python3-junitparser is missing: scripts/install-deps installs it";
  const ProgramResult result =
      run("#!quorvane test\n"
          "set tail $0D\n"
          "name modem answers\n"
          "expect contains OK\n"
          "send AT\n"
          "name identity\n"
          "expect contains OK\n"
          "send ATI\n"
          "name radio on\n"
          "timeout 200\n"
          "send AT+CFUN=1\n",
          {"--junit", "report.xml"});
  // One failed step is enough for exit 1, even though the run goes on to the third step.
  EXPECT_EQ(result.exitCode, 1) << result.out << result.err;
  EXPECT_EQ(verdicts(result.out), (std::vector<std::string>{"PASS", "FAIL", "TIMEOUT"}));
  // The answer is shown with its control bytes as <0D><0A>, and the expectation that it missed
  // follows it.
  EXPECT_NE(result.out.find("«ERROR<0D><0A>», ожидалось contains \"OK\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Пройдено 1 из 3, не пройдено 2"), std::string::npos) << result.out;
  EXPECT_EQ(journalFiles(), 0u) << "no journal without --journal";
  EXPECT_EQ(readJunit(dir.file("report.xml")),
            "3 2 0\n"
            "pass modem answers\n"
            "FAIL identity\n"
            "TIMEOUT radio on\n");
  std::ifstream xml(dir.file("report.xml"));
  const std::string text((std::istreambuf_iterator<char>(xml)), std::istreambuf_iterator<char>());
  // The JUnit message attribute carries the same reason, XML-escaped: quotes as &quot; and the
  // angle brackets of <0D><0A> as &lt; and &gt;.
  EXPECT_NE(
      text.find("message=\"FAIL: ожидалось contains &quot;OK&quot;, ответ «ERROR&lt;0D&gt;&lt;0A&gt;»\""),
      std::string::npos)
      << text;
}

TEST_F(TestRunE2eTest, RepeatRunsTheStepsAgainAndCountsEveryRound) {
  ASSERT_TRUE(junitReaderInstalled()) << "python3-junitparser is missing: scripts/install-deps installs it";
  const ProgramResult result = run(
      "#!quorvane test\nset tail $0D\nname at\nexpect contains OK\nsend AT\nname csq\nexpect regex CSQ\nsend "
      "AT+CSQ\n",
      {"--repeat", "3", "--junit", "report.xml", "--journal"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // Two steps times three rounds gives six verdict lines, all PASS.
  EXPECT_EQ(verdicts(result.out), std::vector<std::string>(6, "PASS"));
  // The printed line of the second of two steps in the third round, named csq.
  EXPECT_NE(result.out.find("PASS    3:2/2  csq"), std::string::npos) << result.out;
  // Each round's cases are named with the round appended, so the six cases keep distinct names in
  // the report.
  EXPECT_EQ(readJunit(dir.file("report.xml")),
            "6 0 0\npass at (круг 1)\npass csq (круг 1)\npass at (круг 2)\npass csq (круг 2)\npass at (круг "
            "3)\npass csq (круг 3)\n");
  EXPECT_EQ(journalFiles(), 1u) << "--journal keeps the run's journal";
}

TEST_F(TestRunE2eTest, ARunWithoutEndStopsOnSigtermAndStillReports) {
  ASSERT_TRUE(junitReaderInstalled()) << "python3-junitparser is missing: scripts/install-deps installs it";
  writeFile(dir.file("steps.qvt"), "#!quorvane test\nset tail $0D\nname at\nexpect contains OK\nsend AT\n");
  // --repeat 0 repeats without end, so the program is run in the background with its output in
  // run.out, which is read while it runs.
  ChildProcess program({{QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt", "--port", device.path(),
                         "--repeat", "0", "--junit", "report.xml"},
                        offscreen(),
                        dir.file("run.out")});
  auto passes = [&] {
    std::ifstream in(dir.file("run.out"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return verdicts(text).size();
  };
  // At least three verdicts before SIGTERM, so the report has several rounds to count.
  ASSERT_TRUE(runEventsUntil([&] { return passes() >= 3; }, 20000));
  ::kill(program.pid(), SIGTERM);
  int status = 0;
  ASSERT_TRUE(program.waitExit(20000, &status));
  // SIGTERM ends the run normally: exit 0, not death by the signal, and the report is still
  // written.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string read = readJunit(dir.file("report.xml"));
  const std::string counts = read.substr(0, read.find('\n'));
  // passes() is read again after the exit, so the report must count exactly the verdicts printed,
  // the ones after the signal included.
  EXPECT_EQ(counts, std::to_string(passes()) + " 0 0") << read;
}

TEST_F(TestRunE2eTest, AnErrorStopsTheRunWithExitTwoAndOneLine) {
  struct Case {
    const char* what;
    std::string file;  // empty: none is written
    std::vector<std::string> args;
    std::string error;
  };
  const std::string good = "#!quorvane test\nsend AT\n";
  const Case cases[] = {
      {"FileMissing",
       "",
       {QV_QUORVANE_PATH, "--lang", "ru", "--run", "absent.qvt", "--port", device.path()},
       "absent.qvt: нет такого файла"},
      {"BadLine",
       "#!quorvane test\nsend AT\nexpect sometimes\nsend AT\n",
       {QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt", "--port", device.path()},
       "steps.qvt: строка 3: ожидание: any, contains, equals, regex, hex или nothing"},
      {"NoHeader",
       "AT\n",
       {QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt", "--port", device.path()},
       "steps.qvt: строка 1: нет заголовка «#!quorvane test»"},
      {"NoPort",
       good,
       {QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt"},
       "--run: нужен порт, --port NAME"},
      {"BadRepeat",
       good,
       {QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt", "--port", device.path(), "--repeat", "x"},
       "--repeat: ожидается целое число от 0"},
      {"HexThatIsNoHex",
       "#!quorvane test\nset mode hex\nsend 01 0G\n",
       {QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt", "--port", device.path()},
       "строка 3: команда не отправлена"},
  };
  for (const Case& c : cases) {
    // Clears the file of the previous case; a failing remove on an absent file is ignored.
    std::remove(dir.file("steps.qvt").c_str());
    if (!c.file.empty()) writeFile(dir.file("steps.qvt"), c.file);
    const ProgramResult result = runProgram(c.args, offscreen(), 60000);
    // Every error that stops a run before it starts gives exit 2, apart from the 0 and 1 of a
    // finished run.
    EXPECT_EQ(result.exitCode, 2) << c.what << "\n" << result.out << result.err;
    EXPECT_EQ(lines(result.err).size(), 1u) << c.what << "\n" << result.err;
    EXPECT_NE(result.err.find(c.error), std::string::npos) << c.what << "\n" << result.err;
  }
  // Checked after all cases, the hex one included, whose error falls on a send line: no case sent
  // a byte.
  EXPECT_EQ(device.received(), 0) << "nothing goes out of a run that cannot start";

  // steps.qvt still holds the last case's file; the port path does not exist, so opening it must
  // fail with the same exit 2 and a single line.
  const ProgramResult noDevice =
      runProgram({QV_QUORVANE_PATH, "--lang", "ru", "--run", "steps.qvt", "--port", dir.file("no-such-tty")},
                 offscreen(), 60000);
  EXPECT_EQ(noDevice.exitCode, 2) << noDevice.out << noDevice.err;
  EXPECT_EQ(lines(noDevice.err).size(), 1u) << noDevice.err;
}

// The test files of the README: every fenced block that begins with the
// header, in order.
std::vector<std::string> readmeExamples() {
  std::ifstream in(QV_README_PATH);
  std::vector<std::string> examples;
  std::string block;
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    // Any line starting with three backticks counts as a fence, with or without a language name,
    // and each fence clears the block.
    if (line.rfind("```", 0) == 0) {
      // Only a closing fence keeps a block, and only one beginning with the header line, so other
      // code blocks in the README are skipped.
      if (inBlock && block.rfind("#!quorvane test\n", 0) == 0) examples.push_back(block);
      inBlock = !inBlock;
      block.clear();
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  return examples;
}

TEST_F(TestRunE2eTest, TheReadmeExamplesPassAgainstADeviceThatAnswersAsTheySay) {
  // The modem, the Modbus slave and the board of the three examples.
  device.addReply("ATE0\r", 0, "ATE0\r\r\nOK\r\n");
  // The answers these examples expect, added to the ones of SetUp.
  device.addReply("AT+NONSENSE\r", 0, "\r\nERROR\r\n");
  device.addReply(std::string("\x01\x03\xFF\xFF\x00\x01\x84\x2E", 8), 5,
                  std::string("\x01\x83\x02\xC0\xF1", 5));
  device.addReply(std::string("\x00\x06\x00\x01\x00\x03\x99\xDA", 8), 0, "");
  device.addReply("reboot\r", 0, "reboot\r\nRestarting system.\r\n");
  // Several replies to the same reboot line with growing numbers, so the boot-log example gets its
  // answer in parts.
  device.addReply("reboot\r", 400, "Loader v2.1 (Dec 13 2026)\r\nDRAM: 512 MiB\r\n");
  device.addReply("reboot\r", 800, "Starting kernel ...\r\n[    0.000000] Booting\r\n");
  device.addReply("reboot\r", 1200, "\r\nboard login: ");

  const std::vector<std::string> examples = readmeExamples();
  // Exactly three, so an example added to or dropped from the README fails here rather than going
  // unrun.
  ASSERT_EQ(examples.size(), 3u) << "the modem, the Modbus and the boot-log example";
  for (const std::string& example : examples) {
    const ProgramResult result = run(example);
    size_t steps = 0;
    // One verdict is expected for each line starting with "send", so every step of every example
    // must pass.
    for (const std::string& line : lines(example)) steps += line.rfind("send", 0) == 0;
    EXPECT_EQ(result.exitCode, 0) << example << result.out << result.err;
    EXPECT_EQ(verdicts(result.out), std::vector<std::string>(steps, "PASS")) << example << result.out;
  }
}

}  // namespace
