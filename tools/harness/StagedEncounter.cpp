/*
 * Brings an encounter into a chosen state by way of the game's own tasks, so that gifts play out
 * as they would in a run. OpenEncounter sets the shared profile, run choice and random numbers
 * through PrepareRun before it opens the scene, since the opening already depends on them. It then
 * waits for the player's phase, queues the gifts and waits again, so that the caller gets a scene
 * in which they have taken effect.
 */
#include "harness/StagedEncounter.h"

#include <algorithm>
#include <stdexcept>

#include "rules/core/DataManager.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/DicePanel.h"

namespace Trovane {
namespace {

void QueueGifts(EncounterController& encounter, const EncounterStaging& staging) {
  TaskEngine& engine = encounter.Engine();
  const EncounterModel& model = encounter.Model();
  for (const auto& [name, position] : staging.Artifacts) {
    // Positions count from 1 and slots from 0, so position 1 is slot 0. The checked `at` below
    // throws for a position past the last slot, and for 0, which wraps round to a huge index.
    const auto slot = static_cast<std::size_t>(position - 1);
    if (model.ArtifactSlots.at(slot) != model.NoneArtifacts[slot])
      engine.Queue<DestroyArtifactTask>(model.ArtifactSlots[slot]);
  }
  // Queued after all the removals, so that no removal can follow the artifact that takes its slot.
  for (const auto& [name, position] : staging.Artifacts) engine.Queue<CreateArtifactTask>(name, position);

  for (const auto& [name, cell] : staging.Invaders) {
    if (const auto occupant = model.GridModel.TryGetEntityAtCoord(cell)) engine.Queue<DestroyEntityTask>(*occupant);
  }
  for (const auto& [name, cell] : staging.Invaders) {
    // The tile has to be queued ahead of the invader that stands on it.
    if (!model.GridModel.IsCoordBuilt(cell)) engine.Queue<BuildTileTask>(cell);
    engine.Queue<CreateEntityTask>(name, cell);
  }
  for (const auto& [counter, amount] : staging.Values)
    engine.Queue<EncounterValueOperationTask>(counter, Operation::Replace, amount);
}

}  // namespace

void PrepareRun(const EncounterStaging& staging) {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.IsTutorialComplete = staging.IsTutorialComplete;
  progress.DisableConstellations = !staging.HasConstellations;
  if (staging.IsTutorialComplete) progress.TipsPlayed.insert(Members<TipName>().begin(), Members<TipName>().end());
  RunChoice::Current() = staging.Choice;
  DataManager::ClearEncounterModels();
  SharedRandom() = Random(staging.Seed);
}

EncounterScene& OpenEncounter(GameSession& game, const EncounterStaging& staging) {
  PrepareRun(staging);
  auto& scene = game.Open<EncounterScene>(SceneName::EncounterScene);
  if (!staging.IsTutorialComplete || staging.HasConstellations) return scene;
  AdvanceToPhase(game, Phase::Player);
  QueueGifts(scene.Encounter(), staging);
  AdvanceToPhase(game, Phase::Player);
  return scene;
}

void AdvanceToPhase(GameSession& game, Phase phase) {
  constexpr double SettlingTime = 0.5;
  EncounterController& encounter = game.Find<EncounterScene>().Encounter();
  const auto isAtRest = [&] {
    return encounter.CurrentPhase() == phase && !encounter.Engine().IsBusy() &&
           std::ranges::none_of(encounter.Tray().Dices(), &Dice::IsRolling);
  };
  // Both looks must succeed, with half a second of game time after each.
  for (int look = 0; look < 2; ++look) {  // What has just come to rest may yet queue something.
    if (!game.AdvanceUntil(isAtRest))
      throw std::runtime_error(fmt::format("The run does not come to rest in {}", phase));
    game.Advance(SettlingTime);
  }
}

}  // namespace Trovane
