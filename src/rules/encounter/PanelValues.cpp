/*
 * Computes numbers from the live dice tray and draft at the moment a task asks for them, reaching
 * both panels through the engine's host.
 */
#include "rules/encounter/PanelValues.h"

#include <algorithm>

#include "rules/encounter/EncounterController.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"

namespace Trovane {

Arg AmountOfFrozenDiceValue::Get(TaskEngine& engine) const {
  return static_cast<int>(std::ranges::count_if(engine.Host().Controller().Tray().GetActiveDices(), &Dice::IsLockedIn));
}

Arg AmountOfFrozenItemsValue::Get(TaskEngine& engine) const {
  const auto isFrozen = [](const DraftChoice& card) { return card.IsActive() && card.IsLocked(); };
  return static_cast<int>(std::ranges::count_if(engine.Host().Controller().Draft().DraftChoices(), isFrozen));
}

// Each call takes a draw from the run's own random generator, so asking twice may give two
// different dice.
Arg RandomDiceValue::Get(TaskEngine& engine) const {
  return engine.Model().Random.Next(static_cast<int>(engine.Host().Controller().Tray().GetActiveDices().size()));
}

}  // namespace Trovane
