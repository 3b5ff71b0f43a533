/*
 * Converts the settings file between its bytes and Values, and loads and saves it through
 * FileStore. load caps the read, then parseSettings checks the INI text and the version; any
 * failure gives the defaults and marks the file damaged. save writes the formatted text.
 */
#include "app/SettingsIni.h"

#include <utility>

#include "platform/DamagedFile.h"

namespace SettingsIni {

Parsed parseSettings(std::string_view bytes) {
  const IniText::Parsed ini = IniText::parse(bytes);
  if (!ini.ok()) return {{}, "line " + std::to_string(ini.badLine) + " is not a setting"};
  Values values(ini.entries);
  const std::string* version = values.raw(kFileVersion.section, kFileVersion.name);
  if (!version) return {{}, "no version"};
  // Any stored version other than kVersion is refused. Only its first 16 characters are echoed, so
  // a long bad value cannot swell the message.
  if (values.integer(kFileVersion) != kVersion) {
    constexpr std::size_t kShown = 16;
    return {{}, "version " + version->substr(0, kShown) + ", this program reads " + std::to_string(kVersion)};
  }
  return {std::move(values), {}};
}

std::string formatSettings(const Values& values) {
  // The version first, where a reader looks for it.
  IniText::Entries entries{
      {std::string(kFileVersion.section), std::string(kFileVersion.name), std::to_string(kVersion)}};
  // A stored version entry is skipped, so the file holds only the version just written.
  for (const IniText::Entry& e : values.entries())
    if (e.section != kFileVersion.section || e.key != kFileVersion.name) entries.push_back(e);
  return IniText::format(entries);
}

LoadResult load(FileStore& files, const std::string& path) {
  // Reading one byte past the limit is enough to tell an oversized file: 65537 bytes read means
  // too large.
  FileRead file = files.read(path, kLargestFile + 1);
  if (file.missing()) return {};
  if (file.failed()) return {{}, true, FileResult::failure(std::move(file.error))};
  if (file.bytes.size() > kLargestFile)
    return {{},
            true,
            FileResult::failure(path + ": larger than " + std::to_string(kLargestFile / 1024) + " KiB")};
  Parsed parsed = parseSettings(file.bytes);
  if (!parsed.problem.empty()) return {{}, true, FileResult::failure(path + ": " + parsed.problem)};
  return {std::move(parsed.values), false, {}};
}

FileResult save(FileStore& files, const Values& values, const std::string& path,
                std::optional<LocalTime> damagedAt) {
  const std::string bytes = formatSettings(values);
  if (damagedAt) return files.writeKeepingOld(path, bytes, damagedSuffix(*damagedAt));
  return files.writeAtomically(path, bytes);
}

}  // namespace SettingsIni
