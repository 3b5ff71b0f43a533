/*
 * Keeps the settings file's entries as an ordered list and reads them through typed keys. raw
 * finds the entry for a section and name, and put replaces that entry in place or appends a new
 * one. Each getter returns the key's default when the entry is absent or breaks the key's rule,
 * and each setter turns a value into the text its getter parses.
 */
#include "records/SettingsIniKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "records/TerminalSettings.h"

namespace SettingsIni {

namespace {

std::optional<int> number(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number. A leading space, a '+', trailing characters or a value
  // outside int all give no number, so "12ms" reads as the key's default.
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
  // The bound counts bytes, and a stored value longer than longest reads as the fallback rather
  // than being cut.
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
  // An index outside the words stores the fallback's word; index 7 for kParity stores "none".
  if (index < 0 || static_cast<std::size_t>(index) >= key.words.size()) index = key.fallback;
  put(key.section, key.name, std::string(key.words[static_cast<std::size_t>(index)]));
}

bool keepsWholeName(std::string_view recordName, std::string_view wholeName) {
  // The comparison uses the whole name's first five characters. A whole name of five characters or
  // fewer must therefore equal the record's name exactly.
  return wholeName.substr(0, ConfigTerminal::kPortNameLength) == recordName;
}

}  // namespace SettingsIni
