#pragma once

#include <cstddef>

namespace Trovane {

/// Blocks for the small objects that a turn makes and drops by the thousand: routine frames and rule nodes. A freed
/// block waits for the next of its size, so the pool holds what the busiest moment needed, and no more. Any thread may
/// take and give; each keeps lists of its own.
void* TakeBlock(std::size_t size);
/// `size` is the one that it was taken with.
void GiveBlock(void* block, std::size_t size) noexcept;

}  // namespace Trovane
