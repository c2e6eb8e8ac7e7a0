#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/core/CloneableDict.h"
#include "rules/core/Coord.h"

namespace Trovane {

/// A map from cells to what stands on them. The cells of the largest board are a table, so that finding what stands
/// on one is an index rather than a search; any other cell falls back to an ordinary map. It has no order of its own,
/// so it cannot be walked: it only answers for a cell.
template <class V>
class CellMap {
 public:
  std::size_t size() const { return _tableSize + _elsewhere.size(); }
  bool empty() const { return size() == 0; }

  bool ContainsKey(Coord cell) const { return Find(cell) != nullptr; }

  /// Null when nothing stands there.
  const V* Find(Coord cell) const {
    if (const auto slot = TableSlot(cell)) {
      const std::optional<V>& entry = _table[*slot];
      return entry ? &*entry : nullptr;
    }
    return _elsewhere.Find(cell);
  }

  const V& At(Coord cell) const {
    if (const V* value = Find(cell)) return *value;
    throw std::out_of_range("The key is not in the map");
  }

  /// Adds the entry, or overwrites it.
  void Set(Coord cell, V value) {
    const auto slot = TableSlot(cell);
    if (!slot) {
      _elsewhere.Set(cell, std::move(value));
      return;
    }
    std::optional<V>& entry = _table[*slot];
    if (!entry) ++_tableSize;
    entry = std::move(value);
  }

  bool Remove(Coord cell) {
    const auto slot = TableSlot(cell);
    if (!slot) return _elsewhere.Remove(cell);
    std::optional<V>& entry = _table[*slot];
    if (!entry) return false;
    entry.reset();
    --_tableSize;
    return true;
  }

  void Clear() { *this = {}; }

 private:
  /// The boards have a column for each face and at most this many rows.
  static constexpr int TableRows = 4;

  static std::optional<std::size_t> TableSlot(Coord cell) {
    if (cell.x < 0 || cell.x >= ColumnCount || cell.y < 0 || cell.y >= TableRows) return std::nullopt;
    return static_cast<std::size_t>((cell.x * TableRows) + cell.y);
  }

  std::array<std::optional<V>, static_cast<std::size_t>(ColumnCount* TableRows)> _table{};
  std::size_t _tableSize = 0;
  CloneableDict<Coord, V> _elsewhere;
};

}  // namespace Trovane
