#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "rules/core/CommanderName.h"

namespace Trovane {

/// The commanders on offer as the Overseer's pair. The two sides share nobody, so the partners always differ.
struct OverseerPartners {
  static constexpr std::size_t PerSide = 3;

  /// Up to six of the unlocked commanders, the same ones until a run ends. Fewer are shared out evenly.
  static OverseerPartners Draw();
  static CommanderName Chosen(std::size_t side);

  /// Makes the commander the partner of the side that offers it.
  void Choose(CommanderName commander) const;
  /// The second of each side.
  void ChooseDefaults() const;
  bool IsPairChosen() const;

  std::array<std::vector<CommanderName>, 2> Sides;
};

}  // namespace Trovane
