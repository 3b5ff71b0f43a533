// The subsystem folders form layers: a file may include its own folder and
// the folders below it, never one above. docs/architecture.md explains the
// order; this test keeps the code to it, so a back-arrow fails the build's
// tests instead of creeping in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom first. Keep in step with the diagram in docs/architecture.md.
const std::vector<std::string> kLayers = {
    "core",   "records",  "platform", "ui",      "serial", "receive", "journal", "plot",
    "timing", "transmit", "filesend", "sending", "macros", "assist",  "app",
};

int layerOf(const std::string& folder) {
  const auto it = std::find(kLayers.begin(), kLayers.end(), folder);
  return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

struct Include {
  std::string file;    // relative to src/
  std::string target;  // as written between the quotes
};

std::vector<Include> includesUnder(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (std::regex_search(line, match, kInclude))
        out.push_back({fs::relative(entry.path(), root).generic_string(), match[1]});
    }
  }
  return out;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The violations among `includes`, one line each.
std::vector<std::string> backArrows(const std::vector<Include>& includes) {
  std::vector<std::string> out;
  for (const Include& inc : includes) {
    const std::string from = folderOf(inc.file);
    const std::string to = folderOf(inc.target);
    if (to.empty() || from == to) continue;
    const int fromLayer = layerOf(from);
    const int toLayer = layerOf(to);
    if (fromLayer < 0 || toLayer < 0) {
      out.push_back(inc.file + " includes " + inc.target + ": folder not in the layer list");
    } else if (toLayer > fromLayer) {
      out.push_back(inc.file + " includes " + inc.target + ": " + from + " lies below " + to);
    }
  }
  return out;
}

TEST(IncludeOrder, TheCheckCatchesAnIncludeThatRunsBackUp) {
  const std::vector<Include> sample = {
      {"receive/LogView.h", "ui/LogWindow.h"},         // down: fine
      {"transmit/Send.cpp", "transmit/Encoder.h"},     // own folder: fine
      {"platform/PortList.cpp", "serial/PortPath.h"},  // up: caught
      {"ui/TForm1.cpp", "macros/MacroStore.h"},        // up: caught
      {"receive/LogView.cpp", "gadgets/Thing.h"},      // unknown folder: caught
      {"app/main.cpp", "Terminal.h"},                  // no folder: not ours to judge
  };
  const std::vector<std::string> found = backArrows(sample);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_NE(found[0].find("platform lies below serial"), std::string::npos);
  EXPECT_NE(found[1].find("ui lies below macros"), std::string::npos);
  EXPECT_NE(found[2].find("not in the layer list"), std::string::npos);
}

TEST(IncludeOrder, NoSourceFileIncludesAFolderAboveItsOwn) {
  const std::vector<Include> includes = includesUnder(fs::path(QV_SOURCE_DIR) / "src");
  ASSERT_GT(includes.size(), 100u) << "the source tree was not found";
  std::string report;
  for (const std::string& line : backArrows(includes)) report += "\n  " + line;
  EXPECT_TRUE(report.empty()) << "includes against the layer order:" << report;
}

}  // namespace
