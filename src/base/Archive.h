#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "base/SharedList.h"

namespace Trovane {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DigestMemo;

/// Writes objects to bytes or reads them back, from one listing of their fields:
///
///     void Serialize(Archive& archive) { archive(Name, Level, Tasks); }
///
/// A type that cannot have that member has a free `Serialize(Archive&, T&)` instead. The reader trusts nothing: it
/// bounds depth and length, checks every enumeration member and alternative, and throws `ArchiveError`.
///
/// A digester is a writer that folds each number and text into a 64-bit digest instead of writing bytes, so that two
/// objects digest alike when they would be written alike. The digest is the same in every process and on every machine.
class Archive {
 public:
  static constexpr int MaxDepth = 128;

  static Archive Writer() { return {Mode::Writing, {}}; }
  /// `bytes` must outlive the reader.
  static Archive Reader(std::string_view bytes) { return {Mode::Reading, bytes}; }
  /// `memo`, if given, must outlive the digester. It changes no digest, only how soon one is done.
  static Archive Digester(DigestMemo* memo = nullptr) {
    Archive archive(Mode::Digesting, {});
    archive._memo = memo;
    return archive;
  }

  template <class T>
  static std::string Encode(const T& value) {
    Archive archive = Writer();
    archive(const_cast<T&>(value));  // A writer only reads.
    return std::move(archive).Bytes();
  }

  template <class T>
  static std::uint64_t Digest(const T& value, DigestMemo* memo = nullptr) {
    Archive archive = Digester(memo);
    archive(const_cast<T&>(value));  // A digester only reads.
    return archive.Digest();
  }

  template <class T>
  static void Decode(std::string_view bytes, T& value) {
    Archive archive = Reader(bytes);
    archive(value);
    archive.ExpectEnd();
  }

  /// A digester is no reader: it takes the writer's way through every listing.
  bool IsReading() const { return _mode == Mode::Reading; }
  std::string Bytes() && { return std::move(_output); }
  /// What a digester has folded in so far, stirred so that every bit depends on all of it.
  std::uint64_t Digest() const {
    std::uint64_t digest = _digest;
    digest = (digest ^ (digest >> 30)) * 0xBF58476D1CE4E5B9U;
    digest = (digest ^ (digest >> 27)) * 0x94D049BB133111EBU;
    return digest ^ (digest >> 31);
  }
  void ExpectEnd() const { Require(_input.empty(), "Unexpected data after the end"); }
  static void Require(bool condition, const char* complaint) {
    if (!condition) throw ArchiveError(complaint);
  }

  template <class... Fields>
  void operator()(Fields&... fields) {
    // A digester takes a walk of its own, which folds each plain field where the listing names it: a turn's digest
    // folds thousands of them, and the writer's branches would cost more than the folding.
    if (_mode == Mode::Digesting) {
      (Digested(fields), ...);
    } else {
      TransferAll(fields...);
    }
  }

  /// Transfers the length of a list. A length that the remaining bytes could not fill is refused.
  std::size_t Length(std::size_t length) {
    if (_mode != Mode::Digesting) return TransferLength(length);
    Fold(length);
    return length;
  }
  /// Transfers a name that recurs, spelling it out only the first time. The text must outlive the archive.
  void Symbol(std::string_view& name);

  /// A writer's or a digester's way with a part that never changes once it is made, and that owners share:
  /// `listing()` transfers it. A digester folds in the part's own digest, which its memo keeps while the part lives.
  template <class T, class Listing>
  void Shared(const std::shared_ptr<const T>& part, const Listing& listing) {
    if (_mode != Mode::Digesting) return listing();
    if (const std::uint64_t* known = Recalled(part.get(), typeid(T))) return Fold(*known);
    const std::uint64_t outer = std::exchange(_digest, EmptyDigest);
    listing();
    const std::uint64_t own = std::exchange(_digest, outer);
    Remember(part, typeid(T), own);
    Fold(own);
  }

  /// Has `observer` called with every `T` that announces itself with `Notice`, wherever in the graph it sits.
  template <class T>
  void Observe(std::function<void(const T&)> observer) {
    _observers.emplace_back(typeid(T), [observer](const void* value) { observer(*static_cast<const T*>(value)); });
  }

  template <class T>
  void Notice(const T& value) const {
    for (const auto& [type, observer] : _observers) {
      if (type == typeid(T)) observer(&value);
    }
  }

 private:
  static constexpr std::uint64_t EmptyDigest = 0x6A09E667F3BCC909U;

  enum class Mode : std::uint8_t { Writing, Reading, Digesting };

  Archive(Mode mode, std::string_view input) : _mode(mode), _input(input) {}

