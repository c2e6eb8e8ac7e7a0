#pragma once

#include <optional>
#include <vector>

#include "base/SharedList.h"
#include "rules/core/ArtifactFamily.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/ArtifactType.h"
#include "rules/core/CommanderName.h"
#include "rules/core/ContextTag.h"
#include "rules/core/EntityName.h"
#include "rules/core/Ids.h"
#include "rules/core/NestedTooltipName.h"
#include "rules/core/Rarity.h"
#include "rules/core/ValuePerLevelType.h"
#include "rules/engine/Fwd.h"
#include "rules/engine/TriggerEffect.h"

namespace Trovane {

/// What one artifact is and does. A definition names only what differs from these defaults. Its lists are shared by
/// the copies of a model, which copies with every save point.
struct ArtifactDefinition {
  Trovane::ArtifactType ArtifactType = ArtifactType::Column;
  Trovane::Rarity Rarity = Rarity::Common;
  /// The price in the draft.
  int Cost = 2;
  float BaseValue = 1;
  /// The growth per level as the definition writes it; a model's `ValuePerLevel()` reads it doubled for an astral one.
  float ValuePerLevel = 1;
  Trovane::ValuePerLevelType ValuePerLevelType = ValuePerLevelType::None;

  /// True for the artifacts that nothing may trigger: running its tasks doesn't count as a trigger, and effects that
  /// trigger artifacts pass it over.
  bool IsCannotBeTriggered = false;
  /// An invader that its tooltip explains.
  EntityName NestedEntity = EntityName::None;
  /// Offered only while this commander is played.
  CommanderName CommanderUnique = CommanderName::None;
  /// Offered only while the run holds this constellation.
  ArtifactName ConstellationUnique = ArtifactName::None;
  /// For a constellation: the rarity it gives to its invaders, and the artifacts bound to it.
  Trovane::Rarity AlteredRarity = Rarity::None;
  SharedList<ArtifactName> UniqueArtifacts{};
  /// How many dice are marked on its slot; -1 shows the special mark.
  int DiceColumnIndicatorCount = 0;
  ContextTag ContextHighlight = ContextTag::None;
  SharedList<NestedTooltipName> NestedTooltips{};
  SharedList<ContextTag> ContextTags{};

  /// Its effect, run whenever it is processed.
  SharedList<TaskPtr> TaskList{};
  /// Armed, and the spawn list run, each time it is put into a slot.
  SharedList<TriggerEffect> TriggerEffects{};
  SharedList<TaskPtr> SpawnTaskList{};

  /// A lock or an income token, which the shop and the lists leave out. It is not saved with a run, so ask the
  /// catalogue (`ContentGetter::FamilyOf`), not a run's model.
  ArtifactFamily Family = ArtifactFamily::None;
};

struct ArtifactDefinitionRegistry {
  /// The definition of `name` with its tasks speaking of `self`, or nothing for a name that has none.
  static std::optional<ArtifactDefinition> Define(ArtifactName name, ArtifactID self);
};

}  // namespace Trovane
