/*
 * Measures the cost of the rules engine apart from any drawing. One benchmark pushes batches of
 * tiny tasks through an encounter with armed effects; the others clone and encode a crowded model.
 * Each builds its data before the timed loop, so the setup stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "rules/core/DataManager.h"
#include "rules/definitions/EffectBuilder.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/encounter/EncounterController.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/MarkerTasks.h"

namespace Trovane {
namespace {

/// A late run: 24 invaders, an artifact in every slot, and 60 armed effects taken from the catalogue.
EncounterModel CrowdedModel() {
  constexpr std::size_t Effects = 60;
  EncounterModel model;
  model.GridModel = GridModel({ColumnCount, 4});

  // This walk and the one over the artifacts step forward before they read, so the first member of
  // each enum is passed over. Each enum must have more members than there are places to fill.
  auto invader = Members<EntityName>().begin();
  for (const Coord cell : model.GridModel.GetAllCoords()) {
    model.GridModel.AddEntityAtCoord(model.AddModelItem(model.EntityFactory.CreateEntityModel(*++invader)).ID, cell);
  }
  auto artifact = Members<ArtifactName>().begin();
  for (ArtifactID& slot : model.ArtifactSlots) {
    slot = model.AddModelItem(model.ArtifactFactory.CreateArtifactModel(*++artifact)).ID;
    model.ArtifactIDs.Set(*artifact, slot);
  }
  for (const ArtifactName name : Members<ArtifactName>()) {
    for (const TriggerEffect& effect : ArtifactFactory().CreateArtifactModel(name).TriggerEffects) {
      // Once the limit is reached the loops run on without adding, so the model holds the first 60
      // effects in catalogue order.
      if (model.ActiveTriggerEffects.size() < Effects) model.ActiveTriggerEffects.Add(effect);
    }
  }
  return model;
}

/// Trivial tasks under 40 armed effects, of which `state.range(0)` watch that kind of task and must test each one.
void TrivialTasks(benchmark::State& state) {
  constexpr int Batch = 10'000;
  DataManager::Reset();
  Scheduler clock;
  EncounterController encounter(clock, {});
  for (int index = 0; index < 40; ++index) {
    // With an argument of 4, effects 0 to 3 watch the task that is queued below, and the other 36
    // wait for one that the loop never queues. With 0, none watches it.
    EffectBuilder moment = index < state.range(0) ? After<RollIntoValueTask>() : After<LeaveShopTask>();
    // The condition asks for 6 while the tasks are made with 1, so a watching effect costs a test
    // but does not go on to run its EmptyTask.
    encounter.Engine().AddTriggerEffect(std::move(moment)
                                            .If(Equals(RunningArg(ArgKey::Value), 6))
                                            .Until(After<DestroyArtifactTask>())
                                            .Run(Make<EmptyTask>()));
  }
  for ([[maybe_unused]] const auto iteration : state) {
    // Queueing only starts the work; frames must run until the engine is idle, or batches would
    // pile up across iterations.
    encounter.Engine().Queue<LoopTask>(TaskList{Make<RollIntoValueTask>(1)}, Batch);
    while (encounter.Engine().IsBusy()) clock.RunFrame();
  }
  // Counts single tasks, not batches, so the reported rate is tasks per second.
  state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(TrivialTasks)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void DeepClone(benchmark::State& state) {
  const EncounterModel model = CrowdedModel();
  // DoNotOptimize keeps the compiler from dropping a clone that nothing reads.
  for ([[maybe_unused]] const auto iteration : state) benchmark::DoNotOptimize(model.DeepClone());
}
BENCHMARK(DeepClone)->Unit(benchmark::kMicrosecond);

void Encode(benchmark::State& state) {
  const EncounterModel model = CrowdedModel();
  for ([[maybe_unused]] const auto iteration : state) benchmark::DoNotOptimize(Archive::Encode(model));
}
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Trovane
