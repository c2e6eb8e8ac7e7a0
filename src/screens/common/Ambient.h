#pragma once

#include <stdexcept>

namespace Trovane {

/// A base for the few services that any screen may call by their class name. `Game` owns the one instance of each.
template <class Derived>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

 protected:
  Ambient() { _instance = this; }
  ~Ambient() { _instance = nullptr; }

  static Derived& Instance() {
    if (_instance == nullptr) throw std::logic_error("A screen needs a running game");
    return static_cast<Derived&>(*_instance);
  }

 private:
  static inline Ambient* _instance = nullptr;
};

}  // namespace Trovane
