/*
 * Turns a name and an identifier into a definition. Each `Define` gathers the entries of its
 * definition lists into a map on the first call, looks the name up there, and calls the function
 * it finds with a `Self` made from the identifier.
 */
#include "rules/definitions/IndexByName.h"
#include "rules/definitions/artifacts/Self.h"
#include "rules/definitions/invaders/Self.h"

namespace Trovane {

// The using-directive stays inside the function because invaders and artifacts each have a `Self`
// of their own.
std::optional<EntityDefinition> EntityDefinitionRegistry::Define(EntityName name, EntityID self) {
  using namespace Definitions::Invaders;
  // Built once, and concurrent first calls wait for it. If a name is defined twice the
  // initialisation throws, and the next call attempts it again.
  static const auto index = IndexByName({PlainInvaders(), ChessInvaders(), SummonedInvaders(), WarpedInvaders()});
  const auto found = index.find(name);
  if (found == index.end()) return std::nullopt;
  return found->second(Self(self));
}

std::optional<ArtifactDefinition> ArtifactDefinitionRegistry::Define(ArtifactName name, ArtifactID self) {
  using namespace Definitions::Artifacts;
  // The artifacts of a list that is not named here give nullopt. The order of the lists has no
  // effect, since no name may occur twice.
  static const auto index = IndexByName({SetArtifacts(),
                                         AnySetArtifacts(),
                                         ScoringArtifacts(),
                                         TurnStartArtifacts(),
                                         TurnEndArtifacts(),
                                         LifeAndDeathArtifacts(),
                                         StatusArtifacts(),
                                         ResourceArtifacts(),
                                         GrowthArtifacts(),
                                         PassiveArtifacts(),
                                         TurnPowers(),
                                         ScoringPowers(),
                                         ReactivePowers(),
                                         PassivePowers(),
                                         RetiredPowers(),
                                         SlotPowers(),
                                         Locks(),
                                         Pilots(),
                                         Starters(),
                                         Constellations()});
  const auto found = index.find(name);
  if (found == index.end()) return std::nullopt;
  return found->second(Self(self));
}

}  // namespace Trovane
