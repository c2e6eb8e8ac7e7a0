// Artifacts that answer to pairs, triples and quadruples of dice.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/AttackBoostTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

ArtifactDefinition BigBangArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 100,
          .ValuePerLevel = 100,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 3,
          .TaskList = {Make<GiveAttackToAllInvadersTask>(self.Value(), Arg(), self)},
          .TriggerEffects = {self.OnTriple().Run(self.Process(), self.Destroy())}};
}

constexpr Entry Entries[] = {{ArtifactName::BigBang, BigBangArtifact}};

}  // namespace

std::span<const Entry> SetArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