  // The writer's short path stays as small as it can be, so that it is inlined; a digester takes the long one.
  void Unsigned(std::uint64_t& number) {
    if (_mode == Mode::Writing && number < 0x80) {
      _output.push_back(static_cast<char>(number));
    } else {
      LongUnsigned(number);
    }
  }
  /// Each step can be undone, given the word or the digest before it, so two lists of words that differ in one place
  /// always digest apart. A turn folds in thousands of words, so a step is kept to three instructions.
  void Fold(std::uint64_t word) { _digest = std::rotl((_digest ^ word) * 0x9E3779B97F4A7C15U, 27); }
  void FoldBytes(std::string_view bytes);
  const std::uint64_t* Recalled(const void* part, const std::type_info& type) const;
  void Remember(std::shared_ptr<const void> part, const std::type_info& type, std::uint64_t digest);
  void LongUnsigned(std::uint64_t& number);
  std::size_t TransferLength(std::size_t length);
  // The sign goes in the lowest bit, which keeps small negative numbers short.
  void Signed(std::int64_t& number) {
    auto folded = static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63);
    Unsigned(folded);
    number = static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
  }
  std::string_view Text(std::string_view text);

  // Out of line, so that a listing's digest keeps to a short call that saves no registers for the writer's and the
  // reader's longer way.
  template <class... Fields>
  [[gnu::noinline]] void TransferAll(Fields&... fields) {
    (Transfer(fields), ...);
  }

  void Transfer(bool& flag);
  void Transfer(float& number);
  void Transfer(double& number);
  void Transfer(std::string& text);
  void Transfer(std::monostate&) {}

  template <std::integral T>
  void Transfer(T& number) {
    static_assert(!std::same_as<T, char>, "A plain char is signed on some machines and not on others");
    auto wide = static_cast<std::int64_t>(number);
    Signed(wide);
    if (!IsReading()) return;
    number = static_cast<T>(wide);
    Require(static_cast<std::int64_t>(number) == wide, "Number out of range");
  }

  template <NamedEnum E>
  void Transfer(E& member) {
    auto number = static_cast<int>(member);
    Transfer(number);
    if (!IsReading()) return;
    member = static_cast<E>(number);
    Require(IsMember(member), "Unknown enumeration member");
  }

  template <class A, class B>
  void Transfer(std::pair<A, B>& pair) {
    (*this)(pair.first, pair.second);
  }

  template <class T>
  void Transfer(std::optional<T>& value) {
    bool isPresent = value.has_value();
    Transfer(isPresent);
    if (IsReading()) isPresent ? void(value.emplace()) : value.reset();
    if (isPresent) Transfer(*value);
  }

  template <class... Ts>
  void Transfer(std::variant<Ts...>& value) {
    std::size_t index = value.index();
    Transfer(index);
    if (IsReading()) {
      Require(index < sizeof...(Ts), "Unknown alternative");
      std::size_t candidate = 0;
      ((candidate++ == index ? void(value.template emplace<Ts>()) : void()), ...);
    }
    std::visit([this](auto& held) { this->Transfer(held); }, value);
  }

  template <class T, std::size_t N>
  void Transfer(std::array<T, N>& items) {
    Require(Length(N) == N, "Wrong size of a fixed list");
    for (T& item : items) Transfer(item);
  }

  template <class T, class Allocator>
  void Transfer(std::vector<T, Allocator>& items) {
    const std::size_t length = Length(items.size());
    if (IsReading()) items.clear();
    for (std::size_t index = 0; index < length; ++index) Transfer(IsReading() ? items.emplace_back() : items[index]);
  }

  // Written as the vector that it holds.
  template <class T>
  void Transfer(SharedList<T>& list) {
    if (!IsReading()) {
      Transfer(const_cast<std::vector<T>&>(list.Items()));  // A writer only reads.
      return;
    }
    std::vector<T> items;
    Transfer(items);
    list = std::move(items);
  }

  // Written as the list of its entries.
  template <class K, class V, class Order>
  void Transfer(std::map<K, V, Order>& map) {
    if (!IsReading()) {
      Length(map.size());
      for (auto& [key, value] : map) (*this)(const_cast<K&>(key), value);  // A writer only reads.
      return;
    }
    std::vector<std::pair<K, V>> entries;
    Transfer(entries);
    map = {entries.begin(), entries.end()};
  }

  template <class T>
    requires std::is_class_v<T> || std::is_pointer_v<T>
  void Transfer(T& object) {
    Require(++_depth <= MaxDepth, "Nested too deeply");
    if constexpr (requires { object.Serialize(*this); }) {
      object.Serialize(*this);
    } else {
      Serialize(*this, object);
    }
    --_depth;
  }

