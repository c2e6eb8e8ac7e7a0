/*
 * Builds an encounter in the middle of play, with a score, an invader on the board, an artifact in
 * a slot, a frozen offer and an active effect. The parts refer to one another by ID, so each is
 * created before what names it.
 */
#pragma once

#include "rules/core/EncounterModel.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/MarkerTasks.h"

namespace Trovane {

/// A run with a little of everything that a save holds.
inline EncounterModel SampleRun(CommanderName commander = CommanderName::Grandmaster, int seed = 7) {
  EncounterModel run(
      {.Choice = {.CurrentCommander = commander, .CurrentDifficulty = DifficultyName::Chapter4}, .Seed = seed});
  run.SetValue(EncounterValue::RoundNumber, 2);
  run.SetValue(EncounterValue::TotalScore, BigValue(2.5, 400));

  const EntityID migo = run.AddModelItem(run.EntityFactory.CreateEntityModel(EntityName::Migo)).ID;
  run.GridModel.SetCoordBuilt({2, 0}, true);
  run.GridModel.AddEntityAtCoord(migo, {2, 0});

  const ArtifactID halo = run.AddModelItem(run.ArtifactFactory.CreateArtifactModel(ArtifactName::GoldenHalo)).ID;
  run.ArtifactIDs.Add(ArtifactName::GoldenHalo, halo);
  run.ArtifactSlots[1] = halo;

  const EntityModel& offer = run.FrozenEntities[3].emplace(EntityFactory(90).CreateEntityModel(EntityName::Ghost));
  run.FrozenDrafts[3] = DraftType::Entity;
  // One task is nested in a loop and the other is not, and they name the invader on the board and
  // the frozen offer in turn.
  run.ActiveTriggerEffects.Add(
      {.TaskList = {Make<LoopTask>(TaskList{Make<RollIntoValueTask>(migo)}, 2.0F), Make<RollIntoValueTask>(offer.ID)}});
  return run;
}

}  // namespace Trovane
