#pragma once

#include <array>
#include <cstddef>

#include "rules/core/CommanderName.h"
#include "stage/Label.h"

namespace Trovane {

/// What goes with the chosen commander, on two wings that fold away: the artifacts that come with each level, the
/// Overseer's partners, or what it takes to unlock the commander.
class CommanderShelf : public Node {
 public:
  CommanderShelf();

  void Show(CommanderName commander);
  /// Fills the shelf again for the commander on show, without folding.
  void Refresh();
  void Unfold(float seconds);

 private:
  void Fold(float seconds, float angle);
  Routine Swap(CommanderName commander);
  void Fill(CommanderName commander);
  void SetArtifacts(CommanderName commander);
  void SetPartners(std::size_t side);

  Node& _tentacles;
  Label& _caption;
  Node& _condition;
  std::array<Node*, 2> _wings;
  CommanderName _shown = CommanderName::None;
  RoutineHandle _swap;
};

}  // namespace Trovane
