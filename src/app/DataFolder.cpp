#include "app/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace DataFolder {

namespace {
constexpr const char* kOwnName = "quorvane";

bool isAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

Prepared failure(const std::error_code& ec) {
  return {false, false, ec.message()};
}
}  // namespace

std::string choose(const Request& request, const Environment& env) {
  if (request.dataDir) return *request.dataDir;
  if (!request.ownFolder) return {};
  if (isAbsolute(env.xdgDataHome)) return (fs::path(env.xdgDataHome) / kOwnName).string();
  if (isAbsolute(env.home)) return (fs::path(env.home) / ".local/share" / kOwnName).string();
  return {};
}

Prepared prepare(const std::string& path) {
  // Whether it existed is asked first: create_directories' own answer is
  // unreliable for a path with a trailing slash.
  std::error_code ec;
  const bool existed = fs::exists(path, ec);
  if (!existed && !ec) fs::create_directories(path, ec);
  if (ec) return failure(ec);
  const fs::file_status status = fs::status(path, ec);
  if (ec) return failure(ec);
  if (!fs::is_directory(status)) return failure(std::make_error_code(std::errc::not_a_directory));
  return {true, !existed, {}};
}

}  // namespace DataFolder
