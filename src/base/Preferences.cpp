/*
 * Keeps texts and whole numbers in a map and stores them as one JSON object. Construction loads
 * the file once; after that the getters and setters touch only the map, and saving rewrites the
 * whole file. One flag links the two ends: it is raised when the file could not be taken in fully,
 * and while it stands, saving must first move that file aside.
 */
#include "base/Preferences.h"

#include <exception>
#include <utility>
#include <vector>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace Trovane {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Error("[Preferences] Cannot load {}: {}", _file.string(), Log::Escaped(error.what()));
    _values.clear();
    _isUnread = true;
    SetAside();
  }
}

bool Preferences::SetAside() const {
  try {
    SetFileAside(_file);
    _isUnread = false;
  } catch (const std::exception& error) {
    Log::Error("[Preferences] Cannot set the damaged {} aside: {}", _file.string(), error.what());
  }
  return !_isUnread;
}

void Preferences::Load() {
  const std::optional<std::string> text = ReadFile(_file);
  if (!text) return;
  const nlohmann::json stored = nlohmann::json::parse(*text);
  std::vector<std::string> strays;
  // get_ref throws when the top level is no object, which lands in the constructor's handler like
  // a parse error.
  for (const auto& [key, value] : stored.get_ref<const nlohmann::json::object_t&>()) {
    if (value.is_string()) {
      SetString(key, value.get<std::string>());
    } else if (value.is_number_integer() && value.get<long long>() == value.get<int>()) {
      // Only a number that survives narrowing gets here: 3000000000 would become -1294967296,
      // which differs, so it counts as a stray.
      SetInt(key, value.get<int>());
    } else if (!value.is_null()) {  // A null holds nothing to lose.
      strays.push_back(Log::Escaped(key));
    }
  }
  // The next save would drop them without a word: the file is kept aside as it stands.
  if (!strays.empty()) {
    Log::Error("[Preferences] {} holds values of the wrong kind, which are dropped: {}", _file.string(),
               fmt::join(strays, ", "));
    _isUnread = true;
    // SetAside catches its own exceptions, so the good values loaded above stay even when the move
    // fails.
    SetAside();
  }
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  // get_if yields null for the other kind, so a value of the wrong type looks like an absent key.
  return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { _values[std::string(key)] = value; }

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = std::string(value);
}

bool Preferences::Save() const {
  try {
    // What could not be read is never written over: it may be all that is left of the queue.
    if (_isUnread) {
      // A failed move throws past the write below, leaving the file untouched and the flag set, so
      // the next save tries again.
      SetFileAside(_file);
      _isUnread = false;
    }
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
      stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    WriteFileAtomically(_file, stored.dump(2));
    return true;
  } catch (const std::exception& error) {
    Log::Error("[Preferences] Cannot save {}: {}", _file.string(), error.what());
    WriteFailed.Emit(error);
    return false;
  }
}

}  // namespace Trovane
