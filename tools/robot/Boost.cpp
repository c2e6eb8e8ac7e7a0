/*
 * Puts together a list of tasks without running any of them: the caller queues the list on an
 * engine. What the model holds narrows the choice, and all chance comes from `luck`, so adding,
 * dropping or moving a draw changes the boosts that follow from the same seed.
 */
#include "robot/Boost.h"

#include "rules/core/EncounterModel.h"
#include "rules/core/RandomPicks.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane {
namespace {

std::optional<ArtifactName> PickGettable(ArtifactType type, const EncounterModel& model, Random& luck) {
  auto pool = ContentGetter::GetAllArtifactsOfType(type);
  std::erase_if(pool, [&](const ArtifactModel* artifact) {
    return artifact->ArtifactName == ArtifactName::None || model.HasArtifact(artifact->ArtifactName) ||
           !ContentGetter::IsArtifactGettableInCurrentRun(artifact->ArtifactName, model);
  });
  // Leaves before the draw, which needs at least one entry to choose from.
  if (pool.empty()) return std::nullopt;
  return pool[luck.Next(static_cast<int>(pool.size()))]->ArtifactName;
}

}  // namespace

TaskList MakeBoost(const EncounterModel& model, Random& luck) {
  const auto oneIn = [&](int odds) { return luck.Next(odds) == 0; };
  TaskList gifts{Make<GainBudgeTask>(), Make<GainRerollTask>()};

  const int position = luck.Next(ColumnCount) + 1;
  // A curse keeps its slot. The test comes first, so in that case the coin is not tossed either.
  if (model.GetArtifact(model.ArtifactSlots[position - 1]).Rarity != Rarity::Curse && oneIn(2)) {
    if (const auto artifact = PickGettable(ArtifactType::Column, model, luck)) {
      gifts.push_back(Make<CreateArtifactTask>(*artifact, position, /*isAstralArtifact=*/oneIn(10)));
    }
  }
  if (oneIn(30)) {
    if (const auto power = PickGettable(ArtifactType::Power, model, luck)) {
      gifts.push_back(Make<CreateLegendaryArtifactTask>(*power));
    }
  }
  if (oneIn(3)) {
    using enum Rarity;
    const Rarity rarity = PickRandom(std::array{Common, Uncommon, Rare, Legendary, Warped}, luck);
    gifts.push_back(Make<BuildRandomTileTask>());
    // A rarity with no invader to offer leaves just the new tile.
    if (const auto invader = ContentGetter::GetRandomEntityOfRarity(luck, rarity)) {
      gifts.push_back(Make<SpawnInRandomEmptyTileTask>(*invader));
    }
  }
  // Two times in three, the whole target of the current tribute is given as score.
  if (!oneIn(3)) {
    gifts.push_back(Make<GainScoreTask>(Arg(), model.GetBigDoubleValue(EncounterValue::TargetTributeScore)));
  }
  return gifts;
}

}  // namespace Trovane
