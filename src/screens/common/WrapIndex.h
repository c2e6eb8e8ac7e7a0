#pragma once

namespace Trovane {

/// The place in a cycle of `count` entries that an index beyond either end comes round to.
constexpr int WrapIndex(int index, int count) { return (index % count + count) % count; }

}  // namespace Trovane
