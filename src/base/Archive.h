#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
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

/// Writes objects to bytes or reads them back, from one listing of their fields:
///
///     void Serialize(Archive& archive) { archive(Name, Level, Tasks); }
///
/// A type that cannot have that member has a free `Serialize(Archive&, T&)` instead. The reader trusts nothing: it
/// bounds depth and length, checks every enumeration member and alternative, and throws `ArchiveError`.
class Archive {
 public:
  static constexpr int MaxDepth = 128;

  static Archive Writer() { return {false, {}}; }
  /// `bytes` must outlive the reader.
  static Archive Reader(std::string_view bytes) { return {true, bytes}; }

  template <class T>
  static std::string Encode(const T& value) {
    Archive archive = Writer();
    archive(const_cast<T&>(value));  // A writer only reads.
    return std::move(archive).Bytes();
  }

  template <class T>
  static void Decode(std::string_view bytes, T& value) {
    Archive archive = Reader(bytes);
    archive(value);
    archive.ExpectEnd();
  }

  bool IsReading() const { return _isReading; }
  std::string Bytes() && { return std::move(_output); }
  void ExpectEnd() const { Require(_input.empty(), "Unexpected data after the end"); }
  static void Require(bool condition, const char* complaint) {
    if (!condition) throw ArchiveError(complaint);
  }

  template <class... Fields>
  void operator()(Fields&... fields) {
    (Transfer(fields), ...);
  }

  /// Transfers the length of a list. A length that the remaining bytes could not fill is refused.
  std::size_t Length(std::size_t length);
  /// Transfers a name that recurs, spelling it out only the first time. The text must outlive the archive.
  void Symbol(std::string_view& name);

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
  Archive(bool isReading, std::string_view input) : _isReading(isReading), _input(input) {}

  void Unsigned(std::uint64_t& number) {
    if (!_isReading && number < 0x80) {
      _output.push_back(static_cast<char>(number));
    } else {
      LongUnsigned(number);
    }
  }
  void LongUnsigned(std::uint64_t& number);
  // The sign goes in the lowest bit, which keeps small negative numbers short.
  void Signed(std::int64_t& number) {
    auto folded = static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63);
    Unsigned(folded);
    number = static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
  }
  std::string_view Text(std::string_view text);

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
    if (!_isReading) return;
    number = static_cast<T>(wide);
    Require(static_cast<std::int64_t>(number) == wide, "Number out of range");
  }

  template <NamedEnum E>
  void Transfer(E& member) {
    auto number = static_cast<int>(member);
    Transfer(number);
    if (!_isReading) return;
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
    if (_isReading) isPresent ? void(value.emplace()) : value.reset();
    if (isPresent) Transfer(*value);
  }

  template <class... Ts>
  void Transfer(std::variant<Ts...>& value) {
    std::size_t index = value.index();
    Transfer(index);
    if (_isReading) {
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
    if (_isReading) items.clear();
    for (std::size_t index = 0; index < length; ++index) Transfer(_isReading ? items.emplace_back() : items[index]);
  }

  // Written as the vector that it holds.
  template <class T>
  void Transfer(SharedList<T>& list) {
    if (!_isReading) {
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
    if (!_isReading) {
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

  bool _isReading;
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

}  // namespace Trovane
