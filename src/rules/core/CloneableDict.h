#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Archive.h"
#include "base/Enum.h"

namespace Trovane {

/// A map whose order is the same on every machine: that of insertion, except that a new entry takes the place of the
/// one most recently removed. Adding an entry invalidates references to the others.
/// Every other collection of a run is a standard one: models and records are plain values that refer to one another
/// by identifier, and what their copies share, such as the tasks of a definition, nothing can change (`SharedList`).
/// So an ordinary copy is a deep one, of a run as of a settings record, and needs no interface or helper of its own.
template <class K, class V>
class CloneableDict {
 public:
  using Entry = std::pair<K, V>;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const std::optional<Entry>* slot, const std::optional<Entry>* end) : _slot(slot), _end(end) {
      while (_slot != _end && !*_slot) ++_slot;
    }

    const Entry& operator*() const { return **_slot; }
    const Entry* operator->() const { return &**_slot; }
    Iterator& operator++() { return *this = {_slot + 1, _end}; }
    Iterator operator++(int) { return std::exchange(*this, {_slot + 1, _end}); }
    bool operator==(const Iterator&) const = default;

   private:
    const std::optional<Entry>* _slot = nullptr;
    const std::optional<Entry>* _end = nullptr;
  };

  /// Keys compare by their own equality, as they must in a copy and in a map read back from a save, and a map grows
  /// slot by slot: so there is no map with a rule of equality of its own, nor one made with room reserved.
  CloneableDict() = default;
  /// Like a map read from a save, a copy keeps the order and forgets the free places.
  CloneableDict(const CloneableDict& other) {
    // With no free place to forget, the slots and their indexes stay as they are.
    if (other._freeSlots.empty()) {
      _slots = other._slots;
      _index = other._index;
      _slotByPlace = other._slotByPlace;
      return;
    }
    _slots.reserve(other.size());
    for (const auto& [key, value] : other) Insert(key, value);
  }
  CloneableDict(CloneableDict&&) noexcept = default;
  CloneableDict& operator=(const CloneableDict& other) { return *this = CloneableDict(other); }
  CloneableDict& operator=(CloneableDict&&) noexcept = default;
  ~CloneableDict() = default;

  Iterator begin() const { return {_slots.data(), _slots.data() + _slots.size()}; }
  Iterator end() const { return {_slots.data() + _slots.size(), _slots.data() + _slots.size()}; }
  std::size_t size() const { return _slots.size() - _freeSlots.size(); }
  bool empty() const { return size() == 0; }

  bool ContainsKey(const K& key) const { return SlotOf(key).has_value(); }

  /// Null when the key is absent.
  const V* Find(const K& key) const {
    const auto slot = SlotOf(key);
    return slot ? &_slots[*slot]->second : nullptr;
  }

  const V& At(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }

  /// Throws when the key is already there.
  void Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("The key is already in the map");
    Insert(key, std::move(value));
  }

  /// Adds the entry, or overwrites it in its place.
  void Set(const K& key, V value) {
    if (const auto slot = SlotOf(key)) {
      _slots[*slot]->second = std::move(value);
    } else {
      Insert(key, std::move(value));
    }
  }

  bool Remove(const K& key) {
    const auto slot = SlotOf(key);
    if (!slot) return false;
    _index.erase(key);
    NoteSlot(key, Vacant);
    _slots[*slot].reset();
    _freeSlots.push_back(*slot);
    return true;
  }

  /// Keeps the room that the entries took, for a map that is filled again and again.
  void Clear() {
    _slots.clear();
    _freeSlots.clear();
    _index.clear();
    std::ranges::fill(_slotByPlace, Vacant);
  }

  // Written as the list of its entries in order.
  void Serialize(Archive& archive) {
    if (!archive.IsReading()) {
      archive.Length(size());
      for (const auto& [key, value] : *this)
        archive(const_cast<K&>(key), const_cast<V&>(value));  // A writer only reads.
      return;
    }
    std::vector<Entry> entries;
    archive(entries);
    Clear();
    for (auto& [key, value] : entries) {
      Archive::Require(!ContainsKey(key), "A map lists a key twice");
      Insert(key, std::move(value));
    }
  }

 private:
  /// Up to this size a scan beats hashing, and the map is cheap to copy. A full board just fits.
  static constexpr std::size_t ScanLimit = 24;

  static constexpr std::uint32_t Vacant = UINT32_MAX;

  /// The place of a named enum's member among all of its members, or their count for a number that is none. The
  /// numbers of a named enum may leave gaps, so the table of slots goes by these places. Their count is read from
  /// `MemberCount`, a constant, rather than from `Members`, which is a call.
  static std::size_t PlaceOf(const K& key)
    requires NamedEnum<K>
  {
    static const std::vector<std::uint32_t> places = [] {
      const std::span<const K> members = Members<K>();
      std::vector<std::uint32_t> table(static_cast<std::size_t>(std::ranges::max(members)) + 1,
                                       static_cast<std::uint32_t>(MemberCount<K>));
      for (std::size_t place = 0; place < members.size(); ++place) {
        const auto number = static_cast<std::size_t>(members[place]);  // A negative number wraps round, past the end.
        if (number < table.size()) table[number] = static_cast<std::uint32_t>(place);
      }
      return table;
    }();
    const auto number = static_cast<std::size_t>(key);
    return number < places.size() ? places[number] : MemberCount<K>;
  }

  std::optional<std::size_t> SlotOf(const K& key) const {
    if constexpr (NamedEnum<K>) {
      if (const std::size_t place = PlaceOf(key); place < MemberCount<K>) {
        if (_slotByPlace.empty()) return std::nullopt;  // The map has held no member yet.
        const std::uint32_t slot = _slotByPlace[place];
        return slot == Vacant ? std::nullopt : std::optional<std::size_t>(slot);
      }
    }
    if (_slots.size() > ScanLimit) {
      const auto found = _index.find(key);
      return found == _index.end() ? std::nullopt : std::optional(found->second);
    }
    // Most maps have never lost an entry, and then every slot is taken and need not be tested.
    if (_freeSlots.empty()) {
      for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_slots[slot]->first == key) return slot;
      }
      return std::nullopt;
    }
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
      if (_slots[slot] && _slots[slot]->first == key) return slot;
    }
    return std::nullopt;
  }

  /// Keeps the table of slots by number up to date, when there is one.
  void NoteSlot([[maybe_unused]] const K& key, [[maybe_unused]] std::size_t slot) {
    if constexpr (NamedEnum<K>) {
      const std::size_t place = PlaceOf(key);
      if (place >= MemberCount<K>) return;
      if (_slotByPlace.empty()) _slotByPlace.assign(MemberCount<K>, Vacant);
      _slotByPlace[place] = static_cast<std::uint32_t>(slot);
    }
  }

  void Insert(const K& key, V value) {
    if (_freeSlots.empty()) {
      _slots.emplace_back(std::in_place, key, std::move(value));
      NoteSlot(key, _slots.size() - 1);
      if (_slots.size() <= ScanLimit) return;
      // No slot is free, so the index lacks exactly the slots from its own size on.
      for (std::size_t slot = _index.size(); slot < _slots.size(); ++slot) _index.emplace(_slots[slot]->first, slot);
    } else {
      const std::size_t slot = _freeSlots.back();
      _freeSlots.pop_back();
      _slots[slot].emplace(key, std::move(value));
      NoteSlot(key, slot);
      if (_slots.size() > ScanLimit) _index.emplace(key, slot);
    }
  }

  std::vector<std::optional<Entry>> _slots;
  std::vector<std::size_t> _freeSlots;
  std::unordered_map<K, std::size_t> _index;  // Empty until the slots outgrow the scan limit.
  /// For a key that is a named enum, every look-up of a member is an index into this: the slot of each member by its
  /// place among the members, or `Vacant`. It is made with the first member that enters. A number that is no member,
  /// which only a damaged save could hold, is searched for as any other key.
  std::vector<std::uint32_t> _slotByPlace;
};

}  // namespace Trovane
