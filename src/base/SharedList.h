#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Trovane {

/// A list that is a plain value, whose copies share one store. Nothing can change the store: a list is only ever given
/// a whole new one. A model's definition is copied with every save point and preview but seldom changes, so its lists
/// are these, and a copy costs a counter where it would cost an allocation for each list.
template <class T>
class SharedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  SharedList() = default;
  SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
  // Converts both ways, so that a list is written, and read, as a vector is.
  SharedList(std::vector<T> items)
      : _items(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {}
  operator const std::vector<T>&() const { return Items(); }

  const std::vector<T>& Items() const { return _items ? *_items : Empty(); }

  const_iterator begin() const { return Items().begin(); }
  const_iterator end() const { return Items().end(); }
  std::size_t size() const { return _items ? _items->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t index) const { return Items()[index]; }
  const T& front() const { return Items().front(); }
  const T& back() const { return Items().back(); }
  /// The item at `index`, held by the list's store instead of copied: the store lives while it does.
  std::shared_ptr<const T> Share(std::size_t index) const { return {_items, &(*_items).at(index)}; }

  friend bool operator==(const SharedList& left, const SharedList& right) { return left.Items() == right.Items(); }

 private:
  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }

  // Null while the list is empty, as most lists are.
  std::shared_ptr<const std::vector<T>> _items;
};

}  // namespace Trovane
