#pragma once

#include <optional>
#include <vector>

#include "base/SharedList.h"
#include "rules/core/CommanderName.h"
#include "rules/core/ContextTag.h"
#include "rules/core/EntityName.h"
#include "rules/core/Ids.h"
#include "rules/core/NestedTooltipName.h"
#include "rules/core/Rarity.h"
#include "rules/engine/Fwd.h"
#include "rules/engine/TriggerEffect.h"

namespace Trovane {

/// What one kind of invader is and does. A definition names only what differs from these defaults. Its lists are
/// shared by the copies of a model, which copies with every save point.
struct EntityDefinition {
  Trovane::Rarity Rarity = Rarity::Common;
  /// The price in the draft.
  int Cost = 2;
  int BaseValue = 10;

  bool IsShielded = false;
  int MaxCharge = 0;
  int StartingCharge = 0;
  /// Gains a charge when a turn begins.
  bool IsRecharging = false;
  bool HasFullChargeIcon = false;

  /// Its attack is taken off the score.
  bool IsNegative = false;
  /// Offered only while this commander is played.
  CommanderName CommanderUnique = CommanderName::None;
  /// Another invader that its tooltip explains.
  EntityName NestedEntity = EntityName::None;
  /// The invader whose constellation takes this one in as well (Blob's takes Mini Blob and Blob Bomb); a warped
  /// invader is always kin to its plain twin. It is not saved with a run: ask `ContentGetter::IsKinOf`.
  EntityName Kin = EntityName::None;
  ContextTag ContextHighlight = ContextTag::None;
  SharedList<NestedTooltipName> NestedTooltips{};
  SharedList<ContextTag> ContextTags{};

  /// Runs once per scoring, and decides whether the on-score list runs.
  SharedList<TaskPtr> OnScoreCostTaskList{};
  SharedList<TaskPtr> OnScoreTaskList{};
  SharedList<TaskPtr> OnBuyTaskList{};
  SharedList<TaskPtr> SpawnTaskList{};
  SharedList<TaskPtr> OnDestroyTaskList{};
  SharedList<TriggerEffect> TriggerEffects{};
  // An invader has no list of preview tasks: nothing would read it, for a preview runs the real tasks on a copy.
};

struct EntityDefinitionRegistry {
  /// The definition of `name` with its tasks speaking of `self`, or nothing for a name that is no invader.
  static std::optional<EntityDefinition> Define(EntityName name, EntityID self);
};

}  // namespace Trovane
