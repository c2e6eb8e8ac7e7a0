#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Trovane {

/// A pointer to a node that turns null when the node is freed. Following a null handle throws, which ends the routine
/// or callback that tried it instead of the game.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& node) : Handle(&node) {}
  Handle(T* node) : _node(node) {
    if (node) _life = node->Lifetime();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return _life.expired() ? nullptr : _node; }
  explicit operator bool() const { return !_life.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (_life.expired()) throw std::logic_error("The node behind this handle is gone");
    return *_node;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* node) const { return Get() == node; }

 private:
  T* _node = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace Trovane
