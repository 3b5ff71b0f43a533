#include "app/SettingsIni.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/ConfigTerminal.h"
#include "platform/DamagedFile.h"

namespace SettingsIni {

namespace {

std::optional<int> number(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

Values::Values(const IniText::Entries& entries) {
  for (const IniText::Entry& e : entries) put(e.section, e.key, e.value);
}

const std::string* Values::raw(std::string_view section, std::string_view name) const {
  const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const IniText::Entry& e) {
    return e.section == section && e.key == name;
  });
  return it == m_entries.end() ? nullptr : &it->value;
}

void Values::put(std::string_view section, std::string_view name, std::string value) {
  for (IniText::Entry& e : m_entries) {
    if (e.section == section && e.key == name) {
      e.value = std::move(value);
      return;
    }
  }
  m_entries.push_back({std::string(section), std::string(name), std::move(value)});
}

std::string Values::text(const TextKey& key) const {
  const std::string* value = raw(key.section, key.name);
  if (!value || value->size() > key.longest) return std::string(key.fallback);
  return *value;
}

int Values::integer(const IntegerKey& key) const {
  const std::string* value = raw(key.section, key.name);
  const std::optional<int> n = value ? number(*value) : std::nullopt;
  if (!n || *n < key.least || *n > key.most) return key.fallback;
  return *n;
}

bool Values::flag(const FlagKey& key) const {
  const std::string* value = raw(key.section, key.name);
  if (value && *value == "true") return true;
  if (value && *value == "false") return false;
  return key.fallback;
}

int Values::choice(const ChoiceKey& key) const {
  const std::string* value = raw(key.section, key.name);
  if (!value) return key.fallback;
  const auto it = std::find(key.words.begin(), key.words.end(), *value);
  return it == key.words.end() ? key.fallback : static_cast<int>(it - key.words.begin());
}

void Values::set(const TextKey& key, std::string_view value) {
  put(key.section, key.name, std::string(value.substr(0, key.longest)));
}

void Values::set(const IntegerKey& key, int value) {
  put(key.section, key.name, std::to_string(value));
}

void Values::set(const FlagKey& key, bool value) {
  put(key.section, key.name, value ? "true" : "false");
}

void Values::set(const ChoiceKey& key, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= key.words.size()) index = key.fallback;
  put(key.section, key.name, std::string(key.words[static_cast<std::size_t>(index)]));
}

bool keepsWholeName(std::string_view recordName, std::string_view wholeName) {
  return wholeName.substr(0, ConfigTerminal::kPortNameLength) == recordName;
}

Parsed parseSettings(std::string_view bytes) {
  const IniText::Parsed ini = IniText::parse(bytes);
  if (!ini.ok()) return {{}, "line " + std::to_string(ini.badLine) + " is not a setting"};
  Values values(ini.entries);
  const std::string* version = values.raw(kFileVersion.section, kFileVersion.name);
  if (!version) return {{}, "no version"};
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
  for (const IniText::Entry& e : values.entries())
    if (e.section != kFileVersion.section || e.key != kFileVersion.name) entries.push_back(e);
  return IniText::format(entries);
}

LoadResult load(FileStore& files, const std::string& path) {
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
