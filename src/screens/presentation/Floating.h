#pragma once

#include <string_view>

#include "base/BigValue.h"
#include "rules/core/EncounterValue.h"
#include "rules/encounter/FloatingUpType.h"
#include "stage/Node.h"

/// Gains that leap from a tile or a card, fade, and clean up after themselves.
namespace Trovane::Floating {

Node& Icon(Node& over, std::string_view picture);
/// The greater the score, the larger and louder it looks.
Node& Score(Node& over, const BigValue& score);
Node& Mult(Node& over, const BigValue& mult);
Node& UpText(Node& over, FloatingUpType type);
/// A trickle of budge, chrono, mini dice or shop tokens, each with its sound.
void Tokens(Node& over, EncounterValue token, int amount);

}  // namespace Trovane::Floating
