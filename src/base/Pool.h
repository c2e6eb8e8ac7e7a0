#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Trovane {
namespace Detail {

#if __has_feature(address_sanitizer)
inline constexpr bool IsPooling = false;
#else
inline constexpr bool IsPooling = true;
#endif

/// Blocks of up to `LargestPooled` bytes, in steps of `PoolStep`. The pool outlives everything that it serves, since it
/// has nothing to destroy. Under the address sanitizer every block is its own allocation, so that a use after the end
/// is caught.
class BlockPool {
 public:
  static constexpr std::size_t PoolStep = 16;
  static constexpr std::size_t LargestPooled = 2048;

  void* Take(std::size_t size) {
    if (size > LargestPooled || !IsPooling) return ::operator new(size);
    FreeBlock*& head = _free[ClassOf(size)];
    if (head == nullptr) return ::operator new(StepsOf(size) * PoolStep);
    return std::exchange(head, head->Next);
  }

  void Give(void* block, std::size_t size) noexcept {
    if (size > LargestPooled || !IsPooling) return ::operator delete(block);
    FreeBlock*& head = _free[ClassOf(size)];
    head = ::new (block) FreeBlock{head};
  }

 private:
  struct FreeBlock {
    FreeBlock* Next;
  };

  static std::size_t StepsOf(std::size_t size) { return (size + PoolStep - 1) / PoolStep; }
  static std::size_t ClassOf(std::size_t size) { return StepsOf(size) - 1; }

  std::array<FreeBlock*, LargestPooled / PoolStep> _free{};
};

static_assert(std::is_trivially_destructible_v<BlockPool>);

// Initialised by the compiler, and never destroyed, so that a thread reaches its pool without a guard or a call.
inline thread_local constinit BlockPool Blocks;

}  // namespace Detail

/// Blocks for the small objects that a turn makes and drops by the thousand: routine frames and rule nodes. A freed
/// block waits for the next of its size, so the pool holds what the busiest moment needed, and no more. Any thread may
/// take and give; each keeps lists of its own. Inline, since every task takes and gives a few.
inline void* TakeBlock(std::size_t size) { return Detail::Blocks.Take(size); }
/// `size` is the one that it was taken with.
inline void GiveBlock(void* block, std::size_t size) noexcept { Detail::Blocks.Give(block, size); }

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
