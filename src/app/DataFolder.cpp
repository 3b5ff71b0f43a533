/*
 * Picks the working folder: --data-dir first, then, when asked, quorvane under an absolute
 * $XDG_DATA_HOME or $HOME/.local/share; otherwise empty.
 */
#include "app/DataFolder.h"

namespace DataFolder {

namespace {
constexpr const char* kOwnName = "quorvane";

bool isAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

// "/data" or "/data/" and "quorvane" give "/data/quorvane".
std::string join(const std::string& folder, const std::string& name) {
  // back() needs a non-empty folder; choose() passes only absolute, hence non-empty, paths.
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

std::string choose(const Request& request, const Environment& env) {
  if (request.dataDir) return *request.dataDir;
  if (!request.ownFolder) return {};
  if (isAbsolute(env.xdgDataHome)) return join(env.xdgDataHome, kOwnName);
  if (isAbsolute(env.home)) return join(join(env.home, ".local/share"), kOwnName);
  return {};
}

}  // namespace DataFolder
