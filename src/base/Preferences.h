#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/Signal.h"

namespace Trovane {

/// Small texts and whole numbers by key that belong to the installation, not to a save profile.
/// Changes reach the disk only on `Save`.
class Preferences {
 public:
  /// Reads the store kept in `file`. A missing file is an empty store, and so is a damaged one, which is logged and set
  /// aside as ".damaged". So is one that holds a value of another kind than a text or a whole number, though the
  /// values that it holds of those kinds are kept.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// A key that is absent, or holds the other kind of value, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteAll() { _values.clear(); }

  /// Returns whether the store was written; a failure is logged and raised through `WriteFailed`.
  bool Save() const;

  Signal<const std::exception&> WriteFailed;

 private:
  void Load();
  /// Returns whether the damaged file is out of the way.
  bool SetAside() const;
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path _file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
  /// The file is there but could not be read, nor yet be set aside.
  mutable bool _isUnread = false;
};

}  // namespace Trovane
