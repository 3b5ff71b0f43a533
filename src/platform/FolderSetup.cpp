#include "platform/FolderSetup.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace FolderSetup {

namespace {
Prepared failure(const std::error_code& ec) {
  return {false, false, ec.message()};
}
}  // namespace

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

}  // namespace FolderSetup
