/*
 * Chooses which artifact moves, arrives or goes, and leaves the slot work to SwapArtifactTask,
 * CreateArtifactTask and DestroyArtifactTask. Replacing needs no separate destruction, because
 * creating at an occupied position destroys the occupant first. When no candidate fits, a task
 * ends without changing a slot. New artifacts are drawn from those the run does not hold and may
 * still get.
 */
#include "rules/effects/ArtifactExchangeTasks.h"

#include <algorithm>

#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/panels/DraftPanel.h"

namespace Trovane {
namespace {

bool IsHeld(const EncounterModel& model, ArtifactID artifact) {
  // A model can still be reached by its ID after it has left its slot, so finding it proves
  // nothing; the name is looked up among the held ones instead.
  return model.HasArtifact(model.GetArtifact(artifact).ArtifactName);
}

bool CanBeGranted(const EncounterModel& model, ArtifactName name) {
  return !model.HasArtifact(name) && ContentGetter::IsArtifactGettableInCurrentRun(name, model);
}

/// A legendary column artifact that the run neither holds nor is being offered. None when every one is held, offered
/// or barred from the run: the elixir or the capsule then stays as it is.
std::optional<ArtifactName> PickNewLegendary(const ATask& task) {
  const std::vector<ArtifactName> offered = task.Controller().Draft().GetShopArtifacts();
  auto candidates = ContentGetter::GetAllColumnArtifactsOfRarity(Rarity::Legendary);
  std::erase_if(candidates, [&](const ArtifactModel* artifact) {
    const ArtifactName name = artifact->ArtifactName;
    return !CanBeGranted(task.Model(), name) || std::ranges::find(offered, name) != offered.end();
  });
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, task.Rng())->ArtifactName;
}

}  // namespace

Routine DeusExSwapTask::Execute() {
  const auto artifact = GetArg<ArtifactID>(ArgKey::ModelID);
  const int index = Model().GetArtifactIndex(artifact);
  // One that no slot holds any more has no neighbour to move to, and must not pull the first slot's artifact off.
  if (index < 0 || index + 1 >= ColumnCount) return {};
  return Run<SwapArtifactTask>(artifact, Model().ArtifactSlots[index + 1]);
}

Routine TornadoTask::Execute() {
  const auto movable =
      ColumnArtifactsWhere(Model(), [](const ArtifactModel& artifact) { return artifact.Rarity != Rarity::Curse; });
  const auto pair = PickRandom(movable, 2, Rng());
  // The draw gives fewer than two when the column has fewer movable artifacts, and then there is
  // nothing to swap.
  if (pair.size() < 2) return {};
  return Run<SwapArtifactTask>(pair[0], pair[1]);
}

Routine ElixirOfSoulsTask::Execute() {
  const auto elixir = GetArg<ArtifactID>(ArgKey::ModelID);
  const int level = GetArg<int>(ArgKey::Value);
  // An elixir that is already gone has no slot to give to the legendary.
  if (!IsHeld(Model(), elixir)) co_return;
  const auto legendary = PickNewLegendary(*this);
  if (!legendary) co_return;

  co_await Run<CreateArtifactTask>(*legendary, Model().GetArtifactPosition(elixir));
  // The newcomer's spawn tasks run within the creation and may have removed it again, so it is
  // looked up before its level is touched.
  if (!Model().HasArtifact(*legendary)) co_return;
  // This has to follow the creation, which puts a returning model back to level 1. The views were
  // refreshed there with the old level, hence the second refresh below.
  Model().GetArtifact(*legendary).Level = level;
  Cards().UpdateArtifactViews();
}

Routine TimeCapsuleTask::Execute() {
  constexpr int RipeLevel = 7;
  const auto capsule = GetArg<ArtifactID>(ArgKey::ModelID);
  if (!IsHeld(Model(), capsule)) return {};
  // Ripeness is tested before the gift, so a capsule that this gift lifts from level 6 to 7 stays
  // a capsule until the task runs again.
  if (Model().GetArtifact(capsule).Level < RipeLevel) return Run<GiveArtifactXPTask>(capsule, GetArg(ArgKey::Value));

  const auto legendary = PickNewLegendary(*this);
  if (!legendary) return {};
  return Run<CreateArtifactTask>(*legendary, Model().GetArtifactPosition(capsule));
}

Routine CreateRandomPerkTask::Execute() {
  const int position = GetArg<int>(ArgKey::Value);
  auto candidates = ContentGetter::GetAllArtifactsOfType(ArtifactType::Power);
  std::erase_if(candidates, [this](const ArtifactModel* power) { return !CanBeGranted(Model(), power->ArtifactName); });
  if (candidates.empty()) return {};
  // Unlike the legendary draw, this one is weighted, so the powers left in the list need not be
  // equally likely.
  const ArtifactModel* power = PickRandomWeighted(candidates, ContentGetter::ArtifactWeight, Rng());
  return Run<CreateArtifactTask>(power->ArtifactName, position);
}

Routine DevourTask::Execute() {
  for (const int slot : SlotLayout::Legendaries) {
    const ArtifactID artifact = Model().ArtifactSlots[slot];
    // The return ends the search, so one run destroys at most one artifact; slots that hold their
    // placeholder are passed over.
    if (Model().GetArtifact(artifact).ArtifactName != ArtifactName::None) return Run<DestroyArtifactTask>(artifact);
  }
  return {};
}

}  // namespace Trovane