  // The digester's walk. It folds the words that the writer's values stand for, in the writer's order: a number as
  // itself, widened to 64 bits, a flag as 0 or 1, a member of an enumeration as its number, a floating-point number
  // as its bits, and a list, a map, a fixed list, an optional value or an alternative first by its length, its
  // presence or its index.
  template <class T>
  void Digested(T& field) {
    static_assert(!std::same_as<T, char>, "A plain char is signed on some machines and not on others");
    if constexpr (std::same_as<T, bool>) {
      Fold(field ? 1 : 0);
    } else if constexpr (std::integral<T>) {
      Fold(static_cast<std::uint64_t>(field));
    } else if constexpr (NamedEnum<T>) {
      Fold(static_cast<std::uint64_t>(static_cast<int>(field)));
    } else if constexpr (std::same_as<T, float>) {
      Fold(static_cast<std::uint64_t>(std::bit_cast<std::int32_t>(field)));
    } else if constexpr (std::same_as<T, double>) {
      Fold(std::bit_cast<std::uint64_t>(field));
    } else if constexpr (std::same_as<T, std::string>) {
      Text(field);
    } else if constexpr (std::same_as<T, std::monostate>) {
    } else if constexpr (requires { field.Serialize(*this); }) {
      field.Serialize(*this);
    } else {
      Serialize(*this, field);
    }
  }

  template <class A, class B>
  void Digested(std::pair<A, B>& pair) {
    Digested(pair.first);
    Digested(pair.second);
  }

  template <class T>
  void Digested(std::optional<T>& value) {
    Fold(value.has_value() ? 1 : 0);
    if (value) Digested(*value);
  }

  template <class... Ts>
  void Digested(std::variant<Ts...>& value) {
    Fold(value.index());
    std::visit([this](auto& held) { this->Digested(held); }, value);
  }

  template <class T, std::size_t N>
  void Digested(std::array<T, N>& items) {
    Fold(N);
    for (T& item : items) Digested(item);
  }

  template <class T, class Allocator>
  void Digested(std::vector<T, Allocator>& items) {
    Fold(items.size());
    for (T& item : items) Digested(item);
  }

  template <class T>
  void Digested(SharedList<T>& list) {
    Digested(const_cast<std::vector<T>&>(list.Items()));  // A digester only reads.
  }

  template <class K, class V, class Order>
  void Digested(std::map<K, V, Order>& map) {
    Fold(map.size());
    for (auto& [key, value] : map) {
      Digested(const_cast<K&>(key));  // A digester only reads.
      Digested(value);
    }
  }

  Mode _mode;
  std::uint64_t _digest = EmptyDigest;
  DigestMemo* _memo = nullptr;
  std::string_view _input;
  std::string _output;
  std::vector<std::string_view> _symbols;
  // A writer finds the number of a symbol by the place of its text, which is nearly always the place where it was seen
  // first, and otherwise by the text.
  struct SymbolPlace {
    const char* Data = nullptr;
    std::size_t Size = 0;
    std::size_t Index = 0;
  };
  std::size_t WrittenSymbolIndex(std::string_view name);
  std::vector<SymbolPlace> _symbolPlaces;  // Open addressing: a power of two, half full at most.
  std::size_t _symbolPlacesUsed = 0;
  std::unordered_map<std::string_view, std::size_t> _symbolIndex;
  std::vector<std::pair<std::type_index, std::function<void(const void*)>>> _observers;
  int _depth = 0;
};

/// The digests of the shared parts that a digester has met, found by where each part lies. An entry keeps its part
/// alive, so no other part can come to lie there while the entry lasts, and a part never changes: no entry goes stale.
/// Where a part lies decides only how soon it is found, never a digest.
class DigestMemo {
 public:
  /// Beyond this many entries the memo starts afresh, so that it holds no more than a few turns' worth of parts.
  static constexpr std::size_t MaxEntries = 1 << 16;

  const std::uint64_t* Find(const void* part, const std::type_info& type) const {
    if (_entries.empty()) return nullptr;
    const Entry& entry = _entries[SlotOf(part)];
    return entry.Part != nullptr && *entry.Type == type ? &entry.Digest : nullptr;
  }
  void Remember(std::shared_ptr<const void> part, const std::type_info& type, std::uint64_t digest);
  std::size_t size() const { return _used; }

 private:
  struct Entry {
    std::shared_ptr<const void> Part;
    const std::type_info* Type = nullptr;
    std::uint64_t Digest = 0;
  };
  std::size_t SlotOf(const void* part) const {
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15U;
    const std::size_t mask = _entries.size() - 1;
    std::size_t slot = (std::bit_cast<std::uintptr_t>(part) * Spread >> 32) & mask;
    while (_entries[slot].Part != nullptr && _entries[slot].Part.get() != part) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<Entry> _entries;  // Open addressing: a power of two, half full at most.
  std::size_t _used = 0;
};

// Found where it is used, since a digest looks up every shared part that it meets.
inline const std::uint64_t* Archive::Recalled(const void* part, const std::type_info& type) const {
  return _memo != nullptr ? _memo->Find(part, type) : nullptr;
}

}  // namespace Trovane
