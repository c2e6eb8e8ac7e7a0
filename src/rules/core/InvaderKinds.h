#pragma once

#include "rules/core/EntityName.h"

namespace Trovane {

/// The invaders of the chess set.
constexpr bool IsChessPiece(EntityName name) {
  using enum EntityName;
  return name == Pawn || name == Knight || name == Bishop || name == Rook || name == Queen || name == King;
}

/// Swarmers, plain or warped, join into one swarm wherever they touch.
constexpr bool IsSwarmer(EntityName name) { return name == EntityName::Swarmer || name == EntityName::WarpedSwarmer; }

/// A Migo, plain or warped: wherever the rules speak of a Migo they take in both. They are also the two invaders that
/// wear the tag `ContextTag::Migo`.
constexpr bool IsMigo(EntityName name) { return name == EntityName::Migo || name == EntityName::WarpedMigo; }

}  // namespace Trovane
