#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>

namespace Trovane {

/// A list of at most `Capacity` items kept in place, for the short lists that a rule builds and drops at once.
template <class T, std::size_t Capacity>
class InlineList {
 public:
  void push_back(const T& item) {
    if (_size == Capacity) throw std::length_error("InlineList is full");
    _items[_size++] = item;
  }

  T* begin() { return _items.data(); }
  T* end() { return _items.data() + _size; }
  const T* begin() const { return _items.data(); }
  const T* end() const { return _items.data() + _size; }
  T* data() { return _items.data(); }
  const T* data() const { return _items.data(); }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T& operator[](std::size_t index) { return _items[index]; }
  const T& operator[](std::size_t index) const { return _items[index]; }
  operator std::span<T>() { return {data(), _size}; }
  operator std::span<const T>() const { return {data(), _size}; }

 private:
  std::array<T, Capacity> _items{};
  std::size_t _size = 0;
};

/// Sorts by `keyOf` and keeps equal items in the order they had, without the room that `std::stable_sort` asks for.
template <class T, std::size_t Capacity, class KeyOf>
void StableSortBy(InlineList<T, Capacity>& list, KeyOf keyOf) {
  for (std::size_t next = 1; next < list.size(); ++next) {
    T item = list[next];
    const auto key = std::invoke(keyOf, item);
    std::size_t place = next;
    for (; place > 0 && key < std::invoke(keyOf, list[place - 1]); --place) list[place] = list[place - 1];
    list[place] = item;
  }
}

}  // namespace Trovane
