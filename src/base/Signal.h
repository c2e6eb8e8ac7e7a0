#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Trovane {

/// Keeps a listener attached to a signal for as long as it lives.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<bool> isConnected) : _isConnected(std::move(isConnected)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    Disconnect();
    _isConnected = std::move(other._isConnected);
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (const auto isConnected = std::exchange(_isConnected, nullptr)) *isConnected = false;
  }

 private:
  std::shared_ptr<bool> _isConnected;
};

/// An event whose listeners are called in the order they came. A listener may connect, disconnect or emit.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection Connect(std::function<void(Args...)> listener) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->IsConnected; });
    const auto& slot = _slots.emplace_back(std::make_shared<Slot>(std::move(listener)));
    return Connection({slot, &slot->IsConnected});
  }

  void Emit(Args... args) const {
    for (const auto slots = _slots; const auto& slot : slots) {
      if (slot->IsConnected) slot->Listener(args...);
    }
  }

 private:
  struct Slot {
    std::function<void(Args...)> Listener;
    bool IsConnected = true;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace Trovane
