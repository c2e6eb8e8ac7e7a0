#pragma once

#include <cstddef>
#include <stdexcept>

#include "base/Archive.h"
#include "rules/core/CloneableDict.h"

namespace Trovane {

/// A one-to-one map that answers in both directions. No two keys ever share a value. Its order is that of the forward
/// map; the reverse one only answers look-ups, so any map with `Find`, `Set`, `Remove`, `Clear` and `size` can serve.
/// Every change goes through the forward side, which turns each pair round for the reverse one, as nothing writes
/// through the reverse side.
template <class First, class Second, class ReverseMap = CloneableDict<Second, First>>
class BiDictionary {
 public:
  auto begin() const { return _firstToSecond.begin(); }
  auto end() const { return _firstToSecond.end(); }
  std::size_t size() const { return _firstToSecond.size(); }
  bool empty() const { return _firstToSecond.empty(); }

  bool ContainsKey(const First& key) const { return _firstToSecond.ContainsKey(key); }
  const Second* Find(const First& key) const { return _firstToSecond.Find(key); }
  const Second& At(const First& key) const { return _firstToSecond.At(key); }
  const ReverseMap& Reverse() const { return _secondToFirst; }

  /// Throws, and changes nothing, when the key or the value is taken.
  void Add(First key, Second value) {
    if (ContainsKey(key)) throw std::invalid_argument("The key is already in the map");
    Set(key, value);
  }

  /// Frees the key's previous value. Throws, and changes nothing, when another key holds the new one.
  void Set(First key, Second value) {
    if (const First* holder = _secondToFirst.Find(value); holder && *holder != key) {
      throw std::invalid_argument("The value is already in the map");
    }
    if (const Second* previous = Find(key)) _secondToFirst.Remove(*previous);
    _firstToSecond.Set(key, value);
    _secondToFirst.Set(value, key);
  }

  /// Keeps the room of the forward map.
  void Clear() {
    _firstToSecond.Clear();
    _secondToFirst.Clear();
  }

  bool Remove(First key) {
    const Second* value = Find(key);
    if (!value) return false;
    _secondToFirst.Remove(*value);
    return _firstToSecond.Remove(key);
  }

  void Serialize(Archive& archive) {
    archive(_firstToSecond);
    if (!archive.IsReading()) return;
    _secondToFirst.Clear();
    for (const auto& [key, value] : _firstToSecond) _secondToFirst.Set(value, key);
    Archive::Require(_secondToFirst.size() == size(), "A two-way map lists a value twice");
  }

 private:
  CloneableDict<First, Second> _firstToSecond;
  ReverseMap _secondToFirst;
};

}  // namespace Trovane
