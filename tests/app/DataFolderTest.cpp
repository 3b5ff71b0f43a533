/*
 * Checks DataFolder::choose against a table. Each case builds a Request from the --data-dir and
 * --own-data-dir options, pairs it with a fixed Environment, and expects a folder, where an empty
 * string means the current directory. A given --data-dir wins even when it is empty. Without it,
 * only ownFolder moves the folder: to XDG_DATA_HOME or to HOME's .local/share, and only when that
 * variable is absolute.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/DataFolder.h"

namespace {

struct ChoiceCase {
  const char* what;
  const char* dataDir;  // --data-dir, nullptr when not given
  bool ownFolder;       // --own-data-dir
  DataFolder::Environment env;
  std::string expected;  // empty: the current directory
};

TEST(DataFolderTest, ChoosesTheFolderFromTheOptionsAndTheEnvironment) {
  // The first Environment member is XDG_DATA_HOME and the second HOME, as the expected folders
  // show; an empty first member counts as unset.
  const DataFolder::Environment usual{"", "/home/ann"};
  const DataFolder::Environment withXdg{"/data", "/home/ann"};
  const ChoiceCase cases[] = {
      {"from a shell: the current directory", nullptr, false, usual, ""},
      {"from a shell the environment does not matter", nullptr, false, withXdg, ""},
      {"menu: under HOME by default", nullptr, true, usual, "/home/ann/.local/share/quorvane"},
      {"menu: XDG_DATA_HOME when set", nullptr, true, withXdg, "/data/quorvane"},
      {"menu: a trailing slash is not doubled", nullptr, true, {"/data/", "/home/ann"}, "/data/quorvane"},
      {"menu: nor one on HOME", nullptr, true, {"", "/home/ann/"}, "/home/ann/.local/share/quorvane"},
      {"menu: a relative XDG_DATA_HOME is ignored",
       nullptr,
       true,
       {"data", "/home/ann"},
       "/home/ann/.local/share/quorvane"},
      {"menu: without a usable HOME it stays where it is", nullptr, true, {"", ""}, ""},
      {"menu: a relative HOME is not used", nullptr, true, {"", "ann"}, ""},
      {"--data-dir as given", "/srv/bench", false, usual, "/srv/bench"},
      {"--data-dir relative to the start directory", "logs/today", false, usual, "logs/today"},
      {"--data-dir wins over the menu's folder", "/srv/bench", true, withXdg, "/srv/bench"},
      {"--data-dir empty: the current directory", "", true, usual, ""},
  };
  for (const ChoiceCase& c : cases) {
    DataFolder::Request request;
    // A nullptr case leaves dataDir untouched, which stands for the option not given; that differs
    // from the empty string of the last case, which still overrides ownFolder.
    if (c.dataDir) request.dataDir = c.dataDir;
    request.ownFolder = c.ownFolder;
    EXPECT_EQ(DataFolder::choose(request, c.env), c.expected) << c.what;
  }
}

}  // namespace
