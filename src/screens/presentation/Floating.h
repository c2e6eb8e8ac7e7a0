#pragma once

#include <string_view>

#include "base/BigValue.h"
#include "rules/core/EncounterValue.h"
#include "rules/encounter/FloatingUpType.h"
#include "stage/Node.h"

/// Gains that leap from a tile or a card, fade, and clean up after themselves.
namespace Trovane::Floating {

/// Where a gain starts, from the middle of what it leaps from, unless it is told otherwise.
inline constexpr Vec2 DefaultStart{0, 20};

Node& Icon(Node& over, std::string_view picture, Vec2 start = DefaultStart);
/// The greater the score, the larger and louder it looks.
Node& Score(Node& over, const BigValue& score);
Node& Score(Node& over, Vec2 start, const BigValue& score);
Node& Mult(Node& over, const BigValue& mult);
Node& Mult(Node& over, Vec2 start, const BigValue& mult);
/// Several at once over one place stack up instead of covering each other.
Node& UpText(Node& over, FloatingUpType type);
Node& UpText(Node& over, Vec2 start, FloatingUpType type);
/// A trickle of mini dice or shop tokens, each with its sound; a budge or chrono gain rises as one icon.
void Tokens(Node& over, EncounterValue token, int amount);
void Tokens(Node& over, Vec2 start, EncounterValue token, int amount);

}  // namespace Trovane::Floating
