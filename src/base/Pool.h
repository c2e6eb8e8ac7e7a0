#pragma once

#include <cstddef>

namespace Trovane {

/// Blocks for the small objects that a turn makes and drops by the thousand: routine frames and rule nodes. A freed
/// block waits for the next of its size, so the pool holds what the busiest moment needed, and no more. Any thread may
/// take and give; each keeps lists of its own.
void* TakeBlock(std::size_t size);
/// `size` is the one that it was taken with.
void GiveBlock(void* block, std::size_t size) noexcept;

/// Lets a standard container or a shared pointer's count take its blocks from the pool.
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "Blocks are aligned as operator new aligns them");
    return static_cast<T*>(TakeBlock(count * sizeof(T)));
  }
  void deallocate(T* items, std::size_t count) noexcept { GiveBlock(items, count * sizeof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
    return true;
  }
};

}  // namespace Trovane
