// The main window's controls live in regions, each owned by one subsystem
// (docs/architecture.md lists them). A controller is handed the regions of
// its own folder; naming another folder's region type, or the whole window,
// is reaching into controls it does not own. This test reads the sources
// and fails on such a reach, so a shortcut through another subsystem's
// widgets fails the tests instead of creeping in. ui/ builds the regions and
// app/Terminal hands them out: both may name any of them. The rest of app/
// names none: the settings take the rows each owner offers for its own
// controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each region type and the folders that may name it. The whole window and
// the builders' results are for ui/ and app/ only.
const std::map<std::string, std::set<std::string>> kOwners = {
    {"PortControls", {"serial"}},
    {"LineBar", {"serial"}},
    {"FileSendControls", {"filesend"}},
    {"LogControls", {"receive"}},
    {"ViewControls", {"assist"}},
    // The appearance sets their font and height through LogView.
    {"LogViews", {"receive"}},
    {"ClockLabel", {"assist"}},
    {"OutputModeBox", {"receive"}},
    {"SendModeBox", {"sending"}},
    {"StatisticsBox", {"receive"}},
    {"PlotControls", {"plot"}},
    {"JournalViewControls", {"journal"}},
    {"ResponseTimesControls", {"timing"}},
    {"ConsoleRow", {"sending"}},
    {"MacroControls", {"macros"}},
    {"CommandFileControls", {"sending"}},
    {"StatusLines", {"receive"}},
    {"HoverTargets", {"assist"}},
    {"AppearanceView", {"assist"}},
    {"TForm1", {}},
    {"TopBar", {}},
    {"LogPanelRegion", {}},
    {"MacroPanel", {}},
};

// The folders, and the files of app/ (without their extension), that build
// or hand out the regions.
const std::set<std::string> kAssemblers = {"ui", "app/Terminal"};

struct Source {
  std::string file;  // relative to src/
  std::string text;
};

// The code of a file without its comments and include lines, which may name
// a region's header or describe a region without reaching into it.
std::string codeOf(const std::string& text) {
  static const std::regex kBlockComment(R"(/\*[\s\S]*?\*/)");
  static const std::regex kLineComment(R"(//[^\n]*)");
  static const std::regex kInclude(R"(^\s*#\s*include[^\n]*)", std::regex::multiline);
  std::string code = std::regex_replace(text, kBlockComment, " ");
  code = std::regex_replace(code, kLineComment, "");
  return std::regex_replace(code, kInclude, "");
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool assembles(const std::string& path) {
  const std::string stem = path.substr(0, path.rfind('.'));
  return kAssemblers.count(folderOf(path)) > 0 || kAssemblers.count(stem) > 0;
}

// The reaches into regions a folder does not own, one line each.
std::vector<std::string> foreignReaches(const std::vector<Source>& sources) {
  std::vector<std::string> out;
  for (const Source& source : sources) {
    const std::string folder = folderOf(source.file);
    if (folder.empty() || assembles(source.file)) continue;
    const std::string code = codeOf(source.text);
    for (const auto& [region, owners] : kOwners) {
      if (owners.count(folder)) continue;
      const std::regex word("\\b" + region + "\\b");
      if (std::regex_search(code, word)) out.push_back(source.file + " names " + region);
    }
  }
  return out;
}

std::vector<Source> sourcesUnder(const fs::path& root) {
  std::vector<Source> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    out.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
  return out;
}

TEST(RegionOwnership, TheCheckCatchesAControllerReachingIntoAnotherRegion) {
  const std::vector<Source> sample = {
      // Own region: fine.
      {"serial/Connection.cpp", "Connection::Connection(PortControls& port) : m_port(port) {}"},
      // Another folder's region: caught.
      {"sending/Modes.cpp", "void Modes::f(MacroControls& macros) { macros.RBName->hide(); }"},
      // The whole window outside the assembly: caught.
      {"transmit/Send.h", "class TForm1;\nstruct Send { TForm1& m_form; };"},
      // Named only in a comment or an include line: fine.
      {"receive/Log.cpp",
       "#include \"ui/MacroPanel.h\"\n// StatusLines holds STLog (see MacroPanel)\nint x;"},
      // The assembly and the builders may name any region.
      {"app/Terminal.cpp", "TForm1& f = *m_form; MacroPanel& panel = f.macroPanel();"},
      {"ui/TForm1.cpp", "HoverTargets TForm1::hoverTargets() const;"},
      // The rest of app/ is no assembler: the settings reaching controls is caught.
      {"app/SettingsController.cpp", "Rows rowsOf(const PortControls& port);"},
      // A longer name that merely starts like a region's is not one.
      {"macros/Panel.cpp", "MacroPanelController& panel;"},
  };
  const std::vector<std::string> found = foreignReaches(sample);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], "sending/Modes.cpp names MacroControls");
  EXPECT_EQ(found[1], "transmit/Send.h names TForm1");
  EXPECT_EQ(found[2], "app/SettingsController.cpp names PortControls");
}

TEST(RegionOwnership, NoControllerReachesIntoARegionItDoesNotOwn) {
  const std::vector<Source> sources = sourcesUnder(fs::path(QV_SOURCE_DIR) / "src");
  ASSERT_GT(sources.size(), 100u) << "the source tree was not found";
  std::string report;
  for (const std::string& line : foreignReaches(sources)) report += "\n  " + line;
  EXPECT_TRUE(report.empty()) << "reaches into regions owned by another subsystem:" << report;
}

}  // namespace
