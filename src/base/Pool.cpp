#include "base/Pool.h"

#include <array>
#include <new>
#include <type_traits>
#include <utility>

namespace Trovane {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool IsPooling = false;
#else
constexpr bool IsPooling = true;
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

BlockPool& Blocks() {
  thread_local BlockPool pool;
  return pool;
}

}  // namespace

void* TakeBlock(std::size_t size) { return Blocks().Take(size); }

void GiveBlock(void* block, std::size_t size) noexcept { Blocks().Give(block, size); }

}  // namespace Trovane
