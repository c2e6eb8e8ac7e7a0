#include <algorithm>
#include <cmath>

#include "rules/core/EncounterModel.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/content/Catalogue.h"

namespace Trovane::ContentGetter {
namespace {

/// Every rarity below legendary keeps at least this chance.
constexpr float ChanceFloor = 0.03F;
/// What is left to share out when the three floors are taken off.
constexpr float ChanceBudget = 0.91F;
constexpr float OwnContentWeight = 2;

/// The chances of the three better rarities; common takes the rest.
struct Odds {
  float Legendary;
  float Rare;
  float Uncommon;

  Rarity Roll(Random& random) const {
    const auto roll = static_cast<float>(random.NextDouble());
    if (Legendary > roll) return Rarity::Legendary;
    if (Legendary + Rare > roll) return Rarity::Rare;
    return Legendary + Rare + Uncommon > roll ? Rarity::Uncommon : Rarity::Common;
  }
};

/// Before any floor or cap. The legendary term starts below zero, and so eats into the rare one.
Odds RawOdds(const EncounterModel& model) {
  const auto shopRarity = static_cast<float>(model.GetCurrentShopRarity());
  return {.Legendary = 0.001F * shopRarity - 0.03F,
          .Rare = 0.002F * shopRarity + 0.03F,
          .Uncommon = 0.015F * shopRarity + 0.1F};
}

/// Once the budget is spent, the better rarities squeeze out the worse.
float UnclampedChance(Rarity rarity, const Odds& raw) {
  const float rareOrBetter = raw.Legendary + raw.Rare;
  const float uncommonOrBetter = rareOrBetter + raw.Uncommon;
  const auto overspent = [](float total) { return std::max(0.0F, total - ChanceBudget); };
  const auto aboveFloor = [](float chance) { return std::max(chance + ChanceFloor, ChanceFloor); };
  switch (rarity) {
    case Rarity::Legendary: return std::min(raw.Legendary, ChanceBudget);
    case Rarity::Rare: return aboveFloor(raw.Rare - overspent(rareOrBetter));
    case Rarity::Uncommon: return aboveFloor(raw.Uncommon - overspent(uncommonOrBetter));
    case Rarity::Common: return aboveFloor(ChanceBudget - uncommonOrBetter);
    default: return 0;
  }
}

float WeightOf(CommanderName owner) { return RunChoice::Current().HasCurrentCommander(owner) ? OwnContentWeight : 1; }

}  // namespace

float EntityWeight(const EntityModel* entity) { return WeightOf(entity->CommanderUnique); }

float ArtifactWeight(const ArtifactModel* artifact) { return WeightOf(artifact->CommanderUnique); }

float GetChanceForRarity(Rarity rarity, const EncounterModel& model) {
  return std::clamp(UnclampedChance(rarity, RawOdds(model)), 0.0F, 1.0F);
}

int GetRolledPercentForRarity(Rarity rarity, const EncounterModel& model) {
  // Rounding the running totals, not each chance, keeps the sum at 100.
  const auto percentUpTo = [&model](Rarity worst) {
    float total = 0;
    for (const Rarity better : {Rarity::Legendary, Rarity::Rare, Rarity::Uncommon}) {
      if (better < worst) break;
      total += GetChanceForRarity(better, model);
    }
    return static_cast<int>(std::nearbyint(std::clamp(total, 0.0F, 1.0F) * 100));
  };
  switch (rarity) {
    case Rarity::Legendary: return percentUpTo(Rarity::Legendary);
    case Rarity::Rare: return percentUpTo(Rarity::Rare) - percentUpTo(Rarity::Legendary);
    case Rarity::Uncommon: return percentUpTo(Rarity::Uncommon) - percentUpTo(Rarity::Rare);
    case Rarity::Common: return 100 - percentUpTo(Rarity::Uncommon);
    default: return 0;
  }
}

Rarity GetRandomRarity(EncounterModel& model) {
  const Odds odds{.Legendary = GetChanceForRarity(Rarity::Legendary, model),
                  .Rare = GetChanceForRarity(Rarity::Rare, model),
                  .Uncommon = GetChanceForRarity(Rarity::Uncommon, model)};
  return odds.Roll(model.Random);
}

bool GetRandomRarityIsGreaterThan(EncounterModel& model, Rarity rarity) {
  const Rarity rolled = GetRandomRarity(model);
  return rolled >= rarity || rarity > Rarity::Legendary;
}

EntityName GetRandomShopEntity(EncounterModel& model) {
  // Kept from one card to the next, for its room: a thread deals one card at a time.
  thread_local EntityList candidates;
  GatherGettableEntitiesOfRarity(RawOdds(model).Roll(model.Random), model, candidates);
  // A rarity with no invader for this run deals a common one, so that the card still offers something.
  if (candidates.empty()) GatherGettableEntitiesOfRarity(Rarity::Common, model, candidates);
  return PickRandomWeighted(candidates, EntityWeight, model.Random)->EntityName();
}

std::optional<EntityName> GetRandomEntityOfRarity(Random& random, Rarity rarity) {
  const EntityList candidates = Select(EntityCatalogue(), [rarity](const EntityModel& entity) {
    return entity.Rarity == rarity && IsEntityGettableInCurrentRun(entity.EntityName());
  });
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, random)->EntityName();
}

std::optional<ArtifactName> GetRandomArtifact(EncounterModel& model) {
  const ArtifactList candidates = Select(ArtifactCatalogue(), [&](const ArtifactModel& artifact) {
    return artifact.ArtifactType != ArtifactType::Starter && !model.ArtifactIDs.ContainsKey(artifact.ArtifactName);
  });
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, model.Random)->ArtifactName;
}

}  // namespace Trovane::ContentGetter
